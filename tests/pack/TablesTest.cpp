/*
 * Runs the packing steps on the game's shipped sources, with single tables changed, and checks the
 * errors they report. An Edit rewrites a table with one row a line, so that the place of a row in
 * the list is also its line number. ExpectRefused passes each edited text to ErrorsWith, which
 * puts it over the shipped file, runs the steps up to CheckTables and returns the errors. The
 * compiled stories are the same for each run, so they are made once by ShippedStories and handed
 * in as finished products.
 */
#include "ShippedSources.h"
#include "engine/json/JsonTree.h"
#include "pack/Packing.h"
#include "pack/steps/Steps.h"

#include <gmock/gmock.h>

#include <numeric>

namespace Pack {
namespace {

using Engine::Json;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

const Products::Files& ShippedStories() {
    // Filled on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing.
    static const Products::Files kStories = [] {
        Packing packing;
        packing.sources = ShippedSources();
        for (const auto step : {ReadSettings, GatherTexts, CompileStories})
            step(packing);
        return packing.products.In(Archive::Scripts);
    }();
    return kStories;
}

/// The errors of the game's own content with some files replaced.
std::vector<std::string> ErrorsWith(const std::map<std::string, std::string>& files) {
    Packing packing;
    packing.sources = ShippedSources();
    // Added after the shipped sources and under the same path, so that the new text takes the
    // place of the shipped one.
    for (const auto& [path, text] : files)
        packing.sources.Add({path, path, text});
    // These stand in for a run of CompileStories, so the tables are checked against the shipped
    // stories even if a replaced file is a story.
    for (const auto& [path, text] : ShippedStories())
        packing.products.Add(Archive::Scripts, path, text, {});
    for (const auto step : {ReadSettings, GatherTexts, CheckTables})
        step(packing);
    return packing.diagnostics.Errors();
}

/// A change to the first row of a table that has that number under that key. No change removes the row.
struct Edit {
    // The path below tables/ without its ending, folder included: "DM/DM_TUTORIAL" becomes
    // tables/DM/DM_TUTORIAL.json.
    std::string table;
    const char* key;
    int number;
    // A JSON merge patch: {"REWARD": {"ITEM_CODE": 77}} leaves the other members of REWARD alone,
    // while an array such as ITEM is replaced whole.
    const char* change;

    std::string Path() const { return "tables/" + table + ".json"; }

    /// Gives the table one row a line, and the line of the changed row.
    std::pair<std::string, int> Apply() const {
        std::vector<std::string> lines;
        int changedLine = 0;
        for (Json row : Json::parse(ShippedSources().Find(Path())->bytes)) {
            // A row without the key counts as -1 and so does not match.
            if (changedLine == 0 && row.value(key, -1) == number) {
                changedLine = static_cast<int>(lines.size()) + 1;
                // The line of a removed row goes to the row after it, which is where a gap in a
                // sequence is reported.
                if (!change)
                    continue;
                row.merge_patch(Json::parse(change));
            }
            // The line break stands before each row but the first, and dump() without an indent
            // adds none of its own.
            lines.push_back((lines.empty() ? "[" : ",\n") + row.dump());
        }
        EXPECT_NE(changedLine, 0) << table << " has no row " << number;
        return {std::accumulate(lines.begin(), lines.end(), std::string()) + "]", changedLine};
    }
};

struct Case {
    Edit edit;
    const char* error;
    // False where the error is laid somewhere other than the changed row's line. The expected
    // place is then empty, which any error starts with.
    bool namesTheRow = true;
};

void ExpectRefused(std::initializer_list<Case> cases) {
    for (const auto& [edit, error, namesTheRow] : cases) {
        const auto [text, line] = edit.Apply();
        const std::string place = namesTheRow ? fmt::format("{}:{}: ", edit.Path(), line) : "";
        // Place and message must be found in the same error. Others may stand beside it, since one
        // change can break several rules.
        EXPECT_THAT(ErrorsWith({{edit.Path(), text}}), Contains(AllOf(StartsWith(place), HasSubstr(error))));
    }
}

TEST(Tables, TheShippedOnesPass) {
    ASSERT_FALSE(ShippedStories().empty());
    EXPECT_THAT(ErrorsWith({}), IsEmpty());
}

TEST(Tables, ARowThatCannotBeReadIsNamedByItsLineAndNothingFollowsFromIt) {
    const char* banners = R"([{"TYPE": 1, "IMAGE_NAME": "a\",{["},

