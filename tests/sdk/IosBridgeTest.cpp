#include "engine/platform/IosBridge.h"
#include "HeardAnswers.h"
#include "engine/storage/KeyValueStore.h"
#include "sdk/ios/IOSSDKManager.h"
#include "support/GameTest.h"

namespace {

using namespace ZovSDK;
using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps the calls, and gives one answer to them all.
struct StandInIos : Engine::IosBridge {
    bool IsAvailable() const override { return true; }
    Engine::Result<std::string> Call(std::string_view function, const std::vector<std::string>& arguments) override {
        calls.emplace_back(function);
        // The arguments are joined to the name by spaces, so a whole call can be compared as one
        // string.
        for (const std::string& argument : arguments)
            calls.back() += " " + argument;
        return answer;
    }

    std::vector<std::string> calls;
    std::string answer;
};

class IosBridgeTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Start();
        IOSSDKManager::Instance();
        m_Heard.Listen();
    }

    // The frame has to run between the delivery and Take, so that whatever the message sets off in
    // that frame is part of the result.
    HeardAnswers::Lines Deliver(const std::string& method, const std::string& text = {}) {
        Engine::App().DeliverMessage("OSEvent", method, text);
        RunFrames(1);
        return m_Heard.Take();
    }

    HeardAnswers m_Heard;
};

TEST_F(IosBridgeTest, CallsReachANativeSideAndHaveFixedAnswersWithoutOne) {
    IOSSDKManager& ios = IOSSDKManager::Instance();
    ios.ZovSDKLogin();
    EXPECT_TRUE(ios.isSingleGame());
    EXPECT_FALSE(ios.GetRewradVideoFlag());
    EXPECT_EQ(ios.ZovRequestChannelValue(), 1);

    auto& native = Platform().UseStandIn<StandInIos>();
    // The native side answers in text. "0" has to turn isSingleGame from its default true into
    // false, which shows that the answer really came from the bridge.
    native.answer = "0";
    ios.ZovShowFloatIcon(0.5F, 2, "x");
    EXPECT_FALSE(ios.isSingleGame());
    EXPECT_THAT(native.calls, ElementsAre("ZovShowFloatIcon 0.5 2 x", "isSingleGame"));
}

TEST_F(IosBridgeTest, RemembersALoginUntilTheLogout) {
    EXPECT_THAT(Deliver("LogoInCallBack", "hello"), ElementsAre("login hello"));
    EXPECT_EQ(Store().GetInt("Logo", -1), 100);

    // The logout clears the stored value and the flag, but raises no callback, although Listen has
    // filled OnLoginOut.
    EXPECT_THAT(Deliver("UserLogoutCallBack"), IsEmpty());
    EXPECT_EQ(Store().GetInt("Logo", -1), 0);
    EXPECT_FALSE(ZovSDKManager::Instance().IsLogin);
}

TEST_F(IosBridgeTest, EachMessageRaisesItsCallback) {
    ExpectLog("订单号:Ab7 商品id:Coin1");
    // The answers are translated on the way: a video message "0" becomes reward 1, the source "02"
    // becomes 2, and "True" counts as true although it is text. A case with an empty list expects
    // that no callback is raised.
    const std::tuple<std::string, std::string, HeardAnswers::Lines> cases[] = {
        {"ShowOnLoginFailed", "", {"no login"}},
        {"ShowVideoCallBack", "0", {"reward 1"}},
        {"SendPropsCallBack", "Ab7&ZoV&Coin1&zov&more", {}},
        {"PayCallBack", R"({"payResult": "1", "productId": "Coin1", "orderId": "A7"})", {"pay 1 Coin1 A7"}},
        {"OnBlockedWordsResult", R"({"reqSuccess": "True"})", {"words true false"}},
        {"OnRedeemResult",
         R"({"msgStr": "success", "propNumber": "5", "propTypeStr": "golds"})",
         {"redeem 5 golds success"}},
        {"OnAdStatusResult",
         R"({"adSource": "02", "adType": "4", "adStatus": "505", "msg": "e"})",
         {"video 505 ios 2 e"}},
        {"OnAdStatusResult", R"({"adSource": "2", "adType": "6", "adStatus": "504"})", {}},
        {"setAppstoreRedemptionCodeRedemptionBlock", "Coin5", {"code Coin5"}}};
    for (const auto& [method, text, expected] : cases)
        EXPECT_EQ(Deliver(method, text), expected) << method << " " << text;
}

TEST_F(IosBridgeTest, AMalformedMessageRaisesNothingButAFailedWordCheck) {
    for (const std::string method : {"PayCallBack", "OnRedeemResult", "OnAdStatusResult"}) {
        ExpectLog("Malformed message " + method);
        EXPECT_THAT(Deliver(method, "{"), IsEmpty());
        EXPECT_THAT(Deliver(method, "{}"), IsEmpty());
    }
    ExpectLog("[敏感词] 回调解析失败: ");
    EXPECT_THAT(Deliver("OnBlockedWordsResult", "clean"), ElementsAre("words false false"));
    // One unreadable field spoils the whole answer: reqSuccess is true here, yet the "?" makes
    // both values false.
    EXPECT_THAT(Deliver("OnBlockedWordsResult", R"({"reqSuccess": true, "isContain": "?"})"),
                ElementsAre("words false false"));
}

} // namespace
