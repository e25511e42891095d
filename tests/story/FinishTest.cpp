/*
 * Reads stories to their end and checks what the finish writes to the save: the last episode,
 * rubies, gifts, endings and the round. Episodes are started from the lobby, by number, or through
 * StartFor for stories that belong to a keeper; tales and card stories have their own start calls.
 * Several tests finish, skip or replay a story in unusual ways to show that rewards are neither
 * doubled nor lost. The last ones feed in missing files and broken lines, where ExpectLog names
 * the messages that must appear while the game carries on.
 */
#include "StoryTest.h"

#include "player/DataManager.h"
#include "player/tables/CardRows.h"
#include "player/tables/LobbyRows.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using FinishTest = StoryTest;

constexpr int kEpisodeRubies = 250;
constexpr int kGift = 2005;
// Recorded when the ending of CHAR_101 is read. The skipping tests put it in the save because a
// player without endings cannot tap the skip button.
constexpr int kOdilesEnding = 34;
// The REWARD number has to match kGift, which the tests count.
constexpr std::string_view kLineWithGift = R"([{"say": "Here.", "REWARD": 2005}])";

// Starts at once, so a replay must be flagged before this call. The result of StartEpisode is
// dropped; a failed start shows only in the checks that follow.
void StartFor(int charCode, kEPISODE_TYPE type) {
    Story().PrepareEpisode(type);
    Story().SetSpinOffCharCode(charCode);
    Story().StartEpisode();
}

TEST_F(FinishTest, ANewPlayerReadsThePrologueAndSignsTheLedger) {
    Enter({});
    Begin();
    EXPECT_FALSE(CanTap("UIStoryOption.OnTouchAuto"));
    EXPECT_FALSE(CanTap("UITalkBox.OnTouchSkip"));
    ReadToEnd();
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, 1);
    EXPECT_EQ(SavedCount(CHAR_105), 5);

    // Several event popups may come one after another, so each pass closes one and the wait ends
    // when none is left.
    WaitUntil([this] {
        if (IsShown("UIEventPopup"))
            Back();
        return !IsShown("UIEventPopup");
    });
    StartNext();
    ReadToEnd();
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, 2);
    EXPECT_EQ(Saved().NICK, StoryReader::kNickname);
    // Two episodes have been read but only one payment of 250 is there: the prologue pays no
    // rubies.
    EXPECT_EQ(SavedCount(kRuby), kEpisodeRubies);
}

TEST_F(FinishTest, GivingUpTheFirstPrologueReturnsToTheTitle) {
    Enter({});
    // Until Begin has run there is nothing to give up, so going back must not open the question.
    Back();
    EXPECT_FALSE(IsShown("UIPopup"));
    Begin();
    Back();
    Tap("UIPopup.OnBtnConfirm");
    WaitFor("UITitle");
    EXPECT_FALSE(Story().IsPlay());
}

TEST_F(FinishTest, TheItemComesFirstAndNoTapOrKeyFinishesTwice) {
    Rewrite(kPlainEpisode, kLineWithGift);
    Play(kPlainEpisode);
    // Taps a corner of the screen and presses the arrow outside the window, five times each;
    // neither may close the reward or move the story on.
    const auto hammer = [this] {
        for (int i = 0; i < 5; ++i) {
            TapAt({10, 10});
            PressArrowOutsideWindow();
        }
    };
    ReadTo("UIHallwayReward");
    hammer();
    // This first reward is the gift of the line, shown before the episode counts as finished. The
    // second one, below, belongs to the finish.
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, kPlainEpisode - 1);
    Tap("UIHallwayReward.OnTouchConfirm");

    ReadTo("UIHallwayReward");
    hammer();
    Tap("UIHallwayReward.OnTouchConfirm");
    // A key pressed straight after confirming could start the finish again, which would show as
    // 500 rubies instead of 250.
    Press(Key::Right);
    ReadToEnd();
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, kPlainEpisode);
    EXPECT_EQ(SavedCount(kRuby), kEpisodeRubies);
    EXPECT_EQ(SavedCount(kGift), 1);
    EXPECT_THAT(Saved().RND_BOX_LIST, ElementsAre(kGift));
}

