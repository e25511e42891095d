/*
 * Turns the texts that the Android side sends into calls of the channel's callbacks. Each text is
 * parsed into a number and an inner message; the number picks the callback, and the inner message
 * is passed on as it is or parsed once more. The callbacks are those that the facade installed on
 * the same channel, so a request must install its own before it is sent.
 */
#include "sdk/android/ZovSDKCallback.h"

#include "engine/base/Log.h"
#include "engine/json/JsonCursor.h"
#include "sdk/ZovSDKManager.h"
#include "sdk/android/AndroidMessages.h"
#include "sdk/base/KeptComponent.h"
#include "sdk/wire/MaskTokens.h"
#include "sdk/wire/WireValue.h"

namespace ZovSDK {
namespace {

namespace Log = Engine::Log;
using Engine::Invoke;

void RaisePayResult(const ZovSDKInterface& channel, const WireValue& result) {
    Invoke(channel.OnPayResult, result["payResult"].Int(), result["productId"].Text(), result["orderId"].Text());
}

void RaiseRedeemResult(const ZovSDKInterface& channel, const WireValue& result) {
    Invoke(channel.OnRedeemResult, result["propNumber"].Int(), result["propType"].Text(), result["msg"].Text(),
           result["propList"].TextOrEmpty());
}

/// The answer is "true_false": whether the request worked, and whether the text passed.
void RaiseBlockedWords(const ZovSDKInterface& channel, const std::string& answer) {
    // "true_false" raises the callback with (true, true): the request worked and the text is
    // blocked. "true_true" raises it with (true, false). Parts after the second are ignored.
    const std::vector<std::string> flags = Split(answer, "_");
    if (flags.size() < 2)
        throw Engine::MappingError("expected two flags");
    const bool ok = ReadFlag(flags[0]);
    const bool pass = ReadFlag(flags[1]);
    Log::Info("[敏感词][Android] 原生返回 ok={} pass={}", ok, pass);
    // The channel reports whether the text passed, the callback whether it is blocked, hence the
    // negation.
    Invoke(channel.OnBlockedWordsResult, ok, !pass);
}

void RaiseAdStatus(const ZovSDKInterface& channel, const WireValue& status) {
    // The handlers compare adType with their own kind, so the number has to reach them as the
    // Android side sent it.
    const AdParams report{.platform = "android",
                          .adCode = status["adCode"].TextOrEmpty(),
                          .adSource = status["adSource"].TextOrEmpty(),
                          .adType = status["adType"].IntOrZero(),
                          .adStatus = status["adStatus"].IntOrZero(),
                          .error = status["error"].TextOrEmpty()};
    if (report.adType != AdParams::AD_TYPE_NATIVE_LUCENCY)
        channel.RaiseAdResult(report);
}

void Dispatch(FromAndroid type, const std::string& msg) {
    ZovSDKManager& sdk = ZovSDKManager::Instance();
    const ZovSDKInterface& channel = sdk.Interface();
    switch (type) {
    case FromAndroid::InitSDKSuccessful: Invoke(channel.OnInitSDKSuccessful); break;
    case FromAndroid::InitSDKFail: Invoke(channel.OnInitSDKFail); break;
    case FromAndroid::LoginSuccess:
        // Set before the callback, so that code reacting to the login already finds IsLogin true
        // and can pay at once. The logout keeps the same order.
        sdk.IsLogin = true;
        Invoke(channel.OnLoginSuccess, msg);
        break;
    case FromAndroid::LoginFail: Invoke(channel.OnLoginFail); break;
    case FromAndroid::Exit: break;
    case FromAndroid::PayResult: RaisePayResult(channel, WireValue::Parse(msg)); break;
    case FromAndroid::onRedeemResult: RaiseRedeemResult(channel, WireValue::Parse(msg)); break;
    // Here msg is the code that AnswerHandler compares with kRewarded and kNotRewarded.
    case FromAndroid::onResult: Invoke(channel.OnRewardVideo, msg); break;
    case FromAndroid::onResourceResult: Invoke(channel.OnResourceResult, msg); break;
    case FromAndroid::LogOut:
        sdk.IsLogin = false;
        Invoke(channel.OnLoginOut);
        break;
    case FromAndroid::onSwitchAccount: Invoke(channel.OnSwitchAccount, msg); break;
    case FromAndroid::getGameArchive:
        // Only the logged text is masked; the callback receives the archive unchanged.
        Log::Info("msg::::::::::存档{}", MaskTokens(msg));
        Invoke(channel.OnGameArchiveResult, msg);
        break;
    case FromAndroid::OnSelectResult: RaiseBlockedWords(channel, msg); break;
    case FromAndroid::onAdResult: RaiseAdStatus(channel, WireValue::Parse(msg)); break;
    case FromAndroid::ThirdResult: Invoke(channel.OnThirdPartyResult, msg); break;
    }
}

} // namespace

ZovSDKCallback& ZovSDKCallback::InitCallback() {
    return KeptComponent<ZovSDKCallback>("ZovReceive");
}

void ZovSDKCallback::recieveMessageFromAndroid(std::string_view text) {
    // Parsing and dispatch share one attempt, so an error in the inner message is logged below
    // just like one in the outer text.
    const Engine::Status handled = Attempt([text] {
        const WireValue message = WireValue::Parse(text);
        const int type = message["type"].Int();
        const std::string msg = message["msg"].Text();
        Log::Info("[ZovSDK][Android] type={} msg={}", type, MaskTokens(msg));
        // A number without an enumerator, such as 11, may be cast as well: it matches no case in
        // Dispatch and does nothing.
        Dispatch(static_cast<FromAndroid>(type), msg);
    });
    if (!handled)
        Log::Error("[ZovSDK][Android] Malformed message {}: {}", MaskTokens(text), handled.Error());
}

bool ZovSDKCallback::OnMessage(std::string_view method, std::string_view text) {
    if (method != "recieveMessageFromAndroid")
        return false;
    recieveMessageFromAndroid(text);
    return true;
}

} // namespace ZovSDK
