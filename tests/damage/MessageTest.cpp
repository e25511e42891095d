/*
 * Sends damaged messages into a running game by three routes: the Android activity, the iOS
 * message call and a local web server. For the first two, PlayAmid puts one message before each
 * action of a random player. The server test instead runs rounds of client calls against damaged
 * replies, with damaged orders and advert settings already in the store. Each test also expects
 * complaints in the log, which shows that some damage was noticed, and then plays on.
 */
#include "DamageTest.h"
#include "engine/net/WebClient.h"
#include "engine/storage/KeyValueStore.h"
#include "sdk/GameSetting.h"
#include "sdk/ZovSDKManager.h"
#include "sdk/ios/IOSSDKManager.h"
#include "sdk/minigame/AdvertParams.h"
#include "sdk/minigame/MggControl.h"
#include "sdk/server/Endpoints.h"
#include "sdk/server/MiniSDKConfig.h"
#include "sdk/server/ZovSDKMiniManager.h"
#include "support/LoopbackServer.h"
#include "support/RandomPlayer.h"
#include "support/StandInActivity.h"

#include <thread>

namespace Testing {
namespace {

using namespace Engine;
using namespace ZovSDK;

constexpr const char* kPayment = R"({"payResult": 0, "productId": "Coin1", "orderId": "A7"})";
constexpr const char* kAdStatus = R"({"adType": 4, "adStatus": 504, "adCode": "c", "adSource": 2, "error": "e"})";

class DamagedMessageTest : public DamageTest {
protected:
    // The save and the channel are set before the game is entered, so that the start already meets
    // them. A failed entry ends this method alone and not the calling test.
    void EnterOn(GameSetting::ChannelType channel) {
        PrepareSave(Store(), LivedInSave());
        GameSetting::Instance().appChannelType = channel;
        ASSERT_TRUE(TryToEnter());
    }

    /// Sound now and then, so that the damaged ones also meet a game that is in the middle of something.
    std::string Damage(const std::string& message) {
        if (m_Mutator.OneIn(4))
            return message;
        // Anyhow parses its input as JSON, so plain texts such as "1" or "true_true" have to go
        // through Bytes.
        return message.starts_with('{') ? m_Mutator.Anyhow(message, 3) : m_Mutator.Bytes(message);
    }

