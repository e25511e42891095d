#pragma once

#include "framework/core/Singletons.h"
#include "framework/util/SecondTicker.h"

#include <map>

/// Reports once a minute that the player is active, when the start-up record asks for it. There is no server to report
/// to, so a report never ends.
class ActiveUserTracker : public SingletonSceneObject<ActiveUserTracker> {
public:
    /// Takes the reply and whether it is an error.
    using ReplyCallback = std::function<void(const std::string&, bool)>;

    /// Reports when one is due. It also runs by itself every second.
    void CheckActiveTime();
    /// The time is universal.
    void ReqUpdateUserData(std::int64_t dt);
    void RequestFunction(std::string function, std::map<std::string, std::string> dic, ReplyCallback callback);
    bool IsReporting() const { return m_IsNetworkConnect; }

private:
    void Update() override;

    SecondTicker m_Tick;
    bool m_IsNetworkConnect = false;
};
