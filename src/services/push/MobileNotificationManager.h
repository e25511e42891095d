#pragma once

#include "framework/core/Singletons.h"

namespace Quillmoth {

/// The front of the device's local notifications. It schedules nothing.
class MobileNotificationManager : public NewSingletonSceneObject<MobileNotificationManager> {
public:
    /// Where a notification service would listen. Carries (title, text, id, seconds from now).
    Event<const std::string&, const std::string&, int, int> OnScheduled;

    bool IsEnabledNotification() const { return false; }
    void ScheduleNotitication(const std::string& localPushName, const std::string& localPushText, int localPushId,
                              int localPushSecond) const {
        OnScheduled.Raise(localPushName, localPushText, localPushId, localPushSecond);
    }
    void CancelNotification(int /*id*/) {}
    void CancelAllNotifiaction() {}
};

} // namespace Quillmoth
