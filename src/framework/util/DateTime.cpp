/*
 * Turns a count of milliseconds into calendar fields and moves it between UTC and local time. The
 * fields are worked out from the count on each call, by way of DayNumber. Operations that change a
 * reading build a new one through the clamping constructor, so their results stay within the
 * bounds.
 */
#include "framework/util/DateTime.h"

#include "engine/runtime/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Yarrow8 {
namespace {

// Stored times may hold anything, and within these bounds no arithmetic on them overflows.
constexpr std::int64_t kFirstMoment = -62'135'596'800'000;
constexpr std::int64_t kLastMoment = 253'402'300'799'999;

std::chrono::year_month_day CalendarDate(std::int64_t dayNumber) {
    return std::chrono::sys_days(std::chrono::days(dayNumber));
}

std::int64_t ZoneOffset(std::int64_t utcMilliseconds) {
    return std::int64_t{Time::ZoneOffsetSeconds(utcMilliseconds)} * 1000;
}

} // namespace

DateTime::DateTime(std::int64_t milliseconds, Kind kind)
    : m_Milliseconds(std::clamp(milliseconds, kFirstMoment, kLastMoment)), m_Kind(kind) {}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    using namespace std::chrono;
    // An hour, minute or second beyond its range carries over: hour 24 gives the next midnight.
    const auto moment =
        sys_days(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute) + seconds(second);
    return {duration_cast<milliseconds>(moment.time_since_epoch()).count(), kind};
}

DateTime DateTime::UtcNow() {
    return {Time::UtcMilliseconds(), Kind::Utc};
}

std::int64_t DateTime::DayNumber() const {
    // Rounds down, not towards zero, so -1 ms falls on day -1, the last day of 1969, and not on
    // day 0.
    return std::chrono::floor<std::chrono::days>(std::chrono::milliseconds(m_Milliseconds)).count();
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(DayNumber()).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(DayNumber()).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(DayNumber()).day()));
}

int DateTime::SecondOfDay() const {
    // Counting from this day's midnight keeps the result positive before 1970: -1 ms gives 86399.
    return static_cast<int>((m_Milliseconds - Date().m_Milliseconds) / 1000);
}

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr auto kLongest = static_cast<double>(kLastMoment - kFirstMoment);
    // Limited before rounding, because llround has no defined result beyond its type's range. The
    // constructor then clamps the sum.
    return {m_Milliseconds + std::llround(std::clamp(seconds * 1000, -kLongest, kLongest)), m_Kind};
}

DateTime DateTime::ToLocal() const {
    return m_Kind == Kind::Local ? *this : DateTime(m_Milliseconds + ZoneOffset(m_Milliseconds), Kind::Local);
}

DateTime DateTime::ToUtc() const {
    if (m_Kind == Kind::Utc)
        return *this;
    // The offset belongs to the instant that is sought, so a first guess finds out which one holds.
    const std::int64_t guess = m_Milliseconds - ZoneOffset(m_Milliseconds);
    // Where +2 hours becomes +1 at 01:00 UTC, local 01:30 first gets +1 and the guess 00:30 UTC.
    // There +2 still holds, so the result is 23:30 UTC the day before.
    return {m_Milliseconds - ZoneOffset(guess), Kind::Utc};
}

} // namespace Yarrow8
