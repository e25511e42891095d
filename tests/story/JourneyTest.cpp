// A new player's first round, by taps alone, on stories of a few lines each; the save is read after every step.

#include "StoryTest.h"

#include "engine/json/JsonTree.h"
#include "player/DataManager.h"
#include "support/StandInSdk.h"

#include <set>

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kSecondCritical = 19;
constexpr int kOilskins = 3101;
constexpr int kFrostCoat = 3102;
constexpr int kGoodTea = 5912;
constexpr int kEpisodeRubies = 250;
constexpr int kTeaPrice = 100;

constexpr std::string_view kPrologue = R"([
    {"say": "The causeway was under water.", "CHA_CODE": 101, "CHA_BODY": 1, "CHA_FACE": 2},
    {"say": "Which way?", "SELECT_TYPE": 5910},
    {"say": "Along the wall.", "SCRIPT_TYPE": 1},
    {"say": "Straight across.", "SCRIPT_TYPE": 2},
    {"say": "The tower door opened."}])";
constexpr std::string_view kPrologueOptions = R"([
    {"say": "The wall", "INDEX": 3, "SELECT_CODE": 5910, "TARGET": 101, "VALUE": 5},
    {"say": "Across", "INDEX": 4, "SELECT_CODE": 5910, "TARGET": 102, "VALUE": 5}])";

// The nickname is asked at a fixed line of this episode, which the choice leads to.
constexpr std::string_view kLetter = R"([
    {"say": "A letter came.", "SELECT_TYPE": 5911},
    {"INDEX": 66, "say": "Who was it for?"},
    {"say": "For {0}, it said.", "NAME_CODE": 18}])";
constexpr std::string_view kLetterOptions = R"([
    {"say": "Open it", "INDEX": 66, "SELECT_CODE": 5911, "TARGET": 0, "VALUE": 1}])";

constexpr std::string_view kTeatime = R"([
    {"say": "Tea?", "SELECT_TYPE": 5912, "CHA_CODE": 103, "CHA_BODY": 1},
    {"say": "The good tea, then.", "SCRIPT_TYPE": 1},
    {"say": "Water, then.", "SCRIPT_TYPE": 2},
    {"say": "The kettle!", "SELECT_TYPE": 5913},
    {"say": "Caught it.", "SCRIPT_TYPE": 3},
    {"say": "It boiled over.", "SCRIPT_TYPE": 4},
    {"say": "A show on the pier?", "SELECT_TYPE": 5914},
    {"say": "We watched the lights.", "SCRIPT_TYPE": 5},
    {"say": "We stayed in.", "SCRIPT_TYPE": 6},
    {"say": "Evening came."}])";
constexpr std::string_view kTeatimeOptions = R"([
    {"say": "The good tea", "INDEX": 2, "SELECT_CODE": 5912, "PRICE": 100, "TARGET": 103, "VALUE": 20},
    {"say": "Water", "INDEX": 3, "SELECT_CODE": 5912, "TARGET": 104, "VALUE": 1},
    {"say": "Catch it", "INDEX": 5, "SELECT_CODE": 5913, "TARGET": 101, "VALUE": 15, "TIME": 5},
    {"say": "Let it boil", "INDEX": 6, "SELECT_CODE": 5913},
    {"say": "Watch", "INDEX": 8, "SELECT_CODE": 5914, "TARGET": 105, "VALUE": 10, "ADVERTISEMENT": true},
    {"say": "Stay in", "INDEX": 9, "SELECT_CODE": 5914}])";

std::string Storm(int check) {
    return fmt::format(R"([{{"say": "The storm came.", "SELECT_CRITICAL_TYPE": {}}},
                           {{"say": "Dry as a biscuit.", "SCRIPT_TYPE": 1}},
                           {{"say": "Soaked through.", "SCRIPT_TYPE": 2}},
                           {{"say": "It passed."}}])",
                       check);
}

class JourneyTest : public StoryTest {
protected:
    /// So that a round of the whole catalogue takes little time.
    void ShortenEveryStory() {
        std::set<std::string> files;
        for (const Json& row : Json::parse(Script("Scripts/DIRECTION_SEQ.json"))) {
            if (const std::string file = row.value("DIRECTION_FILE", ""); !file.empty())
                files.insert(file);
        }
        for (const std::string& file : files)
            Rewrite(file, R"([{"say": "Time passed."}])");
    }

    /// A check that goes on at line 2 in the costume and at line 3 without it.
    void AddClothesCheck(int code, int costume) {
        Json rows = Json::parse(Script("Scripts/SELECT_CRITICAL.json"));
        rows.push_back({{"CRITICAL_CODE", code}, {"ITEM_CODE", costume}, {"SUCCESS_INDEX", 2}, {"FAIL_INDEX", 3}});
        Script("Scripts/SELECT_CRITICAL.json") = rows.dump();
    }

