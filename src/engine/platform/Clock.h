#pragma once

#include <cstdint>

namespace Engine {

/// The platform's two clocks and its time zone.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since some fixed moment. It never runs backwards.
    virtual double RealSeconds() const = 0;
    /// The wall clock, since 1970. The player can set it to anything.
    virtual std::int64_t UtcMilliseconds() const = 0;
    /// How far local time is ahead of UTC at that moment.
    virtual int ZoneOffsetSeconds(std::int64_t utcMilliseconds) const = 0;
};

} // namespace Engine
