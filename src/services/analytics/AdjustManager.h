#pragma once

#include "engine/runtime/Time.h"
#include "framework/assets/SettingsAsset.h"
#include "framework/core/Singletons.h"
#include "services/analytics/EventParams.h"
#include "services/analytics/PacedQueue.h"

/// The attribution service's keys, from the built-in settings asset of this name.
struct AdjustSetting {
    static const AdjustSetting& Instance();

    std::string m_AppToken;
    std::string m_RevenueToken;
    bool m_IsSandboxMode = false;
};
BOOST_DESCRIBE_STRUCT(AdjustSetting, (), (m_AppToken, m_RevenueToken, m_IsSandboxMode))

inline const AdjustSetting& AdjustSetting::Instance() {
    return SettingsAsset<AdjustSetting>("AdjustSetting");
}

/// An attribution event that waits for its turn.
struct AdjustEventData {
    std::string NAME;
    EventParams ARGS;
};

/// The front of the attribution service. It sends nothing.
class AdjustManager : public SingletonSceneObject<AdjustManager> {
public:
    static constexpr std::string_view kREVENUE = "REVENUE";
    static constexpr float kLOG_INTERVAL_SEC = 0.166F;

    void DisposeObject() override {}

    void Event(const std::string& eventName, const EventParams& dicParam, bool isImmediate = true) {
        if (!isImmediate)
            m_QueueOfEvent.Push({eventName, dicParam});
    }
    std::size_t QueuedEvents() const { return m_QueueOfEvent.Size(); }

private:
    void Update() override { m_QueueOfEvent.Advance(Time::Delta()); }

    PacedQueue<AdjustEventData> m_QueueOfEvent{kLOG_INTERVAL_SEC};
};
