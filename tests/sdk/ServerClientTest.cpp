/*
 * Runs the mini-game client against a local HTTP server and follows login, orders, recovery,
 * advertisement configuration and attribution through real requests. Each path has a preset reply
 * that a test can replace. Login, Pay and NextPoll start work, then Settle waits for the requests
 * to end and returns what the game heard. The tests compare this with the requests the server
 * received, the order list in the store and the payments passed to analytics. Boot restarts the
 * application in the middle of a test, while the server and its replies stay.
 */
#include "HeardAnswers.h"
#include "engine/net/WebClient.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "sdk/GameSetting.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/base/NamedClasses.h"
#include "sdk/channels/ZovSDKInterfaceDefault.h"
#include "sdk/server/HttpRequest.h"
#include "sdk/server/MiniSDKConfig.h"
#include "sdk/server/ZovSDKMD5.h"
#include "sdk/server/ZovSDKMiniManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace ZovSDK;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Lines = HeardAnswers::Lines;
using Request = Testing::LoopbackServer::Request;
using Response = Testing::LoopbackServer::Response;

const std::string kServer = "/api/zovrian-zovsdk-server";
const std::string kLogin = kServer + "/mobile/login/getMiniToken";
const std::string kRefresh = kServer + "/mobile/login/loginZovToken";
const std::string kReport = kServer + "/mobile/reportUserAscribeTrack";
const std::string kCreate = kServer + "/mobile/pay/getOrderId";
const std::string kQuery = kServer + "/mobile/pay/payQuery";
const std::string kResend = kServer + "/mobile/pay/automaticResendOrder";
const std::string kComplete = kServer + "/mobile/pay/propComplete";
const std::string kConfirm = kServer + "/pay/callback/tiktokminigamepay";
const std::string kWxConfirm = kServer + "/pay/callback/weixinminigame";
const std::string kDiscount = kServer + "/pay/callback/kuaishouminisubsidy";
const std::string kAdConfig = "/api/zovrian-zovsdk-advert/mobile/advert/downAdConfigure";
const std::string kActivate = "/track/mobile/activateMulti";

// The reply ends one byte short, so the request fails as a transfer and the 400 in its body must
// not be believed. A complete reply with the same body makes the client give up an order, which
// this one must not do.
const Response kDropped{.body = R"({"status": 400})", .missingBytes = 1};
const Response kRefused{.body = R"({"status": 500})"};
const Response kBroken{.body = "<html>"};
const ZOVPayParams kCoins{.productId = "Coin1", .productName = "A & B", .productDesc = "Five", .price = 6};

// The status is text here and a number in the failing replies, so the client has to accept both.
Response Ok(const std::string& data = "{}") {
    return {.body = R"({"status": "200", "data": )" + data + "}"};
}

// State 2 is treated as paid and state 1 as still open. The polls are counted against a limit of
// 9, so OrderState(1, 9) is an open order with no polls left. The doubled braces are how fmt
// writes a single one.
Response OrderState(int state, int polls = 1) {
    return Ok(fmt::format(R"({{"orderState": {}, "pollOrderNum": {}, "pollOrderNumLimited": 9}})", state, polls));
}

ZovSDKMiniManager& Client() {
    return ZovSDKMiniManager::Instance();
}

/// A mini-game platform whose own payment step always goes through.
struct StandInPlatform : ZovSDKInterfaceDefault {
    void Login() override { Client().login(R"({"code":"x"})"); }
    void Pay(const ZOVPayParams& order) override {
        // Set before the order is requested, because the reply calls it. The order is captured by
        // value, since Pay has long returned by then.
        Client().OnOrderSuccess = [order](const std::string& /*data*/) { Client().tiktokPay(order.productId, "A7"); };
        if (checkPayParams(order))
            Client().pay(order);
    }
    void SetPropDeliveredComplete(const std::string& orderId) override { Client().orderComplete(orderId); }
};

