/*
 * Plays the hallway's quests through real taps: starting one, waiting for it, hurrying it,
 * swapping it and collecting the reward. EnterHallway plants rubies and a quest in a save and goes
 * in by the lobby button that fits that quest. From then on the tests move the clock and compare
 * what the screen says with what was saved. The quest's EDDT ties them together: it is the time at
 * which the work ends, and 0 while none is under way.
 */
#include "LobbyTest.h"
#include "engine/widgets/Grid.h"
#include "player/GameTime.h"
#include "player/TableManager.h"
#include "support/StandInSdk.h"

namespace {

// Planting this index fixes which quest is on offer. With an empty quest the game picks one
// itself.
constexpr int kStair = 501;

class HallwayTest : public LobbyTest {
protected:
    // The lobby offers one button while no quest runs and another once one does, so the planted
    // EDDT decides which to tap.
    void EnterHallway(int rubies, UserQuestData quest) {
        EnterLobby({.ITEMS = {{kRuby, rubies}}, .QUEST = quest});
        Tap(quest.EDDT == 0 ? "UILobby.OnTouchQuest" : "UIQuestProgress.OnTouch");
    }
    bool HasBadge() { return Part<UILobby>("Buttons/Quest/QuestMarks/Badge").IsActiveSelf(); }
    // Counts whole labels, so 2 means that the lobby's timer and the hallway's have both run out.
    long Finished() { return std::ranges::count(Look().labels, "Finished!"); }
};

TEST_F(HallwayTest, AQuestRunsOnThroughTimeAwayAndARestart) {
    EnterHallway(0, {});
    Tap("UIHallWay.OnTouchConfirm", "Start");
    EXPECT_TRUE(Sees("00:30:00"));
    const UserQuestData started = Saved().QUEST;
    EXPECT_NE(started.INDEX, 0);
    Back();

    // Ten of the thirty minutes pass outside the window; one frame is then enough for the label to
    // catch up.
    Away(600);
    RunFrames(1);
    EXPECT_TRUE(Sees("00:20:00"));
    Restart();
    ReturnToLobby();
    EXPECT_EQ(Saved().QUEST.EDDT, started.EDDT);
    EXPECT_FALSE(HasBadge());
    // With the 600 seconds from before this makes 1800, the full half hour, so the quest is over
    // on return.
    Away(1200);
    Wait(1.1);
    EXPECT_TRUE(HasBadge());

    const std::vector<ITEM_DATA> before = Saved().ITEMS;
    Tap("UIQuestProgress.OnTouch", "Finished!");
    Tap("UIHallWay.OnTouchConfirm");
    EXPECT_TRUE(IsShown("UIHallwayReward"));
    EXPECT_NE(Saved().ITEMS, before);
    EXPECT_EQ(Saved().QUEST.EDDT, 0);
    ExpectTopBarAsSaved();
    Tap("UIHallwayReward.OnTouchConfirm");
    Back();
    EXPECT_FALSE(HasBadge());
    EXPECT_TRUE(CanTap("UILobby.OnTouchQuest"));
}

// The minute runs out while the question about rubies is still open. Confirming it then must take
// nothing, so all 55 remain.
TEST_F(HallwayTest, AQuestThatEndsUnderTheQuestionIsNotCharged) {
    EnterHallway(55, {.INDEX = kStair, .EDDT = Now() + GameTime::kMinute});
    Tap("UIHallWay.OnTouchUseRuby");
    Wait(60);
    EXPECT_EQ(Finished(), 2) << "the hub's timer and the hallway's";
    Confirm();
    ExpectRubies(55);
    EXPECT_FALSE(CanTap("UIHallWay.OnTouchUseRuby"));
    EXPECT_TRUE(CanTap("UIHallWay.OnTouchConfirm", "OK"));
}

// Each hurry costs 20 rubies and does half of the work: 43 falls to 23 with the gauge at 0.5, then
// to 3 with the quest finished.
TEST_F(HallwayTest, RubiesHurryTheWorkWhileTheyLast) {
    EnterHallway(43, {.INDEX = kStair});
    Tap("UIHallWay.OnTouchConfirm");
    EXPECT_FALSE(CanTap("UIHallWay.OnTouchShowAd"));
    const Sprite* gauge = Part<UIHallWay>("Timer").Children().front()->Find("Gauge")->GetComponent<Sprite>();
    Tap("UIHallWay.OnTouchUseRuby");
    Confirm();
    ExpectRubies(23);
    // The gauge glides to its new value: it is halfway there after half a second and rests at 0.5
    // by the second check.
    Wait(0.5);
    EXPECT_NEAR(gauge->FillAmount(), 0.25, 0.03);
    Wait(1);
    EXPECT_NEAR(gauge->FillAmount(), 0.5, 0.01);

    Tap("UIHallWay.OnTouchUseRuby");
    Confirm();
    ExpectRubies(3);
    EXPECT_EQ(Finished(), 2);

    Tap("UIHallWay.OnTouchConfirm");
    Tap("UIHallwayReward.OnTouchConfirm");
    // Empties the whole bag, reward included, so that the next hurry is refused and the time stays
    // at thirty minutes.
    DataManager::Instance().UserData().ITEMS.clear();
    Tap("UIHallWay.OnTouchConfirm", "Start");
    Tap("UIHallWay.OnTouchUseRuby");
    Confirm();
    EXPECT_TRUE(Sees("enough rubies"));
    EXPECT_TRUE(Sees("00:30:00"));
}

// A change costs 10 rubies, from 25 to 15, or a video. After a video the button counts down five
// minutes, and a tap during that time shows no second one.
TEST_F(HallwayTest, ThePlaceChangesForRubiesOrOnceInAWhileForAVideo) {
    EnterHallway(25, {.INDEX = kStair});
    const Testing::StandInSdk& sdk = Testing::StandInSdk::Install();
    Tap("UIHallWay.OnTouchChangeQuest");
    Tap("UIHallwayChange.OnBtnChangeQuestWithRuby");
    const int second = Saved().QUEST.INDEX;
    EXPECT_NE(second, kStair);
    EXPECT_TRUE(Sees(BundleText(second)));
    ExpectRubies(15);

    Tap("UIHallWay.OnTouchChangeQuest");
    Tap("UIHallwayChange.OnBtnChangeQuestWithAd");
    WaitForClose("UIHallwayChange");
    EXPECT_NE(Saved().QUEST.INDEX, second);
    ExpectRubies(15);

    Tap("UIHallWay.OnTouchChangeQuest");
    Tap("UIHallwayChange.OnBtnChangeQuestWithAd", "05 : 00");
    EXPECT_EQ(sdk.videosShown, 1);
    Away(300);
    Tap("UIHallwayChange.OnBtnChangeQuestWithAd", "Watch a video");
    EXPECT_EQ(sdk.videosShown, 2);
}

TEST_F(HallwayTest, TheHiddenVideoButtonHurriesOnceInAWhile) {
    EnterHallway(0, {.INDEX = kStair});
    const Testing::StandInSdk& sdk = Testing::StandInSdk::Install();
    Tap("UIHallWay.OnTouchConfirm");
    const std::int64_t end = Saved().QUEST.EDDT;
    // The button is hidden by default, so each round brings it back and has the grid lay it out
    // before tapping. Only the first tap shows a video and shortens the quest.
    for (int taps = 0; taps < 2; ++taps) {
        Part<UIHallWay>("Buttons/Video").SetActive(true);
        Part<UIHallWay>("Buttons").GetComponent<Grid>()->Reposition();
        Tap("UIHallWay.OnTouchShowAd");
        Settle();
    }
    EXPECT_EQ(sdk.videosShown, 1);
    const int seconds = TableManager::Instance().GetValue(Constants::kIVALUE_QUEST_REDUCTION_SEC_FOR_AD);
    EXPECT_EQ(Saved().QUEST.EDDT, end - seconds * GameTime::kSecond);
}

TEST_F(HallwayTest, APlaceThatTheTablesHaveLostEndsWithoutAReward) {
    // Announced before entering, since the entry itself may already log the lost index.
    ExpectLog("599");
    // An end time of 1 is long past, so the quest counts as finished and can be confirmed at once.
    EnterHallway(7, {.INDEX = 599, .EDDT = 1});
    const std::vector<ITEM_DATA> before = Saved().ITEMS;
    Tap("UIHallWay.OnTouchConfirm");
    EXPECT_FALSE(IsShown("UIHallwayReward"));
    EXPECT_EQ(Saved().ITEMS, before);
    EXPECT_TRUE(CanTap("UIHallWay.OnTouchConfirm", "Start"));
}

} // namespace
