#pragma once

#include "engine/platform/Permissions.h"
#include "framework/core/Singletons.h"

enum class kLOCAL_PUSH_ID { Hallway = 1000 };

/// Asks for the permission to notify, and schedules word of the hallway quest's end while the game is out of focus.
class PushManager : public SingletonSceneObject<PushManager> {
public:
    static constexpr std::string_view kPERMISSION_NOTIFICATIONS = "android.permission.POST_NOTIFICATIONS";
    static constexpr int kMUST_REQUEST_PUSH_PERMISSION_API_LEVEL = 33;

    /// Nothing is scheduled before it, and the boot does not call it.
    void Initialization() override;
    void RegistAll();
    void UnregistAll();
    /// The codes are bundle text ids.
    void AddPush(int titleCode, int contentCode, kLOCAL_PUSH_ID type, int seconds);

    bool IsMustRequestPushPermission() const;
    /// Grants at once where no permission is needed, or it was given before.
    void RequestPushPermissionAndroid(Action granted, Action denied, Action deniedAndDontAskAgain);
    void ReleasePushPermissionCallback();

private:
    void OnApplicationFocus(bool focused) override;
    void OnPermissionAnswer(PermissionAnswer answer);

    bool m_IsInitialized = false;
    Action m_RequestPushPermissionGrantedCallback;
    Action m_RequestPushPermissionDeniedCallback;
    Action m_RequestPushPermissionDeniedAndDontAskAgainCallback;
};