// Analytics that writes each payment as "A7 6" into a list owned by the fixture, so the list
// outlasts a restart.
struct PaymentSink : AnalyticsInterfaceManager {
    explicit PaymentSink(Lines& payments) : payments(payments) {}

    void Init() override {}
    void Login(const std::string& /*msg*/) override {}
    void Pay(const ZOVPayParams& order) override {
        payments.push_back(fmt::format("{} {}", order.orderId, order.price));
    }

    Lines& payments;
};

/// The mini-game channel against a server on which everything works. Each test also watches the log for tokens.
class ServerClientTest : public Testing::GameTest {
protected:
    void SetUp() override {
        m_Server.Answer(kLogin, Ok(R"({"token": "s3cret", "userId": "u 1", "channelUserId": "open"})"));
        m_Server.Answer(kAdConfig, Ok(R"({"advertSwitch": true, "adSwitch": {"customSwitch": true}})"));
        m_Server.Answer(kResend, Ok("[]"));
        m_Server.Answer(kRefresh, Ok(R"("s3cret-renewed")"));
        m_Server.Answer(kCreate, Ok(R"({"orderId": "A7", "productId": "Coin1"})"));
        m_Server.Answer(kQuery, OrderState(2));
        for (const std::string& path : {kConfirm, kWxConfirm, kComplete, kReport})
            m_Server.Answer(path, Ok());
        Boot();
    }

    // The settings and the class factories are put in place after the restart and before Listen,
    // which asks for the channel and so needs the class to be registered. The callbacks have to be
    // set again each time for the same reason.
    void Boot() {
        Restart();
        GameSetting::Instance() = {GameSetting::ChannelType::TiKTok, GameSetting::AnalyticsType::GravityEngine};
        MiniSDKConfig::Instance().Baseurl = MiniTtrackConfig::Instance().trackBaseurl = m_Server.Url();
        MiniSDKConfig::Instance().channelId = 52043;
        NamedClasses<ZovSDKInterface>::Instance().Add("TiTokInterfaceMini", std::make_unique<StandInPlatform>);
        NamedClasses<AnalyticsInterface>::Instance().Add("ZovGravityEngine",
                                                         [this] { return std::make_unique<PaymentSink>(m_Payments); });
        m_Heard.Listen();
        // This callback belongs to the client and not to the channel, so Listen does not cover it.
        Client().OnOrderFail = m_Heard.Note("no order");
    }

    /// Lets every request end, and those that follow from them, and gives what the game heard meanwhile.
    Lines Settle() {
        // The replies come over a real connection, which game time cannot hurry, so this waits on
        // the real clock. Requests started by a reply are included, as the client is not idle
        // before they end.
        WaitInRealTime([] { return Engine::App().Web().IsIdle(); });
        return m_Heard.Take();
    }
    Lines Login() {
        Sdk().Login();
        return Settle();
    }
    Lines Pay(const ZOVPayParams& order = kCoins) {
        Sdk().Pay(order);
        return Settle();
    }
    // Lets game time run until the client sends something, for a little over 20 seconds at most,
    // and then waits for the reply. It fails if the next activity is not exactly one order query.
    Lines NextPoll() {
        const std::size_t before = Sent(kQuery).size();
        WaitUntil([] { return !Engine::App().Web().IsIdle(); }, 20.1);
        Lines heard = Settle();
        EXPECT_THAT(Sent(kQuery), SizeIs(before + 1));
        return heard;
    }

    // Gives the requests to one path in the order of arrival. Further ones may follow later, so
    // tests count again after each step.
    std::vector<Request> Sent(const std::string& path) const {
        std::vector<Request> requests = m_Server.Requests();
        std::erase_if(requests, [&](const Request& request) { return request.path != path; });
        return requests;
    }
    // "none" stands for a missing key, so a removed list can be told from an empty one.
    std::string StoredOrders() { return Store().GetString("ZOVORDER", "none"); }
    static ZovSDKManager& Sdk() { return ZovSDKManager::Instance(); }

