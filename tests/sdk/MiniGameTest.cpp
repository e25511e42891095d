/*
 * Drives the mini-game advertisement control with loaders that show nothing and only count what
 * they are asked to do. A test feeds in a JSON configuration, plays the platform by calling
 * OnLoad, OnShow, OnClick or OnClose on a loader, and lets game time pass with Wait. It then looks
 * at the loads, shows and hides of the loader and at the lines in HeardAnswers. The control is a
 * singleton and keeps its rules and counters from one Configure to the next within a test, so the
 * order of the steps matters.
 */
#include "HeardAnswers.h"
#include "engine/runtime/Time.h"
#include "sdk/GameSetting.h"
#include "sdk/minigame/MggControl.h"
#include "sdk/minigame/MiniGameManager.h"
#include "sdk/server/MiniSDKConfig.h"
#include "support/GameTest.h"

namespace {

using namespace ZovSDK;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Kind = MggControl::InterstKind;
using ChannelType = GameSetting::ChannelType;

/// Notes what it is asked to do, and leaves the outcome to the test.
struct StandInLoader : MggAdInterface {
    void load(const std::string& adid) override { loads.push_back(adid); }
    void show() override { ++shows; }
    void show(const std::string& /*msg*/) override { ++shows; }
    void show(float /*posx*/, float /*posy*/) override { ++shows; }
    void hide() override { ++hides; }

    std::vector<std::string> loads;
    int shows = 0;
    int hides = 0;
};

struct StandInLoaders : MggManageAdInterface {
    // The loader is made at the first request for its kind. A std::map does not move its elements,
    // so the pointers given out stay valid as further kinds are added.
    MggAdInterface* MggAd(MggAdType type) override { return &loaders[type]; }

    std::map<MggAdType, StandInLoader> loaders;
};

class MiniGameTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Start();
        // The channel type and the expected log line come before Listen, because Listen asks the
        // manager for its channel.
        GameSetting::Instance().appChannelType = ChannelType::TiKTok;
        ExpectLog("This build has no class TiTokInterfaceMini");
        m_Heard.Listen();
        Control().setMggManageAdInterface(m_Loaders);
    }

    static MggControl& Control() { return MggControl::Instance(); }
    StandInLoader& Loader(MggAdType kind) { return m_Loaders->loaders[kind]; }
    /// With every kind that the tests use switched on.
    static void Configure(const std::string& sections) {
        // The sections close the object after a trailing comma, so they must hold at least one
        // JSON member.
        Control().analysisMggControlData(
            R"({"advertSwitch": true, "adSwitch": {"bannerSwitch": true, "videoSwitch": true,
            "intersSwitch": true, "nativeIntersSwitch": true, "nativeBannerSwitch": true, "floatSwitch": true}, )" +
            sections + "}");
    }
    /// Asks so many times, a second apart, and marks each request that was shown with an "x".
    std::string Pattern(MggAdType kind, int requests, void (MggControl::*request)(const std::string&)) {
        std::string pattern;
        for (int i = 0; i < requests; ++i) {
            // The count is compared before and after, so earlier shows of this loader do not
            // matter. The wait also follows the last request, which leaves the clock a second
            // further on when the pattern is returned.
            const int before = Loader(kind).shows;
            (Control().*request)("");
            pattern += Loader(kind).shows > before ? 'x' : '-';
            Wait(1);
        }
        return pattern;
    }

    std::shared_ptr<StandInLoaders> m_Loaders = std::make_shared<StandInLoaders>();
    HeardAnswers m_Heard;
};

TEST_F(MiniGameTest, WithoutAPlatformClassTheDefaultImplementationAnswers) {
    ZovSDKManager& sdk = ZovSDKManager::Instance();
    sdk.Login();
    EXPECT_EQ(sdk.getNewTime(), Engine::Time::UtcMilliseconds());

    MiniSDKConfig::Instance().gameId = 5;
    GameSetting::Instance().appChannelType = ChannelType::Honor;
    // Made after the game id and the channel type are set. Its answer arrives in m_Heard although
    // the callbacks were registered on the manager's channel.
    MiniGameManager honor;
    honor.getBlockedWords("Wren");
    EXPECT_EQ(honor.requestChannelValue(), 52068);
    EXPECT_THAT(m_Heard.Take(), ElementsAre("login", "words true false"));
}

TEST_F(MiniGameTest, WithoutALoaderFactoryNothingStartsOrShows) {
    // With the factory gone, each of these calls has to return without a loader to turn to, and
    // without reporting anything.
    Control().setMggManageAdInterface(nullptr);
    Configure(R"("adIncentiveVideoControl": {"enableSwitch": true})");
    EXPECT_FALSE(Control().getIntersFlag());
    Control().showInterst("");
    Control().showHiddenVideo("");
    Control().showBnner("top", "");
    Control().hideBnner();
    Control().hideFloatIcon();
    EXPECT_THAT(m_Heard.Take(), IsEmpty());
}