    /// Through the day's popups, a chapter's price and a patrol's pass, into the next story or the ending selector.
    void StartFromLobby(Where where = Where::current()) {
        const auto answer = [this](std::initializer_list<std::string_view> answers) {
            const Playtest::Sight sight = Look();
            for (const std::string_view handler : answers) {
                const auto button = std::ranges::find(sight.buttons, handler, &Inspection::Control::handler);
                if (button != sight.buttons.end()) {
                    TapAt(button->position);
                    return true;
                }
            }
            return false;
        };
        WaitUntil(
            [&] {
                if (IsShown("UIEntryEffect") || IsShown("UIEndingSelector"))
                    return true;
                if (answer({"UIPopup.OnBtnConfirm", "UIHallwayReward.OnTouchConfirm", "UITutorial.OnBtnNext",
                            "UIAttendancePopup.OnTouchBtn", "UIEventPopup.OnEscapeEvent"}))
                    return false;
                if (IsShown("UIMonologue")) {
                    // A keeper's patrol: the map asks whose, and then whether to go.
                    Wait(2);
                    Tap("UIMapSlot.OnBtnSpinOff", 0, where);
                    Wait(1);
                } else if (IsShown("UIShop")) {
                    // Sent there for want of a pass.
                    if (SavedCount(Constants::kITEM_TICKET) == 0)
                        Tap("UIShopSlot.OnBtn", "Opens a side story", where);
                    else
                        Tap("UIShop.OnEscapeEvent", where);
                } else {
                    answer({kOption, "UILobby.OnTouchEpisode"});
                }
                return false;
            },
            kPatienceSeconds, where);
    }

    /// Reads the one-line stories of the catalogue until that row is next.
    void ReadOnTo(int row, Where where = Where::current()) {
        for (int next = Saved().LAST_EPISODE_INDEX + 1; next < row && !HasFatalFailure(); ++next) {
            StartFromLobby(where);
            Begin();
            ReadToEnd(where);
            ASSERT_EQ(Saved().LAST_EPISODE_INDEX, next) << "from " << where.file_name() << ":" << where.line();
        }
    }
};

