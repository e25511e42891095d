#pragma once

#include "engine/base/Format.h"
#include "engine/base/Names.h"
#include "framework/util/DateTime.h"

/// Small conversions of enumerations, dates and texts.
namespace Yarrow8::ExtensionManager {

/// The member of T with that number, or nothing.
template <DescribedEnum T>
std::optional<T> Parse(int number) {
    for (const auto& [name, member] : kEnumMembers<T>) {
        if (static_cast<int>(member) == number)
            return member;
    }
    return std::nullopt;
}

/// The member of T with that name or decimal number, or nothing.
template <DescribedEnum T>
std::optional<T> Parse(std::string_view text) {
    const std::optional<int> number = ParseInt(text);
    return number ? Parse<T>(*number) : EnumFromName<T>(text);
}

/// The member of T that is named like the value, or nothing.
template <DescribedEnum T, DescribedEnum Other>
std::optional<T> Parse(Other value) {
    return EnumFromName<T>(EnumName(value));
}

/// A game time: milliseconds since 1970 on the local wall clock.
std::int64_t ParseToEpoch(const DateTime& date);
std::int64_t ParseToEpochUniversal(const DateTime& date);
/// These two take milliseconds since 1970 in UTC. For a game time, see UtilManager::ParseToTime.
DateTime ParseToLocalTime(std::int64_t milliseconds);
DateTime ParseToUniversalTime(std::int64_t milliseconds);

/// 1234567 gives "1,234,567". A text that is no 32-bit integer comes back as it is.
std::string ParseToCashFormat(int number);
std::string ParseToCashFormat(std::string_view text);
std::string LastOfSlashString(std::string_view text);
/// An empty text stays empty.
std::string AppendLastSlash(std::string_view text);
/// It holds both a Latin letter and a digit.
bool IsEnglishAndNumber(std::string_view text);
std::string Append(std::string text, std::initializer_list<std::string_view> parts);
void Clear(std::string& builder);

} // namespace Yarrow8::ExtensionManager
