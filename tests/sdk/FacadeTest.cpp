/*
 * Tests ZovSDKManager, the facade the game calls, against either the shipped channel or a
 * RecordingChannel. Calls go down through the facade and are noted in the channel's calls; results
 * come back when a test invokes the channel's callbacks by hand, and what the game hears gathers
 * in m_Heard. Comparing both lists shows what was passed on, held back or ignored. The end covers
 * the data builders and the analytics relay.
 */
#include "engine/runtime/Time.h"
#include "sdk/GameSetting.h"
#include "sdk/ZovSDKManager.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/base/NamedClasses.h"
#include "sdk/channels/LocalChannel.h"
#include "support/GameTest.h"

namespace {

using namespace ZovSDK;
using Engine::Invoke;
using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

/// Notes what reaches it, and answers nothing by itself.
struct RecordingChannel : LocalChannel {
    void Exit() override { calls.emplace_back("exit"); }
    void switchAccount() override { calls.emplace_back("switch"); }
    void Pay(const ZOVPayParams& order) override {
        // An incomplete order fails the check and is not recorded, so calls lists only payments
        // that would go out.
        if (checkPayParams(order))
            calls.push_back("pay " + order.productId);
    }
    bool getIntersFlag() override { return isIntersReady; }
    void ShowInters(const std::string& data) override { calls.push_back("inters " + data); }
    void ShowSplash(const std::string& /*data*/) override {}
    void getGameArchive(const std::string& /*version*/) override {}
    void getBlockedWords(const std::string& words) override { calls.push_back("words " + words); }
    void UmCustomEvent(const std::string& id, const std::string& data) override { calls.push_back(id + " " + data); }

    Calls calls;
    bool isIntersReady = true;
};

class FacadeTest : public Testing::GameTest {
protected:
    void SetUp() override { Start(); }

    static ZovSDKManager& Sdk() { return ZovSDKManager::Instance(); }
    static RecordingChannel& Record() {
        Sdk().UseInterface(std::make_unique<RecordingChannel>());
        // The cast holds because this very type was installed one line above. The manager owns the
        // channel, so the reference lasts only until another takes its place.
        return static_cast<RecordingChannel&>(Sdk().Interface());
    }
    Engine::Action Note(const char* what) {
        // Only the pointer is kept, so what should be a string literal.
        return [this, what] { m_Heard.emplace_back(what); };
    }