    Testing::LoopbackServer m_Server;
    HeardAnswers m_Heard;
    Lines m_Payments;
    // The renewed token and the tracking token begin with the same text, so this one search covers
    // all three.
    Engine::Subscription m_TokenWatch = Engine::Log::OnLine().Subscribe(
        [](Engine::Log::Level, std::string_view line) { EXPECT_THAT(line, testing::Not(HasSubstr("s3cret"))); });
};

TEST_F(ServerClientTest, AnOrderGoesFromLoginToDelivery) {
    // The reply is logged, but with the token masked.
    ExpectLog(R"(ZOVSDK-Mini-SDK:login------------------->result:{"status":"200","data":{"token":"***","userId")");
    EXPECT_THAT(Login(), ElementsAre("login"));
    EXPECT_EQ(Sent(kLogin).at(0).body,
              "channelId=52043&extension=%7B%22code%22%3A%22x%22%7D&gameVersion=1.0.0&sdkVersionCode=0");
    // There is no token before the login, so no header is sent; the order request below has one.
    EXPECT_FALSE(Sent(kLogin).at(0).headers.contains("authorization"));

    EXPECT_THAT(Pay(), ElementsAre("pay 0 Coin1 A7"));
    EXPECT_EQ(Sent(kRefresh).at(0).body, "userId=u%201&zovsdkToken=s3cret");
    EXPECT_EQ(Sent(kCreate).at(0).headers.at("authorization"), "s3cret");
    // The price of 6 is sent in hundredths, as 600, whereas the stored list and analytics keep 6.
    EXPECT_EQ(Sent(kCreate).at(0).body, "channelId=52043&gameVersion=1.0.0&gameId=0&sdkVersionCode=0&productId=Coin1&"
                                        "productName=A%20%26%20B&productDesc=Five&orderMoney=600");
    EXPECT_EQ(Sent(kConfirm).at(0).body, "customId=A7");
    EXPECT_EQ(StoredOrders(), R"([{"orderId":"A7","productId":"Coin1","orderMoney":6,"productName":"A & B"}])");
    EXPECT_THAT(m_Payments, ElementsAre("A7 6"));

    Client().checkOrder(); // Starts no second poll.
    // A paid order stays in the list and is reported again at each poll until the game confirms
    // the delivery. A game must therefore be ready to hear of the same order more than once.
    EXPECT_THAT(NextPoll(), ElementsAre("pay 0 Coin1 A7"));

    Sdk().SetPropDeliveredComplete("A7");
    EXPECT_EQ(StoredOrders(), "none");
    // Long enough for two further polls, had the delivery not ended them.
    Wait(41);
    EXPECT_THAT(Settle(), IsEmpty());
    EXPECT_EQ(Sent(kComplete).at(0).body, "userId=u%201&channelId=52043&orderId=A7");
}

TEST_F(ServerClientTest, APendingOrderOutlastsARestartAndEveryKindOfBadReply) {
    ExpectLog("tiktokPay------------------->error:");
    // The confirmation gets lost, so the game hears of a failure, but the order must stay in the
    // list for the next start.
    m_Server.Answer(kConfirm, kDropped);
    Login();
    EXPECT_THAT(Pay(), ElementsAre("pay 1 Coin1 A7"));

    Boot();
    ExpectLog("Exception-checkFailOrder:");
    // The server's own list is unreadable here. The order kept on the device must still be queried
    // after the login.
    m_Server.Answer(kResend, kBroken);
    m_Server.Answer(kQuery, OrderState(1));
    EXPECT_THAT(Login(), ElementsAre("login", "pay 1 Coin1 A7"));

    ExpectLog("payQuery------------------->error:");
    ExpectLog("Exception-payQuery:");
    // A lost, unreadable or incomplete reply says nothing about the order, so nothing is raised,
    // even if it claims that all 9 polls are used. Status 500 is reported as a failure but keeps
    // the order too. The paid reply comes last, because it is the one that adds the payment
    // checked below.
    const std::pair<Response, Lines> cases[] = {{kDropped, {}},
                                                {{.status = 400}, {}},
                                                {kBroken, {}},
                                                {Ok(R"({"pollOrderNum": 9, "pollOrderNumLimited": 9})"), {}},
                                                {Ok(R"({"orderState": 1})"), {}},
                                                {kRefused, {"pay 1 Coin1 A7"}},
                                                {OrderState(2), {"pay 0 Coin1 A7"}}};
    for (const auto& [response, expected] : cases) {
        m_Server.Answer(kQuery, response);
        EXPECT_EQ(NextPoll(), expected) << response.body;
        ASSERT_THAT(StoredOrders(), HasSubstr("A7")) << response.body;
    }
    EXPECT_THAT(m_Payments, ElementsAre("A7 6"));
}

