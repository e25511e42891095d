#pragma once

#include "sdk/analytics/AnalyticsInterface.h"

#include <memory>

namespace ZovSDK {

/// Relays the SDK's analytics to the sink that GameSetting names. Without one it does nothing.
class AnalyticsManager {
public:
    /// The sink's name among NamedClasses<AnalyticsInterface>.
    static constexpr std::string_view kGravityEngineClass = "ZovGravityEngine";

    static AnalyticsManager& Instance();

    void Init() { Relay(&AnalyticsInterface::Init); }
    void setRegister(const std::string& msg) { Relay(&AnalyticsInterface::setRegister, msg); }
    void Login(const std::string& msg) { Relay(&AnalyticsInterface::Login, msg); }
    void Pay(const ZOVPayParams& payParams) { Relay(&AnalyticsInterface::Pay, payParams); }
    void setCustom(const std::string& eventId, const std::string& eventData) {
        Relay(&AnalyticsInterface::setCustom, eventId, eventData);
    }
    void TrackAdEvent(const AdParams& report) { Relay(&AnalyticsInterface::TrackAdEvent, report); }
    void setUserProperty(const std::string& user) { Relay(&AnalyticsInterface::setUserProperty, user); }
    void setUserSetOnce(const std::string& user) { Relay(&AnalyticsInterface::setUserSetOnce, user); }
    void setTrackUserAdd(const std::string& user) { Relay(&AnalyticsInterface::setTrackUserAdd, user); }

private:
    /// Null without a sink. A failed lookup is tried again at the next call.
    AnalyticsInterface* Sink();

    template <class Operation, class... Args>
    void Relay(Operation operation, const Args&... args) {
        if (AnalyticsInterface* sink = Sink())
            (sink->*operation)(args...);
    }

    std::unique_ptr<AnalyticsInterface> m_Sink;
};

} // namespace ZovSDK
