#include "engine/runtime/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "player/DataManager.h"
#include "sdk/RewardPause.h"
#include "sdk/panels/ToastMgr.h"
#include "support/GameTest.h"
#include "support/StandInSdk.h"

namespace {

using testing::ElementsAre;
using Testing::StandInSdk;
using ZovSDK::AdParams;

class RewardVideoTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Start();
        m_Sdk = &StandInSdk::Install(StandInSdk::Video::Waits);
    }

    // Keeps the pointer, not a copy of the text, so it is meant for string literals.
    Action Note(const char* what) {
        return [this, what] { m_Heard.emplace_back(what); };
    }
    void Request() {
        ZovSDKManager::Instance().ShowReward(Note("success"), Note("fail"),
                                             {Note("shown"), Note("show failed"), Note("clicked"), Note("closed")});
    }
    static bool IsPaused() { return Time::Scale() == 0; }
    int RewardCount() { return Store().GetInt("IvroPlayRewardCount"); }

    StandInSdk* m_Sdk = nullptr;
    std::vector<std::string> m_Heard;
};

TEST_F(RewardVideoTest, EveryWayOutGivesTheGameItsTimeBack) {
    struct Way {
        const char* name;
        Action leave;
        std::vector<std::string> heard;
    };
    // Whatever the outcome, time has to run again, even where the game is told nothing. An unknown
    // answer is neither a success nor a failure, and a failed banner ends the pause without being
    // passed on as a failed video.
    const Way ways[] = {
        {"reward", [&] { m_Sdk->Answer("1"); }, {"success"}},
        {"no reward", [&] { m_Sdk->Answer("0"); }, {"fail"}},
        {"an unknown answer", [&] { m_Sdk->Answer("?"); }, {}},
        {"close", [&] { m_Sdk->Report(AdParams::AD_CLOSE); }, {"closed"}},
        {"failure", [&] { m_Sdk->Report(AdParams::AD_SHOW_FAILED); }, {"show failed"}},
        {"another kind's failure", [&] { m_Sdk->Report(AdParams::AD_SHOW_FAILED, AdParams::AD_TYPE_BANNER); }, {}},
        {"focus", [&] { Away(5); }, {}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Request();
        // A click must not end the pause. What it adds to the list is cleared below, so that only
        // the way out is compared.
        m_Sdk->Report(AdParams::AD_CLICK);
        Wait(2);
        ASSERT_TRUE(IsPaused());
        m_Heard.clear();

        way.leave();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(m_Heard, way.heard);
    }
}

TEST_F(RewardVideoTest, TheWatchdogWaitsLongerForAVideoThatHasStarted) {
    ExpectLog("watchdog fired, elapsed=90.0s adShowSuccess=false");
    ExpectLog("watchdog fired, elapsed=900.0s adShowSuccess=true");
    // The limit is 90 seconds, or 900 once the video has reported that it is showing. The last
    // round goes back to 90 to show that this report does not carry over to the next request. Each
    // round looks half a second before and after its limit.
    for (const double limit : {90, 900, 90}) {
        Request();
        if (limit == 900)
            m_Sdk->Report(AdParams::AD_SHOW_SUCCESS);
        Wait(limit - 0.5);
        EXPECT_TRUE(IsPaused()) << limit;
        Wait(1);
        EXPECT_FALSE(IsPaused()) << limit;
    }
    // The watchdog gives the time back but calls neither fail nor closed.
    EXPECT_THAT(m_Heard, ElementsAre("shown"));
}

TEST_F(RewardVideoTest, APauseThatNoVideoExplainsEndsAfterHalfASecond) {
    Wait(3);
    Time::SetScale(0);
    // Looks at 0.4 and at 0.6 seconds, on either side of the limit.
    Wait(0.4);
    EXPECT_TRUE(IsPaused());
    Wait(0.2);
    EXPECT_FALSE(IsPaused());
}

TEST_F(RewardVideoTest, ComingBackEndsAPauseThatNoVideoHolds) {
    // A phone may resume an application and give it the focus apart.
    using ZovSDK::RewardPause;
    // The two messages have opposite meanings: true means leaving for the pause message and coming
    // back for the focus message, hence the negation.
    const auto resume = [](RewardPause& pause, bool isBack) { pause.OnApplicationPause(!isBack); };
    const auto focus = [](RewardPause& pause, bool isBack) { pause.OnApplicationFocus(isBack); };
    const struct {
        const char* name;
        bool isVideoShowing;
        std::function<void(RewardPause&, bool)> comeBack;
        bool isPausedAfter;
    } cases[] = {
        {"resumed with nothing showing", false, resume, false},
        {"resumed while a video shows", true, resume, true},
        {"focus back while a video shows", true, focus, false},
    };
    for (const auto& test : cases) {
        RewardPause pause;
        // Begin stops the time on behalf of a video; setting the scale directly gives a pause with
        // no video behind it.
        if (test.isVideoShowing)
            pause.Begin();
        else
            Time::SetScale(0);
        test.comeBack(pause, false);
        ASSERT_TRUE(IsPaused()) << test.name << ": going away ends nothing";
        test.comeBack(pause, true);
        EXPECT_EQ(IsPaused(), test.isPausedAfter) << test.name;
        // The focus or resume may leave the time stopped, and the next case must start with it
        // running.
        Time::SetScale(1);
    }
}

TEST_F(RewardVideoTest, ALateAnswerPaysAndARepeatedOneDoesNot) {
    Request();
    m_Sdk->Report(AdParams::AD_CLOSE);
    Wait(30);
    // Closing the video does not give up the reward. The first "1" pays even 30 seconds later, and
    // the answers after it find the request settled.
    for (const char* code : {"1", "1", "0"})
        m_Sdk->Answer(code);
    EXPECT_THAT(m_Heard, ElementsAre("closed", "success"));
    EXPECT_EQ(RewardCount(), 1);

    Request();
    // The restart follows directly on the reward, so the new count must already be in the store by
    // then.
    m_Sdk->Reward();
    Restart();
    EXPECT_EQ(RewardCount(), 2);
}

TEST_F(RewardVideoTest, WithoutAVideoItFailsAndNeverPauses) {
    // The failure may want to show a toast; a toast manager without its panel must not keep the
    // callbacks from being called.
    App().GetScene().CreateObject("A toast without a panel").AddComponent<ZovSDK::ToastMgr>();
    m_Sdk->video = StandInSdk::Video::IsNotReady;
    Request();
    EXPECT_FALSE(IsPaused());
    RunFrames(2);
    EXPECT_THAT(m_Heard, ElementsAre("show failed", "fail"));
    EXPECT_EQ(m_Sdk->videosShown, 0);
}

TEST_F(RewardVideoTest, WhoOwnsRemoveAdsIsPaidWithoutAVideoOrACount) {
    // Owning this item replaces the video: success is called within the request itself, with no
    // frame in between.
    DataManager::Instance().AddItem(Constants::kITEM_REMOVE_AD, 1);
    Request();
    EXPECT_THAT(m_Heard, ElementsAre("success"));
    EXPECT_EQ(m_Sdk->videosShown, 0);
    EXPECT_EQ(RewardCount(), 0);
}

TEST_F(RewardVideoTest, AHiddenVideoPaysOnceAndNeitherPausesNorCounts) {
    ZovSDKManager::Instance().ShowHidenVideo(Note("success"), Note("fail"));
    EXPECT_FALSE(IsPaused());
    m_Sdk->Answer("1");
    // The second answer belongs to a request that is already settled and must not pay again.
    m_Sdk->Answer("1");
    EXPECT_THAT(m_Heard, ElementsAre("success"));
    EXPECT_EQ(RewardCount(), 0);
}

} // namespace
