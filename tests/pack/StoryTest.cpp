/*
 * Compiles story and chat scripts and compares the packed rows, or the reported errors, with what
 * the script should give. Each test works on its own copy of the shipped content, swaps in or
 * edits a few files, compiles once and then reads the products by name. Small scripts show how
 * lines, branches and options turn into numbered rows; the shipped story shows that the whole
 * hangs together; and the tables of faults pin down each message and, for single lines, its place.
 */
#include "ShippedSources.h"
#include "engine/base/Format.h"
#include "engine/json/JsonTree.h"
#include "pack/Packing.h"
#include "pack/steps/Steps.h"

#include <gmock/gmock.h>

#include <set>

namespace Pack {
namespace {

using Engine::Json;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// A card story and a chat stand in for small sources: neither has a shortest length or a place in the catalogue.
constexpr const char* kScenario = "story/cards/card_stocktaking.story";
constexpr const char* kChat = "story/chats/chat_odile_1.chat";
constexpr const char* kOpening = "@Card 41011\n- bg=hall: One. | 一。\n";

/// The game's own content, with some files changed, taken as far as the story step.
class Stories {
public:
    // Copies the shared content, so no test sees the changes of another.
    Stories() { m_Packing.sources = ShippedSources(); }

    void Write(const std::string& path, std::string text) { m_Packing.sources.Add({path, path, std::move(text)}); }

    // Counts on Add to replace a source that has the same path. The assertion matters: if the
    // shipped text were reworded, the edit would change nothing and the case would test unaltered
    // content. Each place where the text occurs is replaced.
    void Edit(const std::string& path, std::string_view from, std::string_view to) {
        const SourceFile* file = m_Packing.sources.Find(path);
        ASSERT_TRUE(file && file->bytes.find(from) != std::string::npos) << path << " has no " << from;
        Write(path, Engine::ReplaceAll(file->bytes, from, to));
    }

    // Settings and texts have to be gathered before the stories. The errors come back by
    // reference, so the Stories object must outlive them.
    const std::vector<std::string>& Compile() {
        ReadSettings(m_Packing);
        GatherTexts(m_Packing);
        CompileStories(m_Packing);
        return m_Packing.diagnostics.Errors();
    }

    Json Read(const std::string& name) const {
        return Json::parse(m_Packing.products.In(Archive::Scripts).at("Scripts/" + name + ".json"));
    }

