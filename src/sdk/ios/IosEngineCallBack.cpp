/*
 * Receives text messages from the iOS side by method name and turns them into callbacks on the SDK
 * channel. OnMessage looks the name up in kHandlers and runs the matching handler, which either
 * passes the text on as it is or parses it into a WireValue first. A failure inside a handler
 * comes back to OnMessage as a Status and ends there in the log. Login and logout also write
 * state, in the key-value store and in ZovSDKManager's IsLogin, while the other handlers keep
 * nothing between messages.
 */
#include "sdk/ios/IosEngineCallBack.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "sdk/ZovSDKManager.h"
#include "sdk/base/KeptComponent.h"
#include "sdk/wire/MaskTokens.h"
#include "sdk/wire/WireValue.h"

#include <algorithm>

namespace ZovSDK {
namespace {

namespace Log = Engine::Log;
using Engine::Invoke;

// Looked up again at each call, so a handler uses the interface as it is when its message arrives.
const ZovSDKInterface& Channel() {
    return ZovSDKManager::Instance().Interface();
}

void NoteLogin(bool isLogin) {
    constexpr int kLoggedIn = 100;
    Engine::App().Store().SetInt(IosEngineCallBack::kLoginKey, isLogin ? kLoggedIn : 0);
    // The value is flushed at once instead of waiting for a later save, and IsLogin follows it, so
    // the stored and the live state change together.
    Engine::App().Store().Flush();
    ZovSDKManager::Instance().IsLogin = isLogin;
}

void ShowOnLoginSuccessful(const std::string& msg) {
    Invoke(Channel().OnLoginSuccess, msg);
}

void ShowOnLoginFailed(const std::string& /*msg*/) {
    Invoke(Channel().OnLoginFail);
}

void LogoInCallBack(const std::string& msg) {
    Log::Info("回调登录成功");
    // The state is recorded before the callback runs, so a listener that checks IsLogin already
    // finds it true. The separate message "ShowOnLoginSuccessful" raises the same callback without
    // recording anything.
    NoteLogin(true);
    ShowOnLoginSuccessful(msg);
}

void LogoOutCallBack(const std::string& /*msg*/) {
    NoteLogin(false);
    Log::Info("回调登出");
}

void ShowVideoCallBack(const std::string& /*msg*/) {
    // The text is ignored: the arrival of the message is itself the reward.
    Invoke(Channel().OnRewardVideo, ZovSDKInterface::kRewarded);
    Log::Info("播放激励视频回调");
}

void GameCenterCallBack(const std::string& msg) {
    // Only the exact text "0" is logged as a failure; every other text, even an empty one, is
    // logged as a success.
    Log::Info("{}", msg == "0" ? "失败" : "成功");
}

void SendPropsCallBack(const std::string& msg) {
    // The separator comes in any letter case, and the ids keep theirs.
    constexpr std::string_view kSeparator = "&zov&";
    // Splitting the lowered copy finds the separator in any case; the parts then serve only for
    // their lengths. For "AB12&ZOV&Gem" they are "ab12" and "gem", so the ids are cut from msg at
    // 0 for 4 characters and at 4 + 5 = 9 for 3, which gives "AB12" and "Gem".
    const std::vector<std::string> parts = Split(Engine::ToLower(msg), kSeparator);
    if (parts.size() < 2) {
        Log::Error("下发道具数据有误：{}", MaskTokens(msg));
        return;
    }
    Log::Info("订单号:{} 商品id:{}", msg.substr(0, parts[0].size()),
              msg.substr(parts[0].size() + kSeparator.size(), parts[1].size()));
}

void PayCallBack(const std::string& msg) {
    const WireValue result = WireValue::Parse(msg);
    // The three fields are read before the callback is entered, so a field that fails to read
    // means no callback at all.
    Invoke(Channel().OnPayResult, result["payResult"].Int(), result["productId"].Text(), result["orderId"].Text());
}

/// A screen is waiting for this one, so a malformed answer counts as a failed request.
void OnBlockedWordsResult(const std::string& msg) {
    // Both flags start as false and are assigned together after both reads, so a failure at either
    // one leaves the pair false and the callback below still runs.
    std::pair<bool, bool> flags;
    const Engine::Status read = Attempt([&] {
        const WireValue result = WireValue::Parse(msg);
        flags = {result["reqSuccess"].FlagOrFalse(), result["isContain"].FlagOrFalse()};
    });
    if (!read)
        Log::Error("[敏感词] 回调解析失败: {} / {}", MaskTokens(msg), read.Error());
    const auto [reqSuccess, isContain] = flags;
    Log::Info("[敏感词] reqSuccess={} isContain={}", reqSuccess, isContain);
    Invoke(Channel().OnBlockedWordsResult, reqSuccess, isContain);
}

void OnRedeemResult(const std::string& msg) {
    const WireValue result = WireValue::Parse(msg);
    Invoke(Channel().OnRedeemResult, result["propNumber"].Int(), result["propTypeStr"].Text(), result["msgStr"].Text(),
           "");
}

void OnAdStatusResult(const std::string& msg) {
    const WireValue status = WireValue::Parse(msg);
    const AdParams report{.platform = "ios",
                          .adCode = status["adCode"].TextOrEmpty(),
                          .adSource = std::to_string(status["adSource"].Int()),
                          .adType = status["adType"].Int(),
                          .adStatus = status["adStatus"].Int(),
                          .error = status["msg"].TextOrEmpty()};
    // Types numbered above AD_TYPE_NATIVEBIG are dropped here without a log entry.
    if (report.adType <= AdParams::AD_TYPE_NATIVEBIG)
        Channel().RaiseAdResult(report);
}

void OnRedemptionCode(const std::string& productId) {
    Invoke(Channel().OnRedemptionCode, productId);
}

struct Handler {
    std::string_view method;
    void (*handle)(const std::string& msg);
};

// Names are compared exactly, including case, and must match what the iOS side sends. Two names
// may share a handler, as both logout messages do.
constexpr Handler kHandlers[] = {{"LogoInCallBack", LogoInCallBack},
                                 {"ShowOnLoginSuccessful", ShowOnLoginSuccessful},
                                 {"ShowOnLoginFailed", ShowOnLoginFailed},
                                 {"LogoOutCallBack", LogoOutCallBack},
                                 {"UserLogoutCallBack", LogoOutCallBack},
                                 {"ShowVideoCallBack", ShowVideoCallBack},
                                 {"GameCenterCallBack", GameCenterCallBack},
                                 {"SendPropsCallBack", SendPropsCallBack},
                                 {"PayCallBack", PayCallBack},
                                 {"OnBlockedWordsResult", OnBlockedWordsResult},
                                 {"OnRedeemResult", OnRedeemResult},
                                 {"OnAdStatusResult", OnAdStatusResult},
                                 {"setAppstoreRedemptionCodeRedemptionBlock", OnRedemptionCode}};

} // namespace

IosEngineCallBack& IosEngineCallBack::InitCallback() {
    // The iOS side addresses its messages to this object name, so it cannot be changed on this
    // side alone.
    return KeptComponent<IosEngineCallBack>("OSEvent");
}

bool IosEngineCallBack::OnMessage(std::string_view method, std::string_view text) {
    const Handler* handler = std::ranges::find(kHandlers, method, &Handler::method);
    if (handler == std::end(kHandlers))
        return false;
    // The result tells whether the method is known, not whether it worked: a handler that fails is
    // logged and still gives true.
    if (const Engine::Status handled = Attempt([&] { handler->handle(std::string(text)); }); !handled)
        Log::Error("[ZovSDK][iOS] Malformed message {} {}: {}", method, MaskTokens(text), handled.Error());
    return true;
}

} // namespace ZovSDK