    Calls m_Heard;
};

TEST_F(FacadeTest, TheShippedChannelAnswersWhateverTheGameWaitsFor) {
    Sdk().GetBlockedWords(
        "Wren", [&](bool isOk, bool isBlocked) { m_Heard.emplace_back(isOk && !isBlocked ? "clean" : "refused"); });
    Sdk().Interface().OnRedeemResult = [&](int, const auto&, const std::string& msg, const auto&) {
        m_Heard.push_back(msg);
    };
    Sdk().GetGift("CODE");
    // The reward arrives at once, without a report that an advertisement was shown, so "shown" is
    // missing below.
    Sdk().ShowReward(Note("reward"), Note("no reward"), {.onAdShowSuccess = Note("shown")});

    EXPECT_THAT(m_Heard, ElementsAre("clean", "fail", "reward"));
    // Game time must run at normal speed once the reward has been given.
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(FacadeTest, AnUnsupportedOperationIsLoggedAndPlayGoesOn) {
    ExpectLog("getNewTime is not implemented");
    // An operation the channel lacks answers with 0 after logging, so callers carry on.
    EXPECT_EQ(Sdk().getNewTime(), 0);
    EXPECT_FALSE(Sdk().IsNonConsumable("anything"));
}

TEST_F(FacadeTest, APaymentNeedsALoginAndAWholeProduct) {
    RecordingChannel& channel = Record();
    const auto pay = [&](const ZOVPayParams& order) {
        Sdk().PayCall(
            order,
            [&](const ZOVPayParams& paid) { m_Heard.push_back("paid " + paid.orderId + " " + paid.productName); },
            [&](const ZOVPayParams& failed) { m_Heard.push_back("failed " + failed.productId); });
    };
    const ZOVPayParams order{.productId = "ruby", .productName = "Rubies", .productDesc = "A handful"};

    // Nobody is logged in yet. After these two calls the login is done, but neither a switch nor a
    // payment has reached the channel, so the order has to be placed again.
    Sdk().SwitchAccount();
    pay(order);
    EXPECT_TRUE(Sdk().IsLogin);
    EXPECT_THAT(channel.calls, IsEmpty());

    pay(order);
    // Result 7 is neither success nor failure here: no callback runs and the order stays open, so
    // that result 0 can still complete it.
    Invoke(channel.OnPayResult, 7, "ruby", "pending");
    Invoke(channel.OnPayResult, 0, "ruby", "A1");
    ExpectLog("支付失败，产品描述为空");
    pay({.productId = "hint", .productName = "Hints"});
    EXPECT_THAT(channel.calls, ElementsAre("pay ruby"));
    // The report carries only the product and order numbers; the name Rubies comes from the order
    // the facade kept.
    EXPECT_THAT(m_Heard, ElementsAre("paid A1 Rubies", "failed hint"));

    Sdk().LogOut();
    EXPECT_FALSE(Sdk().IsLogin);
}

TEST_F(FacadeTest, AnAdvertisementsDataWaitsUntilOneIsReadyAndGoesOnce) {
    RecordingChannel& channel = Record();
    channel.isIntersReady = false;
    // No advertisement is ready, so the caller hears a failure at once and nothing is sent, but
    // "level 3" is kept. The next call takes it along, and the third goes out with empty data.
    Sdk().ShowInters("level 3", {.onAdShowFailed = Note("failed")});
    channel.isIntersReady = true;
    Sdk().ShowInters();
    Sdk().ShowInters();
    EXPECT_THAT(m_Heard, ElementsAre("failed"));
    EXPECT_THAT(channel.calls, ElementsAre("inters level 3", "inters "));
}

TEST_F(FacadeTest, EachKindHearsOnlyItsOwnReports) {
    RecordingChannel& channel = Record();
    const AdCallbacks callbacks{Note("shown"), Note("failed"), Note("clicked"), Note("closed")};
    const auto hear = [&](const AdResult& handler, int type) {
        // The statuses rise one by one, so the order in which the callbacks are heard is the order
        // of their status numbers.
        for (int status = 500; status <= 508; ++status)
            handler({.adType = type, .adStatus = status});
        return std::exchange(m_Heard, {});
    };
    Sdk().ShowInters(callbacks);
    Sdk().ShowSplash(callbacks);

    EXPECT_THAT(hear(channel.OnIntersResult, 3), ElementsAre("shown", "failed", "clicked", "closed"));
    // A splash has one more failure status than an interstitial, and it lies below the one for
    // shown.
    EXPECT_THAT(hear(channel.OnSplashResult, 1), ElementsAre("failed", "shown", "failed", "clicked", "closed"));
    // Type 1 belongs to the splash, so the interstitial handler drops it even though its callbacks
    // are set.
    EXPECT_THAT(hear(channel.OnIntersResult, 1), IsEmpty());
}

TEST_F(FacadeTest, AMalformedArchiveAnswerIsIgnored) {
    RecordingChannel& channel = Record();
    ExpectLog("Malformed archive answer");
    Sdk().GetGameArchive("1", [&](const std::string& archive) { m_Heard.push_back(archive); });
    // Only the last answer holds gameArchive as a string. The five before it must not use up the
    // waiting callback.
    for (const char* answer : {"", "{", "[]", "{}", R"({"gameArchive": {}})", R"({"gameArchive": "slot"})"})
        Invoke(channel.OnGameArchiveResult, answer);
    EXPECT_THAT(m_Heard, ElementsAre("slot"));
}

TEST_F(FacadeTest, TextsReachTheChannelInItsForm) {
    RecordingChannel& channel = Record();
    Sdk().GetBlockedWords("", {});
    Sdk().UmCustomeEvents("door", "say \"open\"");
    // An empty text is sent as "default". Event data is wrapped in an object under the event's own
    // name, with the quotes escaped.
    EXPECT_THAT(channel.calls, ElementsAre("words default", R"(door {"door":"say \"open\""})"));
}

TEST_F(FacadeTest, OnlyOnAndroidDoBackAndHomeAskToExit) {
    RecordingChannel& channel = Record();
    Back();
    EXPECT_THAT(channel.calls, IsEmpty());

    // The platform changes in the middle of the test and the next key press already obeys it, so
    // the name has to be read at each press.
    Platform().GetDevice().platformName = "Android";
    Back();
    Press(Engine::Key::Home);
    EXPECT_THAT(channel.calls, ElementsAre("exit", "exit"));
}

TEST_F(FacadeTest, BuildersFillOnlyWhatWasLeftUnset) {
    const std::int64_t utc = Engine::Time::UtcMilliseconds();
    // The builders stamp local time: nine hours ahead of UTC, for instance, adds 32,400,000 ms.
    // The exact comparisons below need the game's clock to stand still, which it does while no
    // frame runs.
    const std::int64_t now = utc + Engine::Time::ZoneOffsetSeconds(utc) * 1000LL;

    ZOVPayParamsBuilder pay;
    pay.roleName = "Wren";
    const ZOVPayParams order = pay.builder();
    EXPECT_EQ(std::tie(order.roleName, order.roleId, order.vip, order.buyNum), std::tuple("Wren", "1", "0", 1));
    EXPECT_EQ(order.extension, std::to_string(now));

    ZOVUserExtraDataBuilder user;
    // A creation time that was set survives, while the level-up time left unset becomes now.
    user.roleCreateTime = 5;
    const ZOVUserExtraData role = user.builder();
    EXPECT_EQ(std::tie(role.roleCreateTime, role.roleLevelUpTime, role.partyName), std::tuple(5, now, "1"));
}

TEST_F(FacadeTest, TheAnalyticsRelayLooksForItsSinkUntilItFindsIt) {
    struct Sink : AnalyticsInterfaceManager {
        explicit Sink(Calls& calls) : logins(calls) {}
        void Login(const std::string& msg) override { logins.push_back(msg); }
        Calls& logins;
    };
    // No analytics type has been chosen yet, so this is dropped without a log line.
    AnalyticsManager::Instance().Login("switched off");

    GameSetting::Instance().analyticsType = GameSetting::AnalyticsType::GravityEngine;
    ExpectLog("_analyticsInterface Exception:");
    // The type is set but no class is registered for it. The failure is logged and not remembered,
    // so the relay looks again at the next call; the message itself is lost.
    AnalyticsManager::Instance().Login("no sink");

    // The name must be the one the relay looks up for GravityEngine. The sink writes into the
    // fixture's m_Heard by reference, so it must not be used after the fixture is gone.
    NamedClasses<AnalyticsInterface>::Instance().Add("ZovGravityEngine",
                                                     [&] { return std::make_unique<Sink>(m_Heard); });
    AnalyticsManager::Instance().Login("heard");
    EXPECT_THAT(m_Heard, ElementsAre("heard"));
}

} // namespace
