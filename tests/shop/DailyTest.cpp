/*
 * Follows a player through several days of attendance wages and of the daily reward ordered from
 * an event. ArriveForTheFirstWage prepares a save that brings the attendance popup up in the
 * lobby, and ComeBackTomorrow repeats the arrival one day later. Taking the wage leads on to the
 * events, which must be closed before the lobby can be tapped. Payments are read as ruby totals
 * from the save.
 */
#include "framework/Screen.h"
#include "framework/storage/PreferenceManager.h"
#include "player/TableManager.h"
#include "support/StandInSdk.h"
#include "support/WholeGameTest.h"

namespace {

using namespace Constants;
using Testing::StandInSdk;

constexpr std::string_view kTakePlain = "UIAttendancePopup.OnTouchBtn";
constexpr std::string_view kTakeByVideo = "UIAttendancePopup.OnTouchBtnAd";
constexpr double kDaySeconds = 24 * 60 * 60;

class DailyTest : public Testing::WholeGameTest {
protected:
    // The save starts with five videos counted, so that the 0 expected after the first wage shows
    // a real reset.
    void ArriveForTheFirstWage() {
        Open();
        PreferenceManager::SaveInt(kLOCAL_DATA::Tutorial, 1);
        Testing::PrepareSave(Store(), {.LAST_EPISODE_INDEX = 1, .LIMITED_AD_VIEW = 5});
        ReturnToLobby();
    }
    // The clock moves while the game is shut, so the new day is discovered on arrival.
    void ComeBackTomorrow() {
        Quit();
        Platform().GetClock().Advance(kDaySeconds);
        ReturnToLobby();
    }
    void CloseEvents() {
        while (IsShown("UIEventPopup"))
            Tap("UIEventPopup.OnEscapeEvent");
    }
    int Rubies() { return SavedCount(kITEM_RUBY); }
};

// The expected totals are 300 for the first day, 50 more for the second, and 100 more for the
// third when taken by video.
TEST_F(DailyTest, AttendancePaysOnceADayAndLeadsToTheEvents) {
    ArriveForTheFirstWage();
    Wait(1);
    Shot("attendance");
    Tap(kTakePlain);
    EXPECT_EQ(Rubies(), 300);
    EXPECT_EQ(Saved().LIMITED_AD_VIEW, 0);
    EXPECT_TRUE(IsShown("UIEventPopup"));

    Quit();
    // A return on the same day must not offer the wage again.
    ReturnToLobby();
    EXPECT_FALSE(IsShown("UIAttendancePopup"));

    ComeBackTomorrow();
    Tap(kTakePlain);
    EXPECT_EQ(Rubies(), 350);

    ComeBackTomorrow();
    StandInSdk& sdk = StandInSdk::Install(StandInSdk::Video::IsCancelled);
    // A cancelled video pays nothing and leaves the wage open, which is why the same button can be
    // tapped again below.
    Tap(kTakeByVideo);
    EXPECT_EQ(Rubies(), 350);
    sdk.video = StandInSdk::Video::Rewards;
    Tap(kTakeByVideo);
    EXPECT_EQ(Rubies(), 450);
}

TEST_F(DailyTest, ALateVideoDoesNotPayTheDayAgain) {
    ArriveForTheFirstWage();
    StandInSdk& sdk = StandInSdk::Install(StandInSdk::Video::Waits);
    Tap(kTakeByVideo);
    // The first video is still waiting, so this tap must not start another. The plain wage is then
    // taken, and the late reward has to leave the 300 unchanged.
    Tap(kTakeByVideo);
    EXPECT_EQ(sdk.videosShown, 1);
    Tap(kTakePlain);
    sdk.Reward();
    RunFrames(2);
    EXPECT_EQ(Rubies(), 300);
}

TEST_F(DailyTest, TheMorningPostIsOrderedOnceAndThenComesEveryDay) {
    UseLanguage("ChineseSimplified");
    ArriveForTheFirstWage();
    Wait(1);
    Shot("zh_attendance");
    Tap(kTakePlain);
    Tap("UIEventPopup.OnTouch");
    // The first tap places the order. The second is refused with a message, and the saved count
    // stays at 1.
    Tap("UIEventPopup.OnTouch");
    EXPECT_TRUE(Sees("你已经拥有了"));
    EXPECT_EQ(SavedCount(5201), 1);

    UseLanguage("English");
    // Day 1 shows 30 days left and ends at 380 rubies, day 2 shows 29 and ends at 460: each day
    // adds a wage of 50 and a reward of 30.
    for (const int day : {1, 2}) {
        ComeBackTomorrow();
        Tap(kTakePlain);
        CloseEvents();
        Tap("UILobby.OnTouchDailyReward");
        Wait(0.2);
        Shot("daily_reward");
        EXPECT_TRUE(Sees(Format("Days left: {0}", 31 - day)));
        Tap("UIDailyRewardPopup.OnTouch");
        Shot("daily_reward_taken");
        // The button can still be tapped once the reward is taken, but the total below shows that
        // it pays nothing more.
        Tap("UIDailyRewardPopup.OnTouch", "Taken for today");
        EXPECT_EQ(Rubies(), 300 + day * (50 + 30));
        Tap("UIDailyRewardPopup.OnEscapeEvent");
        EXPECT_FALSE(IsShown("UIDailyRewardPopup"));
    }
}

TEST_F(DailyTest, WithoutItsEventTheDailyRewardStillPays) {
    ArriveForTheFirstWage();
    Tap(kTakePlain);
    Tap("UIEventPopup.OnTouch");
    ComeBackTomorrow();
    Tap(kTakePlain);
    CloseEvents();
    // The events are emptied after their popups are closed and just before the reward opens. It
    // logs the loss but still pays its 30.
    Edit(TableManager::Instance().GetEventDatas()).clear();
    ExpectLog("No event offers the daily reward");
    Tap("UILobby.OnTouchDailyReward");
    Tap("UIDailyRewardPopup.OnTouch");
    EXPECT_EQ(Rubies(), 300 + 50 + 30);
}

TEST_F(DailyTest, WithoutItsRowTheDailyRewardDoesNotOpen) {
    Start(); // Neither tables nor their texts are loaded yet.
    AllowLog("There is no bundle text");
    ExpectLog("no daily-reward row");
    GameManager::Instance().Push<UIDailyRewardPopup>();
    EXPECT_FALSE(IsShown("UIDailyRewardPopup"));
}

} // namespace
