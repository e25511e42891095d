#include "HeardAnswers.h"
#include "sdk/GameSetting.h"
#include "support/GameTest.h"
#include "support/StandInActivity.h"

namespace {

using namespace ZovSDK;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using Testing::StandInActivity;

class AndroidBridgeTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Start();
        // The channel type is chosen before any test asks the manager for its interface.
        GameSetting::Instance().appChannelType = GameSetting::ChannelType::Android;
    }

    StandInActivity& Connect() {
        auto& activity = Platform().UseStandIn<StandInActivity>();
        m_Heard.Listen();
        return activity;
    }
    static ZovSDKInterface& Channel() { return ZovSDKManager::Instance().Interface(); }

    HeardAnswers m_Heard;
};

TEST_F(AndroidBridgeTest, BuildsEachPayloadAsTheActivityExpectsIt) {
    const StandInActivity& activity = Connect();
    // The event named broken has data that does not parse. It is logged and dropped, so it has no
    // entry in the list below.
    ExpectLog("The data of broken is not JSON");
    Channel().ShowBanner("top", "\"x\"");
    Channel().setGameArchive("2", "abc");
    Channel().ShowFloatIcon(0.5F, 8, "x");
    Channel().ShowNativeLucency(1, 2, "");
    Channel().UmCustomEvent("door", R"({"n": 1})");
    Channel().UmCustomEvent("door", "");
    Channel().UmCustomEvent("broken", "{");
    Channel().callSpecialFinc("share", "[1]");
    // The value is above 4294967295, so it must travel as a 64-bit number all the way to the
    // decimal text.
    Channel().setVibrator(5000000000);
    ZovSDKManager::Instance().HiddenMutualPush();

    // Text that callers pass as banner data stays a string, with its quotes escaped, while event
    // and function data is embedded as parsed JSON. Empty event data leaves the key out
    // altogether. Coordinates keep their decimal point, so 8 is written 8.0.
    EXPECT_THAT(activity.received, ElementsAreArray<StandInActivity::Message>({
                                       {4, R"({"postion":"top","data":"\"x\""})"},
                                       {25, "2_abc"},
                                       {34, R"({"PosX":0.5,"PosY":8.0,"data":"x"})"},
                                       {42, R"({"PosX":1.0,"PosY":2.0,"data":""})"},
                                       {20, R"({"eventId":"door","data":{"n":1}})"},
                                       {20, R"({"eventId":"door"})"},
                                       {33, R"({"funname":"share","data":[1]})"},
                                       {28, "5000000000"},
                                       {37, "3"},
                                   }));
}

TEST_F(AndroidBridgeTest, EachPlainOperationHasItsNumber) {
    const StandInActivity& activity = Connect();
    using I = ZovSDKInterface;
    // The operations are called through member pointers, sorted by signature. The number is all
    // that tells the activity which operation is meant, so a changed one would start something
    // else there.
    const std::pair<void (I::*)(), int> bare[] = {
        {&I::Login, 1},          {&I::Exit, 8},          {&I::Openforum, 13},         {&I::HideBanner, 14},
        {&I::hideBigNative, 16}, {&I::OpenMoreGame, 18}, {&I::switchAccount, 22},     {&I::Logout, 23},
        {&I::HideFloatIcon, 35}, {&I::showProtocol, 40}, {&I::showUserAgreement, 41}, {&I::HideNativeLucency, 43},
        {&I::updateApk, 45}};
    const std::pair<void (I::*)(const std::string&), int> withText[] = {{&I::ShowInters, 3},
                                                                        {&I::ShowReward, 5},
                                                                        {&I::Gift, 6},
                                                                        {&I::SetPropDeliveredComplete, 7},
                                                                        {&I::ShowSplash, 11},
                                                                        {&I::getGameObbRes, 12},
                                                                        {&I::showBigNative, 19},
                                                                        {&I::UmRegisterEvent, 24},
                                                                        {&I::getGameArchive, 26},
                                                                        {&I::getBlockedWords, 30},
                                                                        {&I::ClearGameArchive, 31},
                                                                        {&I::ShowHiddenVideo, 32},
                                                                        {&I::setUserProperty, 38},
                                                                        {&I::setUserSetOnce, 46},
                                                                        {&I::setTrackUserAdd, 47}};

    std::vector<StandInActivity::Message> expected;
    for (const auto& [operation, number] : bare) {
        (Channel().*operation)();
        // An operation without an argument still sends a text, an empty one.
        expected.emplace_back(number, "");
    }
    for (const auto& [operation, number] : withText) {
        (Channel().*operation)("x");
        expected.emplace_back(number, "x");
    }
    // Comparing the whole list in call order also catches a message that is missing, doubled or
    // out of place.
    EXPECT_EQ(activity.received, expected);
}

