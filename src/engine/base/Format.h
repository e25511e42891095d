#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// One argument of Format.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills an authored pattern: {0}, and for numbers {0:D2} or {0:00} (leading zeros), {0:F2} or {0:0.00} (decimals),
/// {0:0.##} (decimals as needed), {0:N0} or {0:#,##0} (thousands). Anything else stays as it is, so no text can fail.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

/// The whole text as a decimal number, or nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// These three touch ASCII only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string_view Trim(std::string_view text);

} // namespace Engine