    /// The rows of a packed file that have that number under that key.
    Json Rows(const std::string& name, const char* key, int number) const {
        // A row without the key counts as 0, so asking for number 0 also finds the rows that leave
        // the field out.
        Json rows = Json::array();
        for (const Json& row : Read(name)) {
            if (row.value(key, 0) == number)
                rows.push_back(row);
        }
        return rows;
    }

private:
    Packing m_Packing;
};

// A field that a row lacks reads as 0, false or an empty string, so an expected 0 does not prove
// that the field was written. The pointer may go deeper, as in SCRIPT/TYPE.
template <class T = int>
std::vector<T> Column(const Json& rows, const std::string& pointer) {
    std::vector<T> column;
    for (const Json& row : rows)
        column.push_back(row.value(Json::json_pointer("/" + pointer), T{}));
    return column;
}

using Numbers = std::vector<int>;
using Strings = std::vector<std::string>;

TEST(Stories, TheStageIsCarriedOnAndEachBranchStartsFromTheQuestion) {
    Stories stories;
    stories.Write(kScenario, R"(@Card 41011
posy bg=hall smile 2 notes: Hello, {0}. | 你好，{0}。
me pic=two_pens: Which? | 哪个？
* price=20 time=5: Paid | 付费
  tam pic=off exit: Bye. | 再见。
  -: Gone. | 走了。
* time=5 goto=end: Jump | 跳
*: Plain | 普通
-: Met. | 会合。
= end
- fade bg=shore music=off
)");
    ASSERT_THAT(stories.Compile(), IsEmpty());

    const Json lines = stories.Read("card_stocktaking");
    EXPECT_EQ(Column(lines, "INDEX"), (Numbers{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Column(lines, "NAME_CODE"), (Numbers{2, 18, 11, 0, 0, 0}));
    EXPECT_EQ(Column(lines, "CHA_CODE"), (Numbers{102, 102, 111, 0, 102, 0}));
    EXPECT_EQ(Column(lines, "CHA_BODY"), (Numbers{2, 2, 1, 0, 2, 0}));
    EXPECT_EQ(Column(lines, "CHA_FACE"), (Numbers{2, 2, 0, 0, 2, 0}));
    // The mark belongs to its own line and is not carried on, unlike the body and the face.
    EXPECT_EQ(Column(lines, "CHA_MARK"), (Numbers{6, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Column(lines, "SCRIPT_TYPE"), (Numbers{0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(Column<std::string>(lines, "ANI_EFFECT"), (Strings{"", "two_pens", "", "", "two_pens", ""}));
    EXPECT_EQ(lines[5]["BGM"], "1");

    // Saves hold a bought choice under this code.
    ASSERT_EQ(lines[1]["SELECT_TYPE"], 14'101'101);
    const Json options = stories.Rows("SELECT", "SELECT_CODE", 14'101'101);
    // Options keep the order of the script and not that of their targets: the paid one goes to its
    // first line, 3, the jump to the label at 6, and the plain one, with no lines of its own, to
    // the meeting point at 5.
    ASSERT_EQ(Column(options, "INDEX"), (Numbers{3, 6, 5}));
    EXPECT_EQ(Column(options, "PRICE"), (Numbers{20, 0, 0}));
    EXPECT_EQ(Column(options, "TIME"), (Numbers{5, 5, 0}));
    const Json label = stories.Rows("ChineseSimplified/card_stocktaking", "INDEX", options[1]["INDEX_BUTTON"]);
    EXPECT_EQ(Column<std::string>(label, "SCRIPT"), Strings{"跳"});
    EXPECT_THAT(stories.Rows("English/card_stocktaking", "INDEX", 6), IsEmpty());
}

TEST(Stories, AChatWaitsForThePlayerAndSendsTheChosenAnswer) {
    Stories stories;
    stories.Write(kChat, R"(@Chat 6101 keeper=odile
me: Hello. | 你好。
odile wait=2 pic=odile_mugs: Well? | 如何？
* +60: Yes | 好
  odile: Noted. | 记下了。
*: No | 不
- ending=ending_odile in
)");
    ASSERT_THAT(stories.Compile(), IsEmpty());

    const Json lines = stories.Read("DM/chat_odile_1");
    // The two empty rows of type 1 stand where the player has to act: before the first message and
    // before the answers. Each answer appears twice, once as the button and once as the message it
    // sends.
    ASSERT_EQ(Column<std::string>(lines, "SCRIPT/ENGLISH"),
              (Strings{"", "Hello.", "Well?", "", "Yes", "Yes", "Noted.", "No", "No", ""}));
    EXPECT_EQ(Column(lines, "SCRIPT/TYPE"), (Numbers{1, 0, 0, 1, 0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(Column(lines, "SCRIPT/NAME_CODE"), (Numbers{0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
    // Rows 5 to 7 belong to the first answer and rows 8 and 9 to the second. Those marked 0 are
    // shared, so the chat closes the same way after either.
    EXPECT_EQ(Column(lines, "SCRIPT/SELECT_TYPE"), (Numbers{0, 0, 0, 0, 1, 1, 1, 2, 2, 0}));
    EXPECT_EQ(lines[2]["SCRIPT"]["CHINESESIMPLIFIED"], "如何？");
    EXPECT_EQ(lines[9]["ILLUST"], Json::parse(R"({"TYPE": 1, "IMAGE_NAME": "ending_odile", "EFFECT": 2})"));
    EXPECT_EQ(lines[9]["ESCAPE"], true);

    const Json answers = stories.Rows("DM/DM_SELECT", "GROUP_CODE", lines[3]["SELECT_GROUP"]);
    // Buttons are given by row number counted from 1, so 5 is the first Yes and 8 the first No.
    EXPECT_EQ(Column(answers, "BUTTON_INDEX"), (Numbers{5, 8}));
    EXPECT_EQ(Column(answers, "TARGET"), (Numbers{1, 0}));
    EXPECT_EQ(Column(answers, "QTY"), (Numbers{60, 0}));
}

TEST(Stories, TheShippedStoryUsesEveryEffectAndKindOfChoice) {
    Stories stories;
    ASSERT_THAT(stories.Compile(), IsEmpty());

    std::set<int> screenEffects;
    std::set<int> figureEffects;
    Numbers outfits;
    for (const Json& row : stories.Read("DIRECTION_SEQ")) {
        // Compares two truths, so it fails both for a main row above 31 and for a row up to 31
        // that is not on the main line.
        EXPECT_EQ(row["MAIN"] == 1, row["INDEX"] <= 31);
        if (row.value("DIRECTION_FILE", std::string{}).empty())
            continue;
        for (const Json& line : stories.Read(row["DIRECTION_FILE"])) {
            screenEffects.insert(line.value("SCREEN_EFFECT", 0));
            figureEffects.insert(line.value("STANDING_EFFECT", 0));
            if (!line.contains("SELECT_CRITICAL_TYPE"))
                continue;
            // An outfit check without its row makes at(0) throw, which fails the test here instead
            // of passing over it.
            const Json check = stories.Rows("SELECT_CRITICAL", "CRITICAL_CODE", line["SELECT_CRITICAL_TYPE"]).at(0);
            outfits.push_back(check["ITEM_CODE"]);
            // Success goes straight on with the next line, while failure jumps to a place further
            // down.
            EXPECT_EQ(check["SUCCESS_INDEX"], line["INDEX"].get<int>() + 1);
            EXPECT_GT(check["FAIL_INDEX"], check["SUCCESS_INDEX"]);
        }
    }
    // The sets must match exactly: the test fails when the story stops using an effect as well as
    // when it starts using one that is not listed.
    EXPECT_EQ(screenEffects, (std::set{0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 99}));
    EXPECT_EQ(figureEffects, (std::set{0, 1, 2, 3}));
    EXPECT_EQ(outfits, (Numbers{3101, 3102, 3103}));

    const Json options = stories.Read("SELECT");
    EXPECT_THAT(Column(options, "INDEX"), Contains(0));
    EXPECT_THAT(Column(options, "PRICE"), Contains(testing::Gt(0)));
    EXPECT_THAT(Column(options, "TIME"), Contains(testing::Gt(0)));
    EXPECT_THAT(Column<bool>(options, "ADVERTISEMENT"), Contains(true));
}

TEST(Stories, AFaultyLineIsReportedWithItsFileAndLine) {
    struct Case {
        std::string lines; ///< They follow the opening, so the first is line 3.
        int line;
        const char* error;
    };
    const Case cases[] = {
        {"nobody: A | 甲", 3, "'nobody' is not in"},
        {"posy grin: A | 甲", 3, "'grin' means nothing"},
        {"tam smile: A | 甲", 3, "'smile' means nothing"},
        {"tam 2: A | 甲", 3, "no art/Atlas/Cha_111/2.svg"},
        {"- bg=moon: A | 甲", 3, "no art/Textures/BG/moon.svg"},
        {"- sound=Moo: A | 甲", 3, "no sound/bundle/Effect/Moo.wav"},
        {"- reward=77: A | 甲", 3, "77 is not in ITEM"},
        {"posy: A", 3, "no text in ChineseSimplified"},
        {"posy: Not done | Not done", 3, "no text in ChineseSimplified"},
        {"posy: {1} | 甲", 3, "neither a style tag"},
        {"posy: [b]" + std::string(131, 'a') + "[/b] | 甲", 3, "too long, by the width of 1 "},
        {"posy: A | " + Engine::ReplaceAll(std::string(61, 'a'), "a", "甲"), 3, "ChineseSimplified text is too long"},
        {"  posy: A | 甲", 3, "can never be reached"},
        {"* goto=end: A | 甲\n-: B | 乙\n= end\n-: C | 丙", 4, "can never be reached"},
        {"= top\n-: A | 甲\n* goto=top: B | 乙", 5, "no label 'top' further down"},
        {"*: A | 甲", 3, "leads to no line"},
        {"*: A | 甲\n  *: B | 乙", 4, "do not nest"},
        {"* price=5: A | 甲\n-: B | 乙", 2, "no option is free"},
        {"* time=5: A | 甲\n-: B | 乙", 2, "needs a wrong answer"},
        {"* posy+5: A | 甲\n-: B | 乙", 3, "affection counts only"},
        {"- fade: A | 甲\n*: B | 乙\n-: C | 丙", 3, "cannot fade"},
        {"* leave item=2000: A | 甲\n*: B | 乙\n-: C | 丙", 2, "another choice's or item's"},
        {"posy outfit=3101: A | 甲\n* right\n* wrong\n-: B | 乙", 3, "nobody may be on stage"},
        {"- outfit=3101: A | 甲\n* right\n* wrong\n-: B | 乙", 3, "hides the talk box"},
        {"- outfit=3201: A | 甲\n* right\n* wrong\n-: B | 乙", 3, "not clothes sold"},
        {"- outfit=3101: A | 甲", 3, "'* right' and then '* wrong'"},
    };
    // Each case is a file of its own, so that one run covers them all.
    Stories stories;
    // The file's number is the case's position in the array, taken from its address. The loops
    // must therefore go by reference, as a copy would give a meaningless number.
    const auto pathOf = [&](const Case& fault) { return fmt::format("story/fault{}.story", &fault - cases); };
    for (const Case& fault : cases)
        stories.Write(pathOf(fault), kOpening + fault.lines);
    const Strings& errors = stories.Compile();
    for (const Case& fault : cases) {
        const std::string place = fmt::format("{}:{}: ", pathOf(fault), fault.line);
        // The errors of all the cases share one list, so each is looked for by file and line
        // together with its message. Further errors beside it do not fail the test.
        EXPECT_THAT(errors, Contains(AllOf(testing::StartsWith(place), HasSubstr(fault.error))));
    }
}

TEST(Stories, ABrokenRuleOfTheWholeIsReported) {
    struct Case {
        const char* path;
        const char* from;
        const char* to;
        const char* error;
    };
    // The faults lie between files: a number moved from one row to another leaves a gap, or a
    // keeper without an ending. Only the whole content can show them, so each case edits a shipped
    // file in a fresh copy instead of writing a small one.
    const Case cases[] = {
        {"story/main/31_the_morning_after.story", "@Episode 31", "@Episode 32", "row 32 stays empty"},
        {"story/main/13_shore_patrol.story", "@Patrol 13", "@Patrol 12", "the main line has no row 13"},
        {"story/main/02_gloves_on.story", "number=1\n", "number=1\n- bg=hall\n", "this is line 67 of row 2"},
        {"story/endings/ending_teo.story", "keeper=teo", "keeper=bram", "keeper 104 needs 1 @Ending, and has 0"},
        {"story/cast.json", ", \"ChineseSimplified\"", "", "the game offers ChineseSimplified"},
        {"tables/DLC.json", "8501", "8599", "no scenario is '@DLC 8599'"},
        {kChat, "@Chat 6101", "@Chat 6199", "no chat is '@Chat 6101'"},
        {kChat, "keeper=odile", "keeper=posy", "'keeper=' differs"},
        {"tables/DM/DM_STORY_SEQ.json", "\"IF\": 4", "\"IF\": 94", "the chats before it give at most"},
    };
    for (const Case& fault : cases) {
        Stories stories;
        stories.Edit(fault.path, fault.from, fault.to);
        EXPECT_THAT(stories.Compile(), Contains(HasSubstr(fault.error)));
    }
}

TEST(Stories, OnlyTheBestFreeAnswerCountsTowardsAnEnding) {
    // The ending now asks for over 9000, beside which the rest of the main line hardly counts.
    const auto errorsWith = [](const char* options) {
        Stories stories;
        // Puts a 9 in front of the number that is there, so a three-digit demand of 150, say,
        // would become 9150.
        stories.Edit("story/endings/ending_teo.story", "affection=", "affection=9");
        stories.Edit("story/main/01_the_causeway.story", "@Prologue 1\n",
                     fmt::format("@Prologue 1\n- bg=hall: A | 甲\n{}\n", options));
        // The lambda returns a copy of the list, which is needed because the Stories object ends
        // here.
        return stories.Compile();
    };
    const auto isRefused = Contains(HasSubstr("free choices give at most"));
    EXPECT_THAT(errorsWith("* all+10000: B | 乙"), IsEmpty());
    // Only one answer can be chosen, so the two of 5000 count once and stay below 9000, and Bram's
    // 10000 does nothing for Teo.
    EXPECT_THAT(errorsWith("* teo+5000: B | 乙\n* teo+5000: C | 丙\n* bram+10000: D | 丁"), isRefused);
    // Both answers worth 10000 ask for a price or a video, and the free one gives nothing, so the
    // choice adds 0.
    EXPECT_THAT(errorsWith("* teo+10000 price=1: B | 乙\n* teo+10000 video: C | 丙\n*: D | 丁"), isRefused);
}

} // namespace
} // namespace Pack
