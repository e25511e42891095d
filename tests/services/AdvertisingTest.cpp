#include "ServicesTest.h"

#include "framework/core/GameEvents.h"
#include "sdk/panels/ToastMgr.h"
#include "services/ads/AppLovinManager.h"
#include "services/ads/TapjoyManager.h"
#include "support/StandInSdk.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::StandInSdk;
using kSTATE = AppLovinManager::kSTATE;

class AdvertisingTest : public ServicesTest {
protected:
    void Watch() {
        // Starting empty lets the loop over several videos count the answers of one video at a
        // time.
        m_Answers.clear();
        AppLovinManager::Instance().ShowRewardedVideo([this](kSTATE state) { m_Answers.push_back(state); });
    }

    std::vector<kSTATE> m_Answers;
};

TEST_F(AdvertisingTest, EveryVideoIsAnsweredAtOnceAndOnlyOnce) {
    App().GetScene().CreateObject("Toast").AddComponent<ZovSDK::ToastMgr>();
    using enum StandInSdk::Video;
    for (const auto video : {Rewards, IsCancelled, FailsToShow, IsNotReady}) {
        SCOPED_TRACE(static_cast<int>(video));
        StandInSdk::Install(video);
        Watch();
        EXPECT_THAT(m_Answers, ElementsAre(video == Rewards ? kSTATE::Rewarded : kSTATE::Cancel));
        // An answer that a timer or a late SDK report added would raise the count to 2 here.
        Wait(10);
        EXPECT_EQ(m_Answers.size(), 1U);
    }
}

TEST_F(AdvertisingTest, AVideoThatClosesInSilenceIsCancelledYetALateRewardStillComes) {
    StandInSdk& sdk = StandInSdk::Install(StandInSdk::Video::Waits);
    Watch();
    // A long wait alone gives no answer; only the close report starts the grace period. One second
    // after it the list is still empty, after the full period it holds Cancel, and the late "1"
    // then appends Rewarded.
    Wait(60);
    sdk.Report(ZovSDK::AdParams::AD_CLOSE);
    Wait(1);
    EXPECT_THAT(m_Answers, IsEmpty());
    Wait(AppLovinManager::kAnswerGraceSeconds);
    sdk.Answer("1");
    EXPECT_THAT(m_Answers, ElementsAre(kSTATE::Cancel, kSTATE::Rewarded));
}

TEST_F(AdvertisingTest, TheRemoveAdsItemOfASaveSwitchesVideosOff) {
    const StandInSdk& sdk = StandInSdk::Install(StandInSdk::Video::Waits);
    SignInAs({.ITEMS = {{Constants::kITEM_REMOVE_AD, 1}}});
    EXPECT_TRUE(AppLovinManager::Instance().AdsIgnore());
    Watch();
    EXPECT_THAT(m_Answers, ElementsAre(kSTATE::Rewarded));
    EXPECT_EQ(sdk.videosShown, 0);
}

TEST_F(AdvertisingTest, TheOfferwallEndsItsBusyStateAndPaysABalanceOnce) {
    SignInAs({});
    const int before = DataManager::Instance().Ruby();
    std::vector<bool> busy;
    const Subscription listener =
        GameEvents::Instance().OnServiceConnection.Subscribe([&](bool isBusy) { busy.push_back(isBusy); });

    NetworkManager::ShowTapjoy();
    EXPECT_THAT(busy, ElementsAre(true, false));

    // A balance of 0 pays nothing, the first 25 is paid and the repeated 25 is not, so the sum is
    // 25 and not 50.
    for (const int balance : {0, 25, 25})
        TapjoyManager::Instance().HandleGetCurrencyBalanceResponse("ruby", balance);
    EXPECT_EQ(DataManager::Instance().Ruby(), before + 25);
}

} // namespace