TEST_F(ServerClientTest, AnOrderIsGivenUpOnlyWhenTheServerSaysSo) {
    // Three replies end the polling: a complete one with status 400, an open order at its ninth of
    // 9 polls, and a paid one at the same limit. The last still counts as a success and reaches
    // analytics.
    const std::pair<Response, std::string> cases[] = {{{.body = R"({"status": 400})"}, "pay 1 Coin5 B8"},
                                                      {OrderState(1, 9), "pay 1 Coin5 B8"},
                                                      {OrderState(2, 9), "pay 0 Coin5 B8"}};
    Login();
    Pay(); // Another order, which is the last one created.
    const std::string other = StoredOrders();
    for (const auto& [response, expected] : cases) {
        // Saved anew in each round, because the round before has removed it. Comparing with the
        // earlier list shows that only this order goes.
        Client().saveOrder({"B8", "Coin5", 30, "Ten"});
        m_Server.Answer(kQuery, response);
        Client().payQuery("Coin5", "B8");
        EXPECT_THAT(Settle(), ElementsAre(expected));
        EXPECT_EQ(StoredOrders(), other);
    }
    EXPECT_THAT(m_Payments, ElementsAre("A7 6", "B8 30"));
}

TEST_F(ServerClientTest, AnOrderThatCannotBeCreatedIsNeitherKeptNorCharged) {
    ExpectLog("------------------->error:");
    ExpectLog("Exception-createOrder:orderId: missing");
    ExpectLog("产品描述为空");
    Login();
    // The description is empty, so the check before the request fails and the order never reaches
    // the server.
    EXPECT_THAT(Pay({.productId = "Coin1", .productName = "Coins"}), ElementsAre("pay 1 Coin1"));
    // A refused or lost reply is reported through OnOrderFail. A reply that succeeds but holds no
    // orderId is only logged.
    for (const auto& [response, expected] :
         {std::pair<Response, Lines>{kRefused, {"no order"}}, {kDropped, {"no order"}}, {Ok(), {}}}) {
        m_Server.Answer(kCreate, response);
        EXPECT_EQ(Pay(), expected) << response.body;
    }
    // The token is renewed before an order is created. If that fails, no creation is sent, so the
    // count below stays at the three from the loop.
    m_Server.Answer(kRefresh, kDropped);
    EXPECT_THAT(Pay(), ElementsAre("no order"));

    EXPECT_THAT(Sent(kCreate), SizeIs(3));
    EXPECT_THAT(Sent(kConfirm), IsEmpty());
    EXPECT_EQ(StoredOrders(), "none");
}

TEST_F(ServerClientTest, AnOnlineGameKeepsAndQueriesNoOrder) {
    MiniSDKConfig::Instance().onlineGame = true;
    ZOVPayParams order = kCoins;
    // Two pieces at 6 make 12, sent as 1200. Analytics still gets the single price of 6.
    order.buyNum = 2;
    order.roleLevel = 4;
    Login();
    EXPECT_THAT(Pay(order), ElementsAre("pay 0 Coin1 A7"));

    EXPECT_THAT(Sent(kCreate).at(0).body, testing::EndsWith("&orderMoney=1200&roleLevel=4"));
    EXPECT_THAT(m_Payments, ElementsAre("A7 6"));
    // Here the successful confirmation alone decides, without a query and without anything kept on
    // the device.
    EXPECT_THAT(Sent(kQuery), IsEmpty());
    EXPECT_THAT(Sent(kResend), IsEmpty());
    EXPECT_EQ(StoredOrders(), "none");
}