                              {"TYPE": 2,
                               "DEFALT": true}, {"TIME": "long"}])";
    EXPECT_THAT(ErrorsWith({{"tables/LOBBY_BANNER.json", banners}}),
                ElementsAre(AllOf(StartsWith("tables/LOBBY_BANNER.json:3: "), HasSubstr("DEFALT")),
                            AllOf(StartsWith("tables/LOBBY_BANNER.json:4: "), HasSubstr("TIME"))));
    EXPECT_THAT(ErrorsWith({{"tables/DLC.json", "[]"}}), ElementsAre(HasSubstr("needs this table")));
}

// Some references are built from the row's own number: ITEM_CODE 3109 asks for text 310902, and
// INDEX 599 for Hallway_599.svg.
TEST(Tables, DanglingReferencesAreRefused) {
    ExpectRefused({
        {{"QUEST", "INDEX", 501, R"({"REWARD": {"ITEM_CODE": 77}})"}, "no item 77"},
        {{"QUEST", "INDEX", 501, R"({"INDEX": 599})"}, "no art/Textures/Hallway/Hallway_599.svg"},
        {{"VALUE", "INDEX", 70, R"({"VALUE": 0})"}, "no item 0"},
        {{"COSTUME", "ITEM_CODE", 3104, R"({"ITEM_CODE": 3109})"}, "no text 310902"},
        {{"SHOP", "CODE", 7006, R"({"SPRITE_NAME": "x"})"}, "no art/Shop/Banner/ChineseSimplified/x.svg"},
        {{"EVENT", "TITLE_INDEX", 30001, R"({"ACTION": {"VALUE": "5"}})"}, "no shop row has the AOS_ID '5'"},
        {{"DLC", "SORT", 1, R"({"CHARACTER": 101})"}, "no art/Atlas/DLC/tab_1_101_off.svg"},
        {{"DM/DM_TUTORIAL", "INDEX", 1, R"({"ILLUST": "x"})"}, "no art/Textures/DM/x.svg"},
        {{"Card/CARD_MATERIAL", "INDEX", 3, nullptr}, "CARD_MATERIAL has no set 3", false},
    });
}

// Items, chats, stories, products and texts share one range of numbers. Derived ids count too:
// CODE 8000 collides through its text 800001, not through 8000 itself.
TEST(Tables, ANumberMeansOneThing) {
    ExpectRefused({
        {{"DM/DM_STORY_SEQ", "INDEX", 6101, R"({"INDEX": 4101})"}, "4101 is taken by"},
        {{"Card/CARD_STORY_SEQ", "INDEX", 41011, R"({"INDEX": 700501})"}, "700501 is taken by"},
        {{"DLC", "SORT", 1, R"({"PID": "5001"})"}, "5001 is taken by"},
        {{"QUEST", "INDEX", 501, R"({"INDEX": 3})"}, "3 is among the game's fixed text ids"},
        {{"SHOP", "CODE", 7008, R"({"CODE": 8000})"}, "800001 is among the game's fixed text ids"},
    });
}

// The change to row 7061 is not tied to its line, because what it breaks is a card that nothing
// gives any more.
TEST(Tables, TheShopSellsOnlyWhatItCanDeliver) {
    ExpectRefused({
        {{"SHOP", "CODE", 7007, R"({"PRICE": 5})"}, "0 for every other pay way"},
        {{"SHOP", "CODE", 7007, R"({"ITEM": [{"ITEM_CODE": 5001, "QTY": 100}]})"}, "promises 250"},
        {{"SHOP", "CODE", 7007, R"({"AOS_ID": 1021})"}, "AOS_ID 1021 too"},
        {{"SHOP", "CODE", 7008, R"({"PAY_WAY": 3, "PRICE": 0})"}, "and no others"},
        {{"SHOP", "CODE", 7072, R"({"AOS_ID": 0})"}, "the odds"},
        {{"SHOP", "CODE", 7072, R"({"ITEM": [{"ITEM_CODE": 9112, "QTY": 1}]})"}, "only the mail"},
        {{"SHOP", "CODE", 7080, R"({"AOS_ID": 5})"}, "no event offers it"},
        {{"SHOP", "CODE", 7061, R"({"PAY_WAY": 1, "PRICE": 0})"}, "nor the shop gives this card", false},
        {{"EVENT", "TITLE_INDEX", 30011, R"({"SHOP": [{"INDEX": 7013, "SALE_INDEX": 7043}]})"}, "the sale pair"},
        {{"EVENT", "TITLE_INDEX", 30021, R"({"EDDT": 4102444800000})"}, "too far off"},
    });
}