TEST_F(AndroidBridgeTest, SendsOnlyAPaymentThatDescribesItsProduct) {
    const StandInActivity& activity = Connect();
    ExpectLog("支付失败");
    // Without a description the order is refused before it reaches the activity: the game hears
    // result 1 at once, and only Coin5 is sent.
    Channel().Pay({.productId = "Coin1", .productName = "Coins"});
    Channel().Pay({.productId = "Coin5", .productName = "Coins", .productDesc = "Ten", .price = 6});

    EXPECT_THAT(m_Heard.Take(), ElementsAre("pay 1 Coin1"));
    EXPECT_THAT(activity.received, ElementsAre(Pair(2, HasSubstr(R"("productDesc":"Ten","price":6,)"))));
}

TEST_F(AndroidBridgeTest, ADirectCallThatFailsGivesTheEmptyAnswer) {
    // The third answer is a bool where a number is wanted, and requestDeviceID has no answer at
    // all. Two to the power of 40 shows that the time is not cut to 32 bits.
    Connect().results = {{"getVideoFlag", true}, {"getNewTime", std::int64_t{1} << 40}, {"requestChannelValue", true}};
    EXPECT_TRUE(Channel().getVideoFlag());
    EXPECT_EQ(Channel().getNewTime(), std::int64_t{1} << 40);

    ExpectLog("requestChannelValue: The Java side answered with a value of another type");
    ExpectLog("requestDeviceID: no such method");
    // Both failures are logged and give the type's empty value, so callers need not handle an
    // exception.
    EXPECT_EQ(Channel().requestChannelValue(), 0);
    EXPECT_EQ(Channel().requestDeviceID(), "");
}

TEST_F(AndroidBridgeTest, WithoutAnActivityItRefusesAndTriesAgainLater) {
    ExpectLog("The Java bridge is not available");
    ExpectLog("Login is not implemented");
    Channel().Login();

    const StandInActivity& activity = Connect();
    // The same call works once an activity is there, so the earlier failure must not be
    // remembered. The refused login is not sent afterwards either, as only one message arrives.
    Channel().Login();
    EXPECT_THAT(activity.received, ElementsAre(Pair(1, "")));
}

