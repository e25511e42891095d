#pragma once

#include <cstdint>

/// Game times count milliseconds since 1970 on the local wall clock, so a day begins at every multiple of kDay.
namespace GameTime {

inline constexpr std::int64_t kSecond = 1000;
inline constexpr std::int64_t kMinute = 60 * kSecond;
inline constexpr std::int64_t kHour = 60 * kMinute;
inline constexpr std::int64_t kDay = 24 * kHour;

/// Short for NetworkManager::GetCurrentUTCTime.
std::int64_t Now();

constexpr std::int64_t StartOfDay(std::int64_t time) {
    return time - (time % kDay + kDay) % kDay;
}

} // namespace GameTime
