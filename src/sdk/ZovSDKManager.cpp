/*
 * Adds the logic that plain forwarding lacks: login checks, callbacks tied to requests, and event
 * data turned into JSON. A request first stores its handler on the implementation and then makes
 * the call, since the answer may come at once. There is one slot for each kind of answer, so a new
 * request replaces the handler of one still waiting. Each frame also runs the reward pause's
 * watchdog and looks for the exit keys.
 */
#include "sdk/ZovSDKManager.h"

#include "engine/base/Log.h"
#include "engine/json/Mapper.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Input.h"
#include "engine/scene/Camera.h"
#include "sdk/android/ZovSDKCallback.h"
#include "sdk/base/KeptComponent.h"

namespace ZovSDK {
namespace {

namespace Log = Engine::Log;

/// The channel's answer to each of the three archive operations.
struct ArchiveAnswer {
    // Optional, so that an answer without the field can be told from an archive that is an empty
    // text.
    std::optional<std::string> gameArchive;
};
BOOST_DESCRIBE_STRUCT(ArchiveAnswer, (), (gameArchive))

TextCallback ArchiveHandler(TextCallback callback) {
    // Unwraps the answer, so that {"gameArchive":"abc"} reaches the callback as abc. A malformed
    // answer is only logged and the callback is not run, so a caller must not wait on it without a
    // way out.
    return [callback = std::move(callback)](const std::string& text) {
        const auto answer = Engine::FromJsonText<ArchiveAnswer>(text);
        if (answer && answer->gameArchive)
            Engine::Invoke(callback, *answer->gameArchive);
        else
            Log::Error("[ZovSDK] Malformed archive answer: {}", answer ? "no gameArchive" : answer.Error());
    };
}

bool IsOnAndroid() {
    return Engine::App().GetPlatform().GetDevice().PlatformName() == "Android";
}

} // namespace

ZovSDKManager& ZovSDKManager::Instance() {
    return KeptComponent<ZovSDKManager>("ZovSDKManager");
}

void ZovSDKManager::OnCreate() {
    ZovSDKCallback::InitCallback();
    Log::Info("[ZovSDK] Version {}", ZovSdkVersion);
}

void ZovSDKManager::Update() {
    // This has to keep running while the time scale is 0, because the watchdog is what ends a
    // pause left behind.
    m_Pause.Watch();
    for (const Engine::Key key : {Engine::Key::Back, Engine::Key::Home}) {
        if (Engine::Input().KeyWentDown(key) && IsOnAndroid())
            Exit();
    }
}

void ZovSDKManager::OnDestroy() {
    // Destroying this object quits the application, so it must live as long as the game.
    Engine::App().Quit();
}

void ZovSDKManager::Login() {
    // A player already logged in causes no request, so this call brings no new login answer.
    if (IsLogin)
        Log::Info("玩家已经登录");
    else
        Interface().Login();
}

void ZovSDKManager::LogOut() {
    if (IsLogin)
        Interface().Logout();
}

void ZovSDKManager::SwitchAccount() {
    if (IsLogin)
        Interface().switchAccount();
    else
        Log::Info("玩家未登录，请直接登录账号，无需切换账号");
}

void ZovSDKManager::Pay(const ZOVPayParams& payParams) {
    // Without a login the payment is not remembered: a login starts instead, and the caller has to
    // ask for the payment again afterwards.
    if (IsLogin)
        Interface().Pay(payParams);
    else
        Interface().Login();
}

void ZovSDKManager::PayCall(const ZOVPayParams& payParams, const PayCallback& success, const PayCallback& fail) {
    // When nobody is logged in, no handler is set and neither callback hears of this request; Pay
    // below only starts the login.
    if (IsLogin) {
        // The request and both callbacks are copied because the answer may come long after this
        // method returns. The handler stays in place after an answer, so it also receives later
        // results until it is replaced.
        Interface().OnPayResult = [payParams, success, fail](int code, const std::string& productId,
                                                             const std::string& orderId) {
            // Any other code counts as neither success nor failure, and the handler goes on
            // waiting.
            if (code != ZovSDKInterface::kPaid && code != ZovSDKInterface::kPayFailed)
                return;
            // The two ids come from the answer and the rest from the request, so the callback gets
            // the order that was actually answered, even if its product differs.
            ZOVPayParams order = payParams;
            order.productId = productId;
            order.orderId = orderId;
            const bool isPaid = code == ZovSDKInterface::kPaid;
            Log::Info("{}", isPaid ? "支付成功" : "支付失败");
            Log::Info("{}", isPaid ? "Payment successful" : "Payment failed");
            Engine::Invoke(isPaid ? success : fail, order);
        };
    }
    Pay(payParams);
}

void ZovSDKManager::GetBlockedWords(const std::string& str, BlockedWordsResult callback) {
    Interface().OnBlockedWordsResult = std::move(callback);
    // An empty text is sent as the word "default", so the implementation does not get an empty one
    // from here.
    Interface().getBlockedWords(str.empty() ? "default" : str);
}

void ZovSDKManager::getGameObbRes(const std::string& version, TextCallback callback) {
    Interface().OnResourceResult = std::move(callback);
    Interface().getGameObbRes(version);
}

void ZovSDKManager::SetGameArchive(const std::string& id, const std::string& data, const TextCallback& callback) {
    // Saving, reading and clearing share this one slot. Starting one before the last has answered
    // would send the earlier answer to the newer callback.
    Interface().OnGameArchiveResult = ArchiveHandler(callback);
    Interface().setGameArchive(id, data);
}

void ZovSDKManager::GetGameArchive(const std::string& id, const TextCallback& callback) {
    Interface().OnGameArchiveResult = ArchiveHandler(callback);
    Interface().getGameArchive(id);
}

void ZovSDKManager::ClearGameArchive(const std::string& id, const TextCallback& callback) {
    Interface().OnGameArchiveResult = ArchiveHandler(callback);
    Interface().ClearGameArchive(id);
}

void ZovSDKManager::UmCustomeEvent(const std::string& eventId) {
    Interface().UmCustomEvent(eventId, "");
}

void ZovSDKManager::UmCustomeEvents(const std::string& eventId, const std::string& label) {
    // The event's id serves as the key too: event "level" with label "3" is sent with
    // {"level":"3"}.
    UmCustomeEventDictionary(eventId, {{eventId, label}});
}

void ZovSDKManager::UmCustomeEventDictionary(const std::string& eventId,
                                             const std::map<std::string, std::string>& values) {
    Interface().UmCustomEvent(eventId, Engine::ToJsonText(values));
}

void ZovSDKManager::ShowZovCutomDialog(const std::optional<ZovCustomDialog::ZovCutomDialogData>& data,
                                       const FlagCallback& callback) {
    // Without data no dialog is requested and the callback is not called.
    if (data)
        EventManager::Instance().DispatchClientEvent(ClientEventType::CustomDialog, {*data, callback});
}

int ZovSDKManager::getWidth() {
    // The cast drops any fraction instead of rounding.
    return static_cast<int>(Engine::kScreenSize.x);
}

int ZovSDKManager::getHeight() {
    return static_cast<int>(Engine::kScreenSize.y);
}

} // namespace ZovSDK
