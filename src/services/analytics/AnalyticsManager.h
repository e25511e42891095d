#pragma once

#include "framework/core/Singletons.h"
#include "services/analytics/EventParams.h"

/// The events of Yarrow8::AnalyticsManager, which knows them by number.
enum class kANALYTICS { StoryReset = 42 };

namespace Yarrow8 {

/// The front of the studio's own analytics. It sends nothing.
class AnalyticsManager : public SingletonObject<AnalyticsManager> {
public:
    void SetUserID(std::string_view /*userId*/) {}
    void LogEvent(kANALYTICS /*name*/) {}
    void LogEvent(kANALYTICS /*name*/, std::string_view /*property*/, const EventValue& /*value*/) {}
};

} // namespace Yarrow8