TEST_F(ServerClientTest, RecoversTheServersOrdersEvenOverADamagedListAndASceneLoad) {
    ExpectLog("ZOVORDER is unreadable");
    // The damaged list must not stop the recovery; it is replaced by what the server sends. The
    // same order comes twice but may be reported and kept only once. Its 599 hundredths become 5,
    // as the rest is cut off and not rounded.
    Store().SetString("ZOVORDER", "[{");
    const std::string order = R"({"orderId": "B8", "productId": "Coin5", "realMoney": 599, "productName": "Ten"})";
    m_Server.Answer(kResend, Ok("[" + order + "," + order + "]"));
    // Takes the place of the listener's login callback, so no "login" is expected below. The scene
    // is unloaded while the recovery is still going on, and the recovery must not depend on it.
    Sdk().Interface().OnLoginSuccess = [](const std::string& /*msg*/) {
        Engine::App().Post([] { Engine::App().GetScene().Unload(); });
    };

    EXPECT_THAT(Login(), ElementsAre("pay 0 Coin5 B8"));
    EXPECT_EQ(StoredOrders(), R"([{"orderId":"B8","productId":"Coin5","orderMoney":5,"productName":"Ten"}])");
}

TEST_F(ServerClientTest, OnePlatformConfirmsPendingOrdersAgain) {
    // Saved before the login, so the order is already pending when the checks below run.
    Client().saveOrder({"B8", "Coin5", 30, "Ten"});
    Login();
    GameSetting::Instance().appChannelType = GameSetting::ChannelType::WeiXin;
    // The channel type alone is not enough: of these two channel ids, just one leads to another
    // confirmation.
    for (const int channelId : {52044, 52043}) {
        MiniSDKConfig::Instance().channelId = channelId;
        Client().checkOrder();
        Settle();
    }
    ASSERT_THAT(Sent(kWxConfirm), SizeIs(1));
    EXPECT_EQ(Sent(kWxConfirm)[0].body, "outTradeNo=B8");
}

