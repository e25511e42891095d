/*
 * Converts dates to and from millisecond counts, and small texts for display and paths. The date
 * functions lean on DateTime's kind: one that already has the wanted kind keeps its count, and
 * another is shifted by the zone offset.
 */
#include "framework/util/ExtensionManager.h"

#include <algorithm>

namespace Yarrow8::ExtensionManager {

std::int64_t ParseToEpoch(const DateTime& date) {
    // The zone offset becomes part of the number: 12:00 UTC in a zone of +9 hours gives the count
    // that reads 21:00.
    return date.ToLocal().Milliseconds();
}

std::int64_t ParseToEpochUniversal(const DateTime& date) {
    return date.ToUtc().Milliseconds();
}

DateTime ParseToLocalTime(std::int64_t milliseconds) {
    return ParseToUniversalTime(milliseconds).ToLocal();
}

DateTime ParseToUniversalTime(std::int64_t milliseconds) {
    return {milliseconds, DateTime::Kind::Utc};
}

std::string ParseToCashFormat(int number) {
    return Format("{0:N0}", number);
}

std::string ParseToCashFormat(std::string_view text) {
    const std::optional<int> number = ParseInt(text);
    return number ? ParseToCashFormat(*number) : std::string(text);
}

std::string LastOfSlashString(std::string_view text) {
    const std::size_t slash = text.rfind('/');
    // "a/b.png" gives "b.png", a text ending in a slash gives an empty one, and a text without any
    // comes back whole.
    return std::string(slash == std::string_view::npos ? text : text.substr(slash + 1));
}

std::string AppendLastSlash(std::string_view text) {
    return std::string(text) + (text.empty() || text.ends_with('/') ? "" : "/");
}

bool IsEnglishAndNumber(std::string_view text) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // Other characters don't matter: "ab-1" passes, while "ab" and "12" fail.
    return std::ranges::any_of(text, isLetter) && std::ranges::any_of(text, isDigit);
}

std::string Append(std::string text, std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts)
        text += part;
    return text;
}

void Clear(std::string& builder) {
    builder.clear();
}

} // namespace Yarrow8::ExtensionManager
