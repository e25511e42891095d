#pragma once

#include "framework/core/Namespaces.h"

#include <cstdint>

namespace Yarrow8 {

/// A reading of a calendar and a clock, and whose clock it was.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    static constexpr std::int64_t kMillisecondsPerDay = 24LL * 60 * 60 * 1000;

    DateTime() = default;
    /// That long after 1970-01-01 00:00 on its own clock; held within the years 1 to 9999.
    DateTime(std::int64_t milliseconds, Kind kind);
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         Kind kind = Kind::Local);
    /// By the device's clock. Game rules ask the game clock instead, which the player cannot turn while playing.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocal(); }

    std::int64_t Milliseconds() const { return m_Milliseconds; }
    /// Whole days since 1970-01-01.
    std::int64_t DayNumber() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return SecondOfDay() / 3600; }
    int Minute() const { return SecondOfDay() / 60 % 60; }
    int Second() const { return SecondOfDay() % 60; }
    int SecondOfDay() const;

    /// The midnight that began this day.
    DateTime Date() const { return {DayNumber() * kMillisecondsPerDay, m_Kind}; }
    /// To the nearest millisecond.
    DateTime AddSeconds(double seconds) const;
    /// An unspecified reading counts as one of the other kind.
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    bool operator==(const DateTime&) const = default;

private:
    std::int64_t m_Milliseconds = 0;
    Kind m_Kind = Kind::Unspecified;
};

} // namespace Yarrow8
