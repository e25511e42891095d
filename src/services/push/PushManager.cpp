/*
 * Asks for a local notification when the app loses focus and withdraws it when focus returns.
 * Losing focus leads to RegistAll, which reads the player's PUSH setting and the quest's remaining
 * time, then through AddPush to MobileNotificationManager, which raises an event for a listener.
 * The permission request is a separate path: it either answers at once or keeps the caller's
 * callbacks until OnPermissionAnswer picks one.
 */
#include "services/push/PushManager.h"

#include "engine/platform/Platform.h"
#include "framework/Shortcuts.h"
#include "framework/util/UtilManager.h"
#include "player/DataManager.h"
#include "services/push/MobileNotificationManager.h"

namespace {

constexpr int kTextQuestDoneTitle = 600259;
constexpr int kTextQuestDoneBody = 600260;

} // namespace

void PushManager::Initialization() {
    // The flag is set before the rest runs because UnregistAll does nothing while it is false. A
    // second call finds it true and returns.
    if (std::exchange(m_IsInitialized, true))
        return;
    MobileNotificationManager::Instance().Initialization();
    UnregistAll();
}

void PushManager::OnApplicationFocus(bool focused) {
    if (focused)
        UnregistAll();
    else
        RegistAll();
}

void PushManager::RegistAll() {
    if (!m_IsInitialized || !DataManager::Instance().GetConfigData().PUSH)
        return;
    // With no remaining time to report, the optional is empty and nothing is asked for.
    if (const std::optional<float> seconds = DataManager::Instance().TryGetQuestRemainTime())
        AddPush(kTextQuestDoneTitle, kTextQuestDoneBody, kLOCAL_PUSH_ID::Hallway, static_cast<int>(*seconds));
}

void PushManager::UnregistAll() {
    if (m_IsInitialized)
        MobileNotificationManager::Instance().CancelAllNotifiaction();
}

// Only a positive delay is passed on. RegistAll cuts the fraction off first, so 90.7 seconds
// becomes 90, while 0.9 becomes 0 and is dropped.
void PushManager::AddPush(int titleCode, int contentCode, kLOCAL_PUSH_ID type, int seconds) {
    if (seconds > 0)
        MobileNotificationManager::Instance().ScheduleNotitication(BundleText(titleCode), BundleText(contentCode),
                                                                   static_cast<int>(type), seconds);
}

bool PushManager::IsMustRequestPushPermission() const {
    return UtilManager::GetAndoridAPILevel() >= kMUST_REQUEST_PUSH_PERMISSION_API_LEVEL;
}

void PushManager::RequestPushPermissionAndroid(Action granted, Action denied, Action deniedAndDontAskAgain) {
    Permissions& permissions = App().GetPlatform().GetPermissions();
    // Below API level 33, or with the permission already held, granted runs before this method
    // returns, so a caller must be ready for it by then.
    if (!IsMustRequestPushPermission() || permissions.IsGranted(kPERMISSION_NOTIFICATIONS)) {
        Invoke(granted);
        return;
    }
    // The callbacks are stored before the request goes out, so that an answer finds them in place.
    m_RequestPushPermissionGrantedCallback = std::move(granted);
    m_RequestPushPermissionDeniedCallback = std::move(denied);
    m_RequestPushPermissionDeniedAndDontAskAgainCallback = std::move(deniedAndDontAskAgain);
    permissions.Request(kPERMISSION_NOTIFICATIONS,
                        Guarded([this](PermissionAnswer answer) { OnPermissionAnswer(answer); }));
}

void PushManager::OnPermissionAnswer(PermissionAnswer answer) {
    switch (answer) {
    case PermissionAnswer::Granted: Invoke(m_RequestPushPermissionGrantedCallback); break;
    case PermissionAnswer::Denied: Invoke(m_RequestPushPermissionDeniedCallback); break;
    case PermissionAnswer::DeniedAndDontAskAgain: Invoke(m_RequestPushPermissionDeniedAndDontAskAgainCallback); break;
    }
    // This follows the switch because the switch invokes the stored members themselves; clearing
    // them earlier would leave a granted or denied answer with an empty callback.
    ReleasePushPermissionCallback();
}

void PushManager::ReleasePushPermissionCallback() {
    m_RequestPushPermissionGrantedCallback = {};
    m_RequestPushPermissionDeniedCallback = {};
}
