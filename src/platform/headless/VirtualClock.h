#pragma once

#include "engine/platform/Clock.h"
#include "platform/System.h"

#include <cmath>
#include <optional>

namespace Engine {

/// A clock that moves only when told to. It starts at 09:00 UTC on 10 January 2027, in the zone of UTC.
class VirtualClock final : public Clock {
public:
    double RealSeconds() const override { return m_Seconds; }
    std::int64_t UtcMilliseconds() const override { return m_UtcAtZero + std::llround(m_Seconds * 1000); }
    int ZoneOffsetSeconds(std::int64_t utcMilliseconds) const override {
        return m_ZoneOffset ? *m_ZoneOffset : System::ZoneOffsetSeconds(utcMilliseconds);
    }

    void Advance(double seconds) { m_Seconds += seconds; }
    /// Sets the wall clock alone, as a player can.
    void SetUtcMilliseconds(std::int64_t now) { m_UtcAtZero += now - UtcMilliseconds(); }
    void SetZoneOffsetSeconds(int offset) { m_ZoneOffset = offset; }
    void UseSystemZone() { m_ZoneOffset.reset(); }

private:
    double m_Seconds = 0;
    std::int64_t m_UtcAtZero = 1'799'571'600'000;
    std::optional<int> m_ZoneOffset = 0;
};

} // namespace Engine