    void PlayAmid(const std::function<void()>& send) {
        // The player's seed comes from the mutator, so one test seed fixes both the damage and the
        // actions.
        RandomPlayer player(Driver(), static_cast<unsigned>(m_Mutator.Below(1000)));
        for (int action = 0; action < 100; ++action) {
            send();
            player.Act();
        }
        // Over 100 messages at least one must have been reported; otherwise the damage would not
        // have reached the parser.
        EXPECT_TRUE(Complained("Malformed message"));
        Play(20);
    }
};

TEST_F(DamagedMessageTest, FromAndroid) {
    const std::vector<std::pair<int, std::string>> messages{
        {2, R"({"token": "s3cret"})"},
        {5, kPayment},
        {6, R"({"propNumber": 50, "propType": "qtvkzs", "msg": "success", "propList": "a,b"})"},
        {7, "1"},
        {13, "true_true"},
        {14, kAdStatus},
        {14, R"({"adType": 4, "adStatus": 507})"}};
    Platform().UseStandIn<StandInActivity>().results = {{"getVideoFlag", true}};
    ForEachSeed(3, [&] {
        EnterOn(GameSetting::ChannelType::Android);
        OpenAnything();
        PlayAmid([&] {
            // Again each time, since the player may have started the game anew.
            GameSetting::Instance().appChannelType = GameSetting::ChannelType::Android;
            ZovSDKManager::Instance().Interface();
            const auto [type, msg] = m_Mutator.Pick(messages);
            // One message in four gets a type from 0 to 16, so a text may arrive under a type that
            // expects another form, or under one missing from the list.
            const int sent = m_Mutator.OneIn(4) ? static_cast<int>(m_Mutator.Below(17)) : type;
            // ToJsonText turns the text into a quoted string, so this damage stays within "msg"
            // and the envelope around it can still be read.
            const std::string whole = Format(R"({"type":{0},"msg":{1}})", sent, ToJsonText(Damage(msg)));
            // Here the envelope itself is hit. Damage leaves one in four alone, so this happens to
            // 3 of 16 messages.
            StandInActivity::SendRaw(m_Mutator.OneIn(4) ? Damage(whole) : whole);
        });
    });
}

TEST_F(DamagedMessageTest, FromIos) {
    const std::vector<std::pair<std::string, std::string>> messages{
        {"LogoInCallBack", "hello"},
        {"ShowVideoCallBack", "0"},
        {"SendPropsCallBack", "Ab7&ZoV&Coin1&zov&more"},
        {"PayCallBack", kPayment},
        {"OnBlockedWordsResult", R"({"reqSuccess": "True", "isContain": false})"},
        {"OnRedeemResult", R"({"msgStr": "success", "propNumber": 5, "propTypeStr": "qtvkzs"})"},
        {"OnAdStatusResult", kAdStatus},
        {"setAppstoreRedemptionCodeRedemptionBlock", "Coin5"}};
    ForEachSeed(2, [&] {
        EnterOn(GameSetting::ChannelType::Ios);
        PlayAmid([&] {
            const auto [method, text] = m_Mutator.Pick(messages);
            IOSSDKManager::Instance();
            App().DeliverMessage("OSEvent", method, Damage(text));
        });
    });
}

/// Every section is there and every switch is on.
std::string AdConfiguration() {
    AdvertParams params;
    // Walks the described public members and gives a value to those that have emplace(). The
    // others do not pass the requires test and keep their defaults.
    boost::mp11::mp_for_each<boost::describe::describe_members<AdvertParams, boost::describe::mod_public>>(
        [&params](auto field) {
            if constexpr (requires { (params.*field.pointer).emplace(); })
                (params.*field.pointer).emplace();
        });
    std::string json = ToJsonText(params);
    // Works on the text and relies on there being no blank after a colon. {"a":false,"b":0,"c":""}
    // becomes {"a":true,"b":2,"c":"a;b"}. A fraction such as 0.5 would become 2.5.
    for (const auto& [off, on] : {std::pair{":false", ":true"}, {":0", ":2"}, {R"(:"")", R"(:"a;b")"}})
        json = ReplaceAll(json, off, on);
    return json;
}

TEST_F(DamagedMessageTest, FromTheServer) {
    const Endpoints paths;
    const std::string order = R"({"orderId": "A7", "productId": "Coin1", "orderMoney": 6, "productName": "Coins"})";
    const std::vector<std::pair<std::string, std::string>> replies{
        {paths.loginApi, R"({"token": "s3cret", "userId": 1, "nickName": "n", "channelUserId": "open"})"},
        {paths.refToeknApi, R"("renewed")"},
        {paths.adConfig, AdConfiguration()},
        {paths.payApi, order},
        {paths.checkOrder, "[" + order + "]"},
        {paths.payQuery, R"({"orderState": 1, "pollOrderNum": 1, "pollOrderNumLimited": 9})"},
        {paths.tiktokPay, "{}"},
        {paths.payComplete, "{}"},
        {paths.kspayDiscount, "{}"},
        {paths.trackActivateMultiApi, R"({"deviceSource": "ad", "trackDeviceId": 12, "trackToken": "s3cret"})"},
        {paths.reportUser, "{}"}};
    LoopbackServer server;
    // Polls until no request is open, sleeping between polls to give the server time to answer.
    // The frame afterwards lets the game act on what came in.
    const auto settle = [this] {
        for (; !App().Web().IsIdle(); App().Web().Poll())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrames(1);
    };

    ForEachSeed(2, [&] {
        // Stored before the game is entered, so that the start finds them damaged. The order list
        // begins with a bracket, for which Damage would choose Bytes alone, hence the direct call
        // to Anyhow.
        Store().SetString(OrderStore::orderKey, m_Mutator.Anyhow("[" + order + "]", 4));
        Store().SetString(ZovSDKMiniManager::AdKey, Damage(AdConfiguration()));
        EnterOn(GameSetting::ChannelType::NoAd);
        MiniTtrackConfig& track = MiniTtrackConfig::Instance();
        // Both addresses lead to the local server, so neither kind of request leaves the machine.
        MiniSDKConfig::Instance().Baseurl = track.trackBaseurl = server.Url();
        track.trackSwitch = true;
        track.trackChannelId = "1234567";
        track.trackAppKey = "key";
        ZovSDKMiniManager& client = ZovSDKMiniManager::Instance();
        MggControl& ads = MggControl::Instance();
        for (int exchange = 0; exchange < 8; ++exchange) {
            for (const auto& [path, data] : replies) {
                const std::string reply = R"({"status": 200, "data": )" + data + "}";
                // About a third of the replies stay sound, so that the exchange can also get past
                // its first steps. The replies are drawn anew in every round.
                server.Answer(path, {.body = m_Mutator.OneIn(3) ? reply : m_Mutator.Anyhow(reply, 6)});
            }
            // Settled on its own, so the login's reply has been dealt with before the orders
            // begin.
            client.login("{}");
            settle();
            // These four calls go out with no settling in between, so their replies may meet one
            // another.
            client.pay({.productId = "Coin1", .productName = "Coins", .productDesc = "Five", .price = 6});
            client.tiktokPay("Coin1", "A7");
            client.kspayDiscount({});
            client.checkOrder();
            settle();
            client.orderComplete("A7");
            settle();
            ads.getInterstControl();
            ads.showInterst("");
            ads.showHiddenVideo("");
            ads.showBnner("top", "");
            Wait(6);
        }
        EXPECT_TRUE(Complained("Exception-"));
        Play(20);
    });
}

} // namespace
} // namespace Testing