// The second line fades and vibrates while it is being skipped. One vibration in all means that it
// was played, and not played again when the skipping stopped at the choice.
TEST_F(FinishTest, SkippingStopsAtAChoiceAndPlaysAFadeOnce) {
    Rewrite(
        1,
        R"([{"say": "One."}, {"say": "Two.", "SCREEN_EFFECT": 4, "VIB": 1}, {"say": "Well?", "SELECT_TYPE": 5900}, {}])",
        R"([{"say": "On", "INDEX": 4, "SELECT_CODE": 5900}])");
    Play(1, {.ENDING_LIST = {kOdilesEnding}});
    Tap("UITalkBox.OnTouchSkip");
    Wait(3);
    EXPECT_TRUE(Sees("Well?"));
    EXPECT_TRUE(CanTap(kOption));
    EXPECT_EQ(Platform().GetDevice().vibrations, 1);
}

// Here the fade is on the very line that asks the choice. Skipping must cut the fade short without
// losing the choice, so it is checked with no wait in between.
TEST_F(FinishTest, SkippingDuringAFadeStillPlaysItsLine) {
    Rewrite(1, R"([{"say": "Well?", "SCREEN_EFFECT": 99, "SELECT_TYPE": 5900}, {"say": "Two."}])",
            R"([{"say": "On", "INDEX": 2, "SELECT_CODE": 5900}])");
    Play(1, {.ENDING_LIST = {kOdilesEnding}});
    Tap("UITalkBox.OnTouchSkip");
    EXPECT_TRUE(IsShown("UIDistractor"));
}

TEST_F(FinishTest, AnInterstitialFollowsOnlyALaterEpisodeOfAPlayerWithAdvertisements) {
    constexpr int kLastWithoutAdvertisement = 5;
    Rewrite(kLastWithoutAdvertisement, R"([{"say": "One."}])");
    Rewrite(kLastWithoutAdvertisement + 1, R"([{"say": "One."}])");
    // Both episodes already count as read, so the replays below differ only in their number.
    Enter({.LAST_EPISODE_INDEX = kLastWithoutAdvertisement + 1});
    // One in five plays draws one, so 40 all but surely show whether any can.
    const auto interstitialsAfter = [this](int episode) {
        // The counter in the save keeps growing, so the difference is returned; otherwise the last
        // check would include the advertisements of the one before.
        const int before = Saved().AD.AD_COMPLETE_IS_COUNT;
        for (int play = 0; play < 40; ++play) {
            Story().SetIsReplay(true);
            Story().PrepareEpisode(episode);
            Story().StartEpisode();
            GameManager::Instance().Pop<UIEntryEffect>();
            ReadToEnd();
        }
        return Saved().AD.AD_COMPLETE_IS_COUNT - before;
    };
    EXPECT_EQ(interstitialsAfter(kLastWithoutAdvertisement), 0);
    // Only this check depends on luck: at one in five, all 40 plays miss with a chance of 0.8 to
    // the 40th power, about 0.00013.
    EXPECT_GT(interstitialsAfter(kLastWithoutAdvertisement + 1), 0);
    // The same episode that has just shown advertisements must show none once the player owns this
    // item.
    DataManager::Instance().AddItem(Constants::kITEM_REMOVE_AD, 1);
    EXPECT_EQ(interstitialsAfter(kLastWithoutAdvertisement + 1), 0);
}

TEST_F(FinishTest, SkippingPastARewardDoesNotUseItUp) {
    Rewrite(1, R"([{"say": "One."}, {"say": "Here.", "REWARD": 2005}])");
    Play(1, {.ENDING_LIST = {kOdilesEnding}});
    Tap("UITalkBox.OnTouchSkip");
    // The skip alone finishes the episode, yet the gift it passed over is not listed as received.
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, 1);
    EXPECT_THAT(Saved().RND_BOX_LIST, IsEmpty());
}