TEST_F(MiniGameTest, ABadConfigurationChangesNothingAndAPartialOneKeepsTheRest) {
    ExpectLog("Exception-analysisMggControlData:adSwitch: missing");
    ExpectLog("Exception-analysisMggControlData:adBannerControl.maxCloseNum");
    ExpectLog("Adall--------No");
    const std::string limit = R"("adBannerControl": {"maxCloseNum": 3})";
    // Two of these texts carry a valid banner limit but lack one of the two required switches. The
    // limit must still be 0 afterwards, so a configuration is taken as a whole or not at all.
    for (const std::string& text : {std::string(), std::string("null"), R"({"advertSwitch": true, )" + limit + "}",
                                    R"({"adSwitch": {"bannerSwitch": true}, )" + limit + "}"})
        Control().analysisMggControlData(text);
    Configure(R"("adBannerControl": {"maxCloseNum": "many"})");
    EXPECT_FALSE(Control().Rules().isAdSwitch);
    EXPECT_EQ(Control().Rules().banner.maxCloseNum, 0);
    EXPECT_THAT(m_Loaders->loaders, IsEmpty());

    // The second configuration names no banner id, so "a" stays and is loaded again, while the
    // interstitial changes from "b" to "c".
    Configure(limit + R"(, "advertIdMini": {"bannerAdvertId": "a", "intersAdvertId": "b"})");
    Configure(R"("advertIdMini": {"intersAdvertId": "c"})");
    EXPECT_EQ(Control().Rules().banner.maxCloseNum, 3);
    EXPECT_THAT(Loader(MggAdType::Banner).loads, ElementsAre("a", "a"));
    EXPECT_THAT(Loader(MggAdType::Interst).loads, ElementsAre("b", "c"));

    // Two loads of the banner were started, but after five seconds only one more is added: 2 + 1 =
    // 3.
    Wait(5.1);
    EXPECT_THAT(Loader(MggAdType::Banner).loads, SizeIs(3)) << "One retry, however often it was started";
}

TEST_F(MiniGameTest, ALoaderGoesThroughItsIdsUntilOneLoadsOrTenHaveFailed) {
    Configure(
        R"("adIncentiveVideoControl": {"enableSwitch": true}, "advertIdMini": {"incentiveVideoAdvertId": "a;b"})");
    // The text "a;b" is split into two ids whose order is not fixed, so the expectations below use
    // positions in this list instead of the letters.
    const AdIds ids = Control().Rules().incentiveVideoAdvertId;
    ASSERT_THAT(ids, testing::UnorderedElementsAre("a", "b"));
    StandInLoader& video = Loader(MggAdType::Reward);
    StandInLoader& hidden = Loader(MggAdType::HiddenVideo);

    video.OnLoad(true, "");
    // Each wait is a little longer than the five seconds before a retry. Twelve failures are
    // reported, but the loads stop at ten.
    for (int i = 0; i < 12; ++i) {
        hidden.OnLoad(false, "no fill");
        Wait(5.05);
    }
    EXPECT_TRUE(Control().getVideoFlag());
    EXPECT_FALSE(Control().getHiddenVideoFlag());
    ASSERT_THAT(hidden.loads, SizeIs(10));
    // The hidden video starts at the second id and wraps round to the first, while the reward
    // video starts at the first.
    EXPECT_EQ(hidden.loads[0], ids[1]);
    EXPECT_EQ(hidden.loads[1], ids[0]);

    // Closing clears the loaded state and asks for the next advertisement. For the hidden video
    // this also starts loading again after the ten failures, giving 11 loads.
    video.OnClose();
    hidden.OnClose();
    EXPECT_FALSE(Control().getVideoFlag());
    EXPECT_EQ(video.loads, ids);
    EXPECT_THAT(hidden.loads, SizeIs(11));
}

TEST_F(MiniGameTest, EachKindReportsWhereTheFacadeListens) {
    Configure(R"("advertIdMini": {"floatIconAdvertId": "id"})");
    Control().showFloatIcon(1, 2, "data");
    Loader(MggAdType::FloatIcon).OnShow(true, "");
    EXPECT_THAT(m_Heard.Take(), ElementsAre("icon 504 tiktok id 6 data"));

    int number = 0;
    // The position in this list is the numeric value of the kind. Names occur more than once
    // because several kinds report through the same callback.
    for (const std::string callback : {"splash", "banner", "inters", "video", "video", "native", "icon", "lucency",
                                       "banner", "inters", "splash", "inters"}) {
        const auto kind = static_cast<MggAdType>(number++);
        Loader(kind).Init(kind);
        Loader(kind).OnClick();
        EXPECT_THAT(m_Heard.Take(), ElementsAre(testing::StartsWith(callback + " 506"))) << number - 1;
    }
}