// With 6202 gone the next row moves up to its line, and that row is refused because an ORDER of 2
// is due there.
TEST(Tables, AChatRouteCanBeFollowedToEitherEnding) {
    const std::string chats = "DM/DM_STORY_SEQ";
    ExpectRefused({
        {{chats, "INDEX", 6202, nullptr}, "its ORDER is 2"},
        {{chats, "INDEX", 6205, nullptr}, "and then two endings", false},
        {{chats, "INDEX", 6205, R"({"GROUP": {"SUB": 5}})"}, "the endings share theirs"},
        {{chats, "INDEX", 6204, R"({"IF": 5})"}, "its IF is 0"},
        {{chats, "INDEX", 6205, R"({"IF": 1000})"}, "at most the character's MAX"},
        {{chats, "INDEX", 6201, R"({"HOUR": 12})"}, "HOUR 12"},
        {{chats, "INDEX", 6201, R"({"HOUR": 23, "MINUTE": 59})"}, "within one day"},
        {{chats, "INDEX", 6901, nullptr}, "one tutorial", false},
    });
}

TEST(Tables, TheCollectionsCanBeCompleted) {
    ExpectRefused({
        {{"Card/CARD_INFO", "ITEM_CODE", 4101, R"({"MAX": 9})"}, "for each level"},
        {{"Card/CARD_STORY_SEQ", "INDEX", 41011, R"({"GROUP": {"SUB": 2}})"}, "GROUP.SUB is 1"},
        {{"Card/CARD_STORY_SEQ", "INDEX", 41011, R"({"IF": 99})"}, "never reaches level 99"},
        {{"Card/CARD_TUTORIAL", "INDEX", 3, R"({"EVENT": false})"}, "only an EVENT step"},
        {{"GACHA_REWARD", "ITEM_CODE", 9007, R"({"PROB": 0})"}, "piece 9007", false},
        {{"QUEST", "INDEX", 501, R"({"INDEX": 599, "PROB": 0})"}, "must sum above 0"},
        {{"QUEST", "INDEX", 501, R"({"REWARD": {"ITEM_CODE": 9110}})"}, "useless given here"},
        {{"LOBBY_BANNER", "TYPE", 2, nullptr}, "its TYPE is 2"},
        {{"MEMORY", "CHAR_CODE", 103, nullptr}, "each of 101 to 105", false},
    });
}

TEST(Tables, AReaderMustBeAbleToPayForEachRowAsItComes) {
    const auto errors = [](int attendance, int episodeReward) {
        Json values = Json::parse(ShippedSources().Find("tables/VALUE.json")->bytes);
        for (Json& row : values) {
            // INDEX 1 holds the attendance reward and INDEX 60 the reward for an episode; the
            // other values stay as shipped.
            if (row["INDEX"] == 1 || row["INDEX"] == 60)
                row["VALUE"] = row["INDEX"] == 1 ? attendance : episodeReward;
        }
        return ErrorsWith({{"tables/VALUE.json", values.dump()}});
    };
    // Two free chapters come before the first group, at row 4, however much the later ones would bring.
    EXPECT_THAT(errors(0, 250), IsEmpty());
    // The table is one line here; the fault is laid at the episode reward's row, which is what one tunes.
    EXPECT_THAT(errors(1, 249), ElementsAre(AllOf(StartsWith("tables/VALUE.json:1: "),
                                                  HasSubstr("row 4 of the main line with 499 rubies, and needs 500"))));
    // The second group starts at chapter 6, and the first storm's outfit comes soon after.
    EXPECT_THAT(errors(999, 0), ElementsAre(HasSubstr("row 7 of the main line with 499 rubies")));
    // 1000 rubies pay 500 at row 4 and 500 at row 7, which leaves 0 at row 9. With 999 only 499
    // are left at row 7.
    EXPECT_THAT(errors(1000, 0), ElementsAre(HasSubstr("row 9 of the main line with 0 rubies")));
}

TEST(Tables, SettingsAndTipsThatTheCodeReliesOnAreChecked) {
    EXPECT_THAT(ErrorsWith({{"settings/AssetBundleConstants.json", R"({"UseBundle": false})"}}),
                ElementsAre(HasSubstr("UseBundle must be true")));

    Diagnostics diagnostics;
    TextTable texts(diagnostics);
    // Only the French text holds the marker, so one error is due, at the place given here with the
    // text.
    texts.Add(1, {{"English", "Wear it."}, {"French", "Mets {0}."}}, {"tips.json", 2});
    texts.Forbid(1, "{0}");
    EXPECT_THAT(diagnostics.Errors(), ElementsAre("tips.json:2: text 1 cannot hold {0} in French"));
}

} // namespace
} // namespace Pack