TEST_F(AndroidBridgeTest, EachMessageBackRaisesItsCallback) {
    Connect();
    // Each case gives the message's type, its text and the lines the game should hear. Numbers and
    // strings are interchangeable in the JSON: payResult comes as "0" and orderId as 77, and
    // adStatus comes both ways. Type 13 carries two flags joined by an underscore, read without
    // regard to case, and the second is reported reversed: "true_false" is heard as true true. For
    // type 14, adType picks the callback, 4 for video and 6 for icon, while 7 raises none. Types
    // 4, 11 and 99 are accepted in silence.
    const std::tuple<int, std::string, HeardAnswers::Lines> cases[] = {
        {0, "", {"init"}},
        {1, "", {"no init"}},
        {2, "hello", {"login hello"}},
        {3, "", {"no login"}},
        {4, "", {}},
        {5, R"({"payResult": "0", "productId": "Coin1", "orderId": 77})", {"pay 0 Coin1 77"}},
        {6, R"({"propNumber": 5, "propType": "golds", "msg": "success"})", {"redeem 5 golds success"}},
        {6, R"({"propNumber": 0, "propType": "", "msg": "used", "propList": "a,b"})", {"redeem 0 used a,b"}},
        {7, "1", {"reward 1"}},
        {8, "obb", {"resource obb"}},
        {9, "", {"logout"}},
        {10, "other", {"switch other"}},
        {11, "", {}},
        {12, "saved", {"archive saved"}},
        {13, "true_false", {"words true true"}},
        {13, "True_TRUE", {"words true false"}},
        {14,
         R"({"adType": "4", "adStatus": 505, "adCode": "c", "adSource": 9, "error": "e"})",
         {"video 505 android c 9 e"}},
        {14, R"({"adType": 6, "adStatus": "504", "adCode": ""})", {"icon 504 android"}},
        {14, R"({"adType": 7, "adStatus": 504})", {}},
        {15, "shared", {"third shared"}},
        {99, "", {}}};
    for (const auto& [type, msg, expected] : cases) {
        StandInActivity::Send(type, msg);
        // The message is handled during the frame, not inside Send. Take then empties the list for
        // the next case.
        RunFrames(1);
        EXPECT_EQ(m_Heard.Take(), expected) << type << " " << msg;
    }
    EXPECT_FALSE(ZovSDKManager::Instance().IsLogin);

    // The type itself may also be a string.
    StandInActivity::SendRaw(R"({"type": "7", "msg": "0"})");
    RunFrames(1);
    EXPECT_THAT(m_Heard.Take(), ElementsAre("reward 0"));
}

TEST_F(AndroidBridgeTest, AMalformedMessageIsLoggedAndChangesNothing) {
    Connect();
    ExpectLog("Malformed message");
    int errors = 0;
    // Errors are counted here because the test wants exactly one for each message, which the
    // expected text alone would not prove.
    const auto counter = Engine::Log::OnLine().Subscribe(
        [&](Engine::Log::Level level, std::string_view) { errors += level == Engine::Log::Level::Error ? 1 : 0; });

    // The first five have a broken envelope: no JSON, no object, or a msg or type that is absent
    // or not a number. In the rest the envelope is fine but msg is not: text instead of JSON, a
    // missing payResult, a fractional count, one flag instead of two, an unknown flag word and a
    // list as status.
    const std::vector<std::string> messages{
        "",
        "[2]",
        R"({"type": 2})",
        R"({"msg": "1"})",
        R"({"type": "two", "msg": ""})",
        R"({"type": 5, "msg": "paid"})",
        R"({"type": 5, "msg": "{\"productId\": \"a\", \"orderId\": \"b\"}"})",
        R"({"type": 6, "msg": "{\"propNumber\": 1.5, \"propType\": \"a\", \"msg\": \"success\"}"})",
        R"({"type": 13, "msg": "true"})",
        R"({"type": 13, "msg": "true_maybe"})",
        R"({"type": 14, "msg": "{\"adType\": 4, \"adStatus\": []}"})"};
    for (const std::string& message : messages)
        StandInActivity::SendRaw(message);
    // One frame works through the whole queue, so a bad message must not hold up those behind it.
    RunFrames(1);

    EXPECT_EQ(errors, std::ssize(messages));
    EXPECT_THAT(m_Heard.Take(), IsEmpty());
    // The third message is a login without msg, and it must not count as one.
    EXPECT_FALSE(ZovSDKManager::Instance().IsLogin);
}

TEST_F(AndroidBridgeTest, TheTokenOfALoginReachesTheGameButNotTheLog) {
    Connect();
    ExpectLog("Malformed message");
    // Each line logged from here on is checked, including the error that the second message
    // causes.
    const auto guard = Engine::Log::OnLine().Subscribe(
        [](Engine::Log::Level, std::string_view line) { EXPECT_THAT(line, testing::Not(HasSubstr("s3cret"))); });
    StandInActivity::Send(2, R"({"token":"s3cret"})");
    // This one lacks a type, so it ends up as a malformed message. The error has to say so without
    // quoting the content.
    StandInActivity::SendRaw(R"({"msg": "{\"accessToken\": \"s3cret\"}"})");
    RunFrames(1);
    EXPECT_THAT(m_Heard.Take(), ElementsAre(R"(login {"token":"s3cret"})"));
}

} // namespace