TEST_F(MiniGameTest, AnInterstitialsKindIsDrawnByWeight) {
    // A negative weight counts as nothing, which leaves 3 against 1: the splash should win a
    // quarter of 2000 draws, about 500. The spread of such a count is near 19, so a margin of 100
    // does not fail by chance. All other draws must be native.
    Configure(
        R"("adCombineControl": {"enableSwitch": true, "intersRatio": -4, "nativeIntersRatio": 3, "splashAdvertRatio": 1})");
    std::map<Kind, int> wins;
    for (int i = 0; i < 2000; ++i)
        ++wins[Control().getInterstControl()];
    EXPECT_NEAR(wins[Kind::splashAdvert], 500, 100);
    EXPECT_EQ(wins[Kind::nativeInters], 2000 - wins[Kind::splashAdvert]);

    Configure(R"("adCombineControl": {"enableSwitch": true, "nativeIntersRatio": 1})");
    Loader(MggAdType::NativeInterst).OnLoad(true, "");
    EXPECT_TRUE(Control().getIntersFlag());
    EXPECT_EQ(Pattern(MggAdType::NativeInterst, 1, &MggControl::showInterst), "x");

    // Without weights, or with weights but no enableSwitch, there is no draw and the plain
    // interstitial is chosen.
    for (const std::string weights : {R"({"enableSwitch": true})", R"({"nativeIntersRatio": 1})"}) {
        Configure(R"("adCombineControl": )" + weights);
        EXPECT_EQ(Control().getInterstControl(), Kind::inters);
    }
}

TEST_F(MiniGameTest, InterstitialsKeepToTheirStartTurnRestAndDelay) {
    // The first request is used up by startNum. Of those after it each second one is shown, which
    // makes the third and the fifth.
    Configure(R"("adIntersControl": {"startNum": 1, "intervalNum": 2})");
    EXPECT_EQ(Pattern(MggAdType::Interst, 6, &MggControl::showInterst), "--x-x-");
    Configure(R"("adIntersControl": {"intervalTime": 5})");
    // The last show was at the fifth request above, now 2.5 seconds ago. The requests therefore
    // fall 2.5, 3.5, 4.5 and 5.5 seconds after it, and the fourth is the first beyond the rest of
    // 5. The half second keeps them off the exact limit.
    Wait(0.5);
    EXPECT_EQ(Pattern(MggAdType::Interst, 5, &MggControl::showInterst), "---x-");

    // The empty section clears the rest of 5 seconds; otherwise this request would come too early.
    // The delay is in milliseconds, and an end that lies before the start still gives one show,
    // after 1.5 seconds.
    Configure(
        R"("adIntersControl": {}, "adCombineDelayed": {"delayedSwitch": true, "ejectionTime": 1500, "ejectionEndTime": 900})");
    Loader(MggAdType::Interst).shows = 0;
    Control().showInterst("");
    Wait(1.4);
    EXPECT_EQ(Loader(MggAdType::Interst).shows, 0);
    Wait(0.2);
    EXPECT_EQ(Loader(MggAdType::Interst).shows, 1);
    Wait(5);
    EXPECT_EQ(Loader(MggAdType::Interst).shows, 1);
}

TEST_F(MiniGameTest, AHiddenVideoOutsideItsRationIsAnsweredAsNotRewarded) {
    // The first request falls to startNum and the fourth to limitNum. These two are answered at
    // once with reward 0, so the game does not wait for them; the two that are shown stay
    // unanswered, since the loader reports nothing.
    Configure(R"("adIncentiveVideoControl": {"enableSwitch": true, "startNum": 1, "limitNum": 2})");
    EXPECT_EQ(Pattern(MggAdType::HiddenVideo, 4, &MggControl::showHiddenVideo), "-xx-");
    EXPECT_THAT(m_Heard.Take(), ElementsAre("reward 0", "reward 0"));

    Configure(R"("adIncentiveVideoControl": {"enableSwitch": true, "intervalTime": 4})");
    // The last show is 2.5 seconds back, so the third request, at 4.5, is the first past the
    // interval of 4.
    Wait(0.5);
    EXPECT_EQ(Pattern(MggAdType::HiddenVideo, 4, &MggControl::showHiddenVideo), "--x-");
}

TEST_F(MiniGameTest, BannersShowUntilTheyHaveBeenClosedOftenEnough) {
    const auto showAndHide = [] {
        for (int i = 0; i < 3; ++i) {
            Control().showBnner("top", "");
            Control().hideBnner();
        }
    };
    // Zero means no limit.
    Configure(R"("adBannerControl": {"maxCloseNum": 0})");
    showAndHide();
    EXPECT_EQ(Loader(MggAdType::Banner).shows, 3);
    EXPECT_EQ(Loader(MggAdType::Banner).hides, 3);

    // The three hides above count towards the limit, and so does the closed native banner, but not
    // the closed interstitial: 3 + 1 = 4. One more banner may show, and hiding it reaches 5.
    Configure(R"("adBannerControl": {"maxCloseNum": 5, "priority": "nativeBanner"})");
    Loader(MggAdType::Interst).OnClose();
    Loader(MggAdType::NativeBanner).OnClose();
    showAndHide();
    EXPECT_EQ(Loader(MggAdType::NativeBanner).shows, 1);
    EXPECT_EQ(Loader(MggAdType::Banner).shows, 3);
}

} // namespace