TEST_F(ServerClientTest, NothingFollowsALoginThatFails) {
    ExpectLog("login------------------->error:");
    ExpectLog("Exception-login:");
    // A refused or lost login is reported to the game, while a reply that is cut off or lacks the
    // user data is only logged. The cut-off one contains the start of a token, which must not
    // reach the log either.
    const std::pair<Response, Lines> cases[] = {{kRefused, {"no login"}},
                                                {kDropped, {"no login"}},
                                                {{.body = R"({"status": 200, "data": {"token": "s3cret)"}, {}},
                                                {Ok(R"({"token": "s3cret"})"), {}}};
    for (const auto& [response, expected] : cases) {
        m_Server.Answer(kLogin, response);
        EXPECT_EQ(Login(), expected) << response.body;
        EXPECT_FALSE(Sdk().IsLogin);
        EXPECT_EQ(MiniSDKConfig::Instance().token, "");
    }
    // One request for each case means that no configuration, recovery or report was asked for
    // after a failure.
    EXPECT_THAT(m_Server.Requests(), SizeIs(std::size(cases)));
}

TEST_F(ServerClientTest, FallsBackOnTheLastAdvertisementConfiguration) {
    // The ampersand must be encoded, or it would split the query in two.
    MiniSDKConfig::Instance().gameVersion = "1&2";
    Login();
    EXPECT_EQ(Sent(kAdConfig).at(0).query, "channelId=52043&gameVersion=1%262");

    Boot();
    // The restart has cleared the switch from memory. The server then refuses the new request, so
    // the true value below can only come from the configuration kept since the first login. The
    // refusal quotes the token, which again must stay out of the log.
    EXPECT_FALSE(Sdk().getCustomSwitch());
    m_Server.Answer(kAdConfig, {.body = R"({"status": 401, "msg": "s3cret has expired"})"});
    Login();
    EXPECT_TRUE(Sdk().getCustomSwitch());
}

TEST_F(ServerClientTest, AttributionGoesFromTheLinkToTheReport) {
    MiniTtrackConfig& track = MiniTtrackConfig::Instance();
    track.trackSwitch = true;
    track.trackChannelId = "a?b";
    track.trackAppKey = "key";
    track.trackParams = "from=ad";
    // The link request gets an unreadable reply, and the activation and the report must follow all
    // the same.
    m_Server.Answer("/track/link/a?b", kBroken);
    m_Server.Answer(kActivate, Ok(R"({"deviceSource": "ad", "trackDeviceId": 12, "trackToken": "s3cret-too"})"));
    Login();

    EXPECT_EQ(Sent("/track/link/a?b").at(0).body, "trackParams=from%3Dad&openId=open");
    EXPECT_EQ(Sent(kActivate).at(0).body,
              "trackChannelId=a%3Fb&gameAppId=a%3Fb&osType=3&sign=D66CA79696613C282451E2416C2B99C8");
    EXPECT_EQ(Sent(kReport).at(0).body,
              "channelId=52043&deviceSource=ad&trackChannelId=a%3Fb&trackDeviceId=12&userId=u%201");
    EXPECT_EQ(track.trackToken, "s3cret-too");

    // From this longer id the first four characters are sent as gameAppId; the three characters of
    // "a?b" went out whole.
    track.trackChannelId = "123456";
    Client().ascribeTrackActive();
    Settle();
    EXPECT_THAT(Sent(kActivate).at(1).body, HasSubstr("&gameAppId=1234&"));

    ExpectLog("sdkConfig is null , can not do ascribeTrackActive");
    // Without the key no request is started at all, so the client is idle at once and nothing
    // needs settling.
    track.trackAppKey.clear();
    Client().ascribeTrackActive();
    EXPECT_TRUE(Engine::App().Web().IsIdle());
}

TEST_F(ServerClientTest, TheDiscountIsAlwaysAnswered) {
    ExpectLog("Exception-kspayDiscount:");
    Login();
    // The callback gets a flag and a text: the data on success, nothing on a refusal, and the
    // reason when the reply has no status. Every path must call it, since the caller waits for the
    // answer.
    for (const auto& [response, expected] :
         {std::pair<Response, std::string>{Ok(R"({"off": 2})"), R"(discount true {"off":2})"},
          {kRefused, "discount false"},
          {{.body = "{}"}, "discount false status: missing"}}) {
        m_Server.Answer(kDiscount, response);
        Client().kspayDiscount(m_Heard.Note("discount"));
        EXPECT_THAT(Settle(), ElementsAre(expected));
    }
    EXPECT_EQ(Sent(kDiscount).at(0).query, "userId=u%201");
}

TEST_F(ServerClientTest, PostsJsonUnderOneContentType) {
    // The body has to arrive unchanged, including the character outside ASCII, which is why the
    // charset is part of the content type.
    HttpRequest::Instance().HttpRequestPostJson(m_Server.Url(kReport), R"({"名": 1})", {});
    Settle();
    EXPECT_EQ(Sent(kReport).at(0).body, R"({"名": 1})");
    EXPECT_EQ(Sent(kReport).at(0).headers.at("content-type"), "application/json;charset=utf-8");
}

// The short form is the middle 16 of the 32 hexadecimal digits of the MD5 hash. The other encodes
// the 16 raw bytes, not the digits, and so has 24 characters.
TEST(ZovSDKMD5Test, GivesTheShortAndTheBase64Form) {
    EXPECT_EQ(ZovSDKMD5::EncryptMD5_16("abc"), "3CD24FB0D6963F7D");
    EXPECT_EQ(ZovSDKMD5::EncryptMD5_64("abc"), "kAFQmDzST7DWlj99KOF/cg==");
}

} // namespace