TEST_F(JourneyTest, ANewPlayerTakesEveryKindOfChoiceAndBothWaysOfTheClothesToAnEnding) {
    ShortenEveryStory();
    Rewrite(Constants::kPROL_INDEX, kPrologue, kPrologueOptions);
    Rewrite(Constants::kNICK_INPUT_DIRECTION_INDEX, kLetter, kLetterOptions);
    Rewrite(kPlainEpisode, kTeatime, kTeatimeOptions);
    AddClothesCheck(91, kOilskins);
    Rewrite(kFirstCritical, Storm(91));
    AddClothesCheck(92, kFrostCoat);
    Rewrite(kSecondCritical, Storm(92));
    Rewrite("ending_normal", R"([{"say": "And so the winter ended."}])");
    PackScripts();

    // The logo takes about a second, and the first start leads from the title straight into the prologue.
    Start();
    WaitForClose("UILogo", 1.2);
    PassTitle();
    StandInSdk::Install();
    Begin();
    EXPECT_FALSE(IsShown("UILobby"));
    ReadTo("UIDistractor");
    Tap(kOption, "The wall");
    ReadToText("Along the wall.");
    ReadToEnd();
    GAME_DATA save = Saved();
    EXPECT_EQ(save.LAST_EPISODE_INDEX, Constants::kPROL_INDEX);
    EXPECT_EQ(CountOf(save.ITEMS, CHAR_101), 5);
    EXPECT_EQ(CountOf(save.ITEMS, CHAR_102), 0);

    // A free choice for all five, and the nickname, which holds the story until it is given.
    StartFromLobby();
    int rubies = SavedCount(kRuby);
    Begin();
    ReadTo("UIDistractor");
    Tap(kOption, "Open it");
    WaitFor("UIPreferenceDegreeEffect");
    Wait(0.5);
    Admire("affection-of-all");
    ReadTo("UIInputNickName");
    TapStage();
    PressArrowOutsideWindow();
    EXPECT_EQ(Story().GetCurrentScriptIndex(), Constants::kNICK_INPUT_SCRIPT_INDEX);
    ReadToText("For Wren, it said.");
    ReadToEnd();
    save = Saved();
    EXPECT_EQ(save.NICK, StoryReader::kNickname);
    EXPECT_EQ(save.LAST_EPISODE_INDEX, Constants::kNICK_INPUT_DIRECTION_INDEX);
    EXPECT_EQ(CountOf(save.ITEMS, kRuby), rubies + kEpisodeRubies);
    EXPECT_EQ(CountOf(save.ITEMS, CHAR_101), 6);
    EXPECT_EQ(CountOf(save.ITEMS, CHAR_105), 1);

    // Paid, timed and video choices, and the video that multiplies the episode's rubies.
    StartFromLobby();
    rubies = SavedCount(kRuby);
    Begin();
    ReadTo("UIDistractor");
    Wait(1);
    Tap(kOption, "The good tea");
    EXPECT_EQ(SavedCount(kRuby), rubies - kTeaPrice);
    EXPECT_EQ(SavedCount(kGoodTea), 1);
    Tap(kOption, "The good tea");
    WaitFor("UIPreferenceDegreeEffect");
    Wait(0.5);
    Admire("affection-of-one");
    ReadToText("The good tea, then.");
    ReadTo("UIDistractor");
    Wait(6);
    EXPECT_TRUE(Sees("It boiled over."));
    ReadTo("UIDistractor");
    Tap(kOption, "Watch");
    ReadToText("We watched the lights.");
    ReadTo("UIHallwayReward");
    Tap("UIHallwayReward.OnTouchAd");
    ReadToEnd();
    save = Saved();
    EXPECT_EQ(save.LAST_EPISODE_INDEX, kPlainEpisode);
    EXPECT_EQ(CountOf(save.ITEMS, kRuby), rubies - kTeaPrice + kEpisodeRubies + 5 * kEpisodeRubies);
    EXPECT_EQ(CountOf(save.ITEMS, CHAR_101), 6);
    EXPECT_EQ(CountOf(save.ITEMS, CHAR_103), 21);
    EXPECT_EQ(CountOf(save.ITEMS, CHAR_104), 1);
    EXPECT_EQ(CountOf(save.ITEMS, CHAR_105), 11);

    // The first storm, in the wrong clothes: a plain episode.
    ReadOnTo(kFirstCritical);
    StartFromLobby();
    Begin();
    ReadTo("UICriticalSituation");
    Tap("UICriticalSituation.OnBtnContinue");
    Tap("UICriticalSituation.OnBtnIgnoreAndContinue");
    ReadToText("Soaked through.");
    ReadToEnd();
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, kFirstCritical);
    EXPECT_THAT(Saved().CRITICAL_LIST, IsEmpty());

    // The second, in a coat bought in the wardrobe on the way out.
    ReadOnTo(kSecondCritical);
    StartFromLobby();
    Begin();
    ReadTo("UICriticalSituation");
    Tap("UICriticalSituation.OnBtnGoWardrobe");
    rubies = SavedCount(kRuby);
    Tap("UIWardrobeSlot.OnBtnEquip", "Frost Coat");
    Tap("UICostumePopup.OnBtn");
    if (Saved().EQUIP_CLOTHES_CODE != kFrostCoat)
        Tap("UIWardrobeSlot.OnBtnEquip", "Frost Coat");
    Tap("UIAsset.OnTouchExit");
    Tap("UICriticalSituation.OnBtnContinue");
    ReadToText("Dry as a biscuit.");
    ReadToEnd();
    save = Saved();
    EXPECT_EQ(save.LAST_EPISODE_INDEX, kSecondCritical);
    EXPECT_THAT(save.CRITICAL_LIST, ElementsAre(kSecondCritical));
    EXPECT_EQ(save.EQUIP_CLOTHES_CODE, kFrostCoat);
    EXPECT_EQ(CountOf(save.ITEMS, kRuby), rubies - 250);

    // The normal ending closes the round.
    ReadOnTo(kLastEpisode + 1);
    StartFromLobby();
    Tap("UIEndingSelector.OnBtnNormal");
    ReadToEnd();
    EXPECT_TRUE(IsShown("UIFinishedEnding"));
    save = Saved();
    EXPECT_THAT(save.ENDING_LIST, Contains(StoryManager::GetEndingIndex(0, kEPISODE_TYPE::Ending)));
    EXPECT_EQ(save.ROUND_OF_EPISODE, 1);
    EXPECT_EQ(save.LAST_EPISODE_INDEX, 0);
    EXPECT_EQ(CountOf(save.ITEMS, CHAR_103), 0);
    EXPECT_EQ(save.NICK, StoryReader::kNickname);

    // Starting over shows no logo, and the next round begins with the prologue.
    Tap("UIFinishedEnding.OnBtnInit");
    RunFrames(2);
    EXPECT_FALSE(IsShown("UILogo"));
    PassTitle();
    Begin();
    EXPECT_EQ(Story().GetCurrentType(), kEPISODE_TYPE::Prologue);
}

} // namespace
} // namespace Testing
