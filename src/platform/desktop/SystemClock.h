/*
 * Reads time from the system: a steady count of seconds for measuring spans, and the wall clock
 * with its zone offset for dates.
 */
#pragma once

#include "engine/platform/Clock.h"
#include "platform/System.h"

#include <chrono>

namespace Engine {

/// The machine's own clocks.
class SystemClock final : public Clock {
public:
    double RealSeconds() const override {
        // Setting the wall clock does not move this one. Its zero is arbitrary, so only
        // differences count.
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    std::int64_t UtcMilliseconds() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
    int ZoneOffsetSeconds(std::int64_t utcMilliseconds) const override {
        return System::ZoneOffsetSeconds(utcMilliseconds);
    }
};

} // namespace Engine