// A patrol has a script row of its own, 42, but fills slot 13 of the main story: the slot becomes
// the last episode and the row goes into ENDING_LIST.
TEST_F(FinishTest, APatrolAddsItsAppealAndItsReplayRecordsNothing) {
    constexpr int kPatrolSlot = 13;
    constexpr int kPosysPatrol = 42;
    Rewrite(kPosysPatrol, kLineWithGift);
    Enter({.LAST_EPISODE_INDEX = kPatrolSlot - 1});
    StartFor(CHAR_102, kEPISODE_TYPE::Patrol);
    ReadToEnd();
    Story().SetIsReplay(true);
    StartFor(CHAR_102, kEPISODE_TYPE::Patrol);
    ReadToEnd();

    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, kPatrolSlot);
    EXPECT_THAT(Saved().ENDING_LIST, ElementsAre(kPosysPatrol));
    // Two readings, one reward: a replay that recorded anything would give 20 here and a second
    // gift below.
    EXPECT_EQ(SavedCount(CHAR_102), 10);
    EXPECT_EQ(SavedCount(kGift), 1);
}

TEST_F(FinishTest, MemoriesTalesAndCardStoriesGrantTheirItems) {
    Rewrite(61, kLineWithGift);
    Rewrite("dlc_turnip_lanterns", kLineWithGift);
    Rewrite("card_stocktaking", kLineWithGift);
    Enter({.LAST_EPISODE_INDEX = 5});
    StartFor(CHAR_101, kEPISODE_TYPE::Memory_01);
    ReadToEnd();
    EXPECT_EQ(SavedCount(kGift), 1);

    // A tale is recorded in the save by its title number, 8501, rather than by a row of the
    // catalogue.
    Story().StartDLC(
        {.STRING_TITLE = 8501, .DIRECTION_FILE = "dlc_turnip_lanterns", .SCRIPT_FILE = "dlc_turnip_lanterns"});
    ReadToEnd();
    EXPECT_EQ(SavedCount(kGift), 2);
    EXPECT_THAT(Saved().DLC, ElementsAre(8501));

    // Only its first reading pays rubies.
    DataManager::Instance().AddCard(4101);
    // The count goes from 2 to 3 and then 4, so each reading grants the gift. The rubies stay at
    // 50, which also shows that the memory and the tale paid none.
    for (const int gifts : {3, 4}) {
        Story().StartCard({.INDEX = 41011, .STORY_NAME = "card_stocktaking", .SCRIPT_NAME = "card_stocktaking"});
        ReadToEnd();
        EXPECT_EQ(SavedCount(kGift), gifts);
        EXPECT_EQ(SavedCount(kRuby), 50);
    }
    // None of these side stories may move the main story on.
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, 5);
}

TEST_F(FinishTest, AKeepersEndingOpensAtItsAffectionAndStartsANewRound) {
    Enter({.LAST_EPISODE_INDEX = kLastEpisode, .GIFTS = {{CHAR_101, {kGift}}}});
    for (const int keeper : {CHAR_101, CHAR_102, CHAR_103}) {
        const int needed =
            Story().GetDirectionSeqData(Story().GetEndingIndex(keeper, kEPISODE_TYPE::Ending))->ENDING_VALUE;
        // CHAR_103 gets one point less than its ending needs, the other two exactly enough, so the
        // threshold is tried from both sides.
        DataManager::Instance().AddItem(keeper, keeper == CHAR_103 ? needed - 1 : needed);
    }
    StartNext();
    EXPECT_FALSE(CanTap("UIEndingSelector.OnBtnZD"));
    Tap("UIEndingSelector.OnBtnZC");
    // The first tap starts nothing, even though another button was tapped before it; it takes a
    // second tap on the same button to start the ending.
    Tap("UIEndingSelector.OnBtnZA");
    EXPECT_FALSE(Story().IsPlay());
    Tap("UIEndingSelector.OnBtnZA");

    ReadToEnd();
    const GAME_DATA save = Saved();
    EXPECT_THAT(save.ENDING_LIST, ElementsAre(kOdilesEnding));
    EXPECT_EQ(save.ROUND_OF_EPISODE, 1);
    EXPECT_EQ(save.LAST_EPISODE_INDEX, 0);
    // The gifts put into the save at the start are cleared together with the episode count when
    // the new round begins.
    EXPECT_THAT(save.GIFTS, IsEmpty());

    // Neither going back nor the arrow key may leave the closing screen; its button must still be
    // there to tap afterwards.
    Back();
    Wait(2);
    Back();
    Press(Key::Right);
    EXPECT_FALSE(CanTap("UIFinishedEnding.OnBtnTrueEnding"));
    Tap("UIFinishedEnding.OnBtnInit");
    WaitFor("UITitle");
    // The ending has already counted the round, so starting over must not count it again.
    EXPECT_EQ(Saved().ROUND_OF_EPISODE, 1);
}

