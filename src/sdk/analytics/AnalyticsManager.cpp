/*
 * Finds the shared manager and creates its sink on first use.
 */
#include "sdk/analytics/AnalyticsManager.h"

#include "sdk/GameSetting.h"
#include "sdk/base/NamedClasses.h"

namespace ZovSDK {

AnalyticsManager& AnalyticsManager::Instance() {
    return Engine::App().Singleton<AnalyticsManager>();
}

AnalyticsInterface* AnalyticsManager::Sink() {
    // The setting is asked only while there is no sink. Switching it on later takes effect at the
    // next call; switching it off does not remove an existing sink.
    if (m_Sink || !GameSetting::Instance().isGravityEngine())
        return m_Sink.get();

    if (auto sink = NamedClasses<AnalyticsInterface>::Instance().Create(kGravityEngineClass))
        m_Sink = std::move(*sink);
    else
        Engine::Log::Warning("ZOVSDK AnalyticsManager _analyticsInterface Exception:{}", sink.Error());
    return m_Sink.get();
}

} // namespace ZovSDK