TEST_F(FinishTest, TheThirdKeepersEndingOpensTheTrueOneWhichEndsInTheLobby) {
    // Endings 35 and 36 are already in the save, so reading the one of CHAR_101 completes the
    // three.
    Enter({.ENDING_LIST = {35, 36}, .LAST_EPISODE_INDEX = kLastEpisode});
    StartFor(CHAR_101, kEPISODE_TYPE::Ending);
    ReadToEnd();
    Tap("UIFinishedEnding.OnBtnBack");
    Tap("UIFinishedEnding.OnBtnTrueEnding");
    ReadToEnd();
    // The true ending takes two stories. TRUE_ENDING is 1 between them, and the finish of the
    // second sets it back to 0 and marks the whole as complete.
    EXPECT_EQ(Saved().TRUE_ENDING, 1);

    StartNext();
    ReadToEnd();
    EXPECT_EQ(Saved().TRUE_ENDING, 0);
    EXPECT_EQ(Saved().COMPLETE_TRUE_ENDING, 1);
    EXPECT_TRUE(IsShown("UILobby"));
}

TEST_F(FinishTest, AStoryThatCannotBeLoadedLeavesThePlayerInTheLobby) {
    // Three ways to fail: episode 3 loses its story file, episode 4 only its English text, and 999
    // has no row in the catalogue. Each must return false and leave the lobby open.
    Remove("Scripts/03_a_clerical_error.json");
    Remove("Scripts/English/04_the_commissioner.json");
    Enter({.LAST_EPISODE_INDEX = 2});
    ExpectLog("03_a_clerical_error");
    ExpectLog("04_the_commissioner");
    ExpectLog("The catalogue has no");
    Story().SetSpinOffCharCode(7);
    for (const int index : {3, 4, 999}) {
        Story().PrepareEpisode(index);
        EXPECT_FALSE(Story().StartEpisode());
        EXPECT_FALSE(Story().IsPlay());
        EXPECT_TRUE(IsShown("UILobby"));
    }
}

TEST_F(FinishTest, BrokenLinesArePassedOverAndAJumpToNowhereFinishes) {
    UseLanguage("ChineseSimplified");
    Rewrite(kPlainEpisode,
            R"([{"say": "In English.", "SELECT_TYPE": 5999, "SELECT_CRITICAL_TYPE": 77, "SCREEN_EFFECT": 5},
                {"say": "Nobody.", "CHA_CODE": 900, "STANDING_EFFECT": 9, "BG": "nowhere", "ANI_EFFECT": "nothing"},
                {"SELECT_TYPE": 5900}, {"say": "Never."}])",
            R"([{"say": "Jump", "INDEX": 50, "SELECT_CODE": 5900}])");
    for (const char* complaint :
         {"choice 5999", "check 77", "screen effect 5", "Cha_900", "nowhere", "nothing", "line 50"})
        ExpectLog(complaint);
    Play(kPlainEpisode);
    ReadToText("In English.");
    ReadTo("UIDistractor");
    Tap(kOption, "Jump");
    // The jump finishes the episode at once, so it is already saved before anything more is read.
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, kPlainEpisode);
    ReadToEnd();
}

// Item 5900 in the save marks the choice as bought. "Again" has INDEX 1, which counted from one is
// the line that asks the choice, so following it would go round without end; the story has to log
// this and finish.
TEST_F(FinishTest, ABoughtChoiceThatLeadsBackToItselfEndsTheStory) {
    Rewrite(
        kPlainEpisode, R"([{"say": "Round.", "SELECT_TYPE": 5900}])",
        R"([{"say": "Leave", "INDEX": 0, "SELECT_CODE": 5900}, {"say": "Again", "INDEX": 1, "SELECT_CODE": 5900}])");
    ExpectLog("cannot go on");
    Play(kPlainEpisode, {.ITEMS = {{5900, 1}}});
    ReadToEnd();
}

} // namespace
} // namespace Testing
