/*
 * Fills numbered fields such as {0} or {1:0.0#} in a pattern, and holds the parsing, case and
 * trimming helpers around that. FormatList cuts out a field, reads its index and passes the rest
 * on as a form, which is parsed into digit and decimal limits that steer how the number is
 * written. Unusable input raises no error: a bad field stays as text, and an unknown form falls
 * back to plain output.
 */
#include "engine/base/Format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

/// How a number is to be written.
struct NumberForm {
    // Whole digits are padded with zeros up to leastDigits. Decimals are rounded to mostDecimals,
    // then trailing zeros are dropped down to leastDecimals.
    int leastDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool thousands = false;
};

int Count(std::string_view text, char wanted) {
    return static_cast<int>(std::ranges::count(text, wanted));
}

// Understands masks and letter forms. "#,##0.00" gives one digit at least, exactly two decimals
// and thousands separators; "0.0#" gives one or two decimals. "D3" pads to three digits, "F1"
// fixes one decimal, and "N0" adds separators without decimals. Nothing means that the form is not
// understood.
std::optional<NumberForm> ParseForm(std::string_view form) {
    constexpr std::size_t kLongestForm = 20;
    constexpr int kMostDigits = 20;
    if (form.empty() || form.size() > kLongestForm)
        return std::nullopt;

    if (form.find_first_not_of("0#,.") == std::string_view::npos) {
        const std::size_t point = std::min(form.find('.'), form.size());
        const std::string_view whole = form.substr(0, point);
        const std::string_view decimals = form.substr(point);
        const int fixed = Count(decimals, '0');
        return NumberForm{Count(whole, '0'), fixed, fixed + Count(decimals, '#'), Count(whole, ',') > 0};
    }

    const std::string letter = ToUpper(form.substr(0, 1));
    // A missing or unreadable count becomes 1 for D and 2 for the others. The clamp turns "F99"
    // into 20 decimals and "F-1" into none.
    const int digits = std::clamp(ParseInt(form.substr(1)).value_or(letter == "D" ? 1 : 2), 0, kMostDigits);
    if (letter == "D")
        return NumberForm{.leastDigits = digits};
    if (letter == "F" || letter == "N")
        return NumberForm{1, digits, digits, letter == "N"};
    return std::nullopt;
}

std::string WriteNumber(double number, const NumberForm& form) {
    // The sign is set aside and put back at the end, so padding and separators see digits only: -5
    // with "000" becomes "-005".
    const std::string digits = fmt::format("{:.{}f}", number < 0 ? -number : number, form.mostDecimals);
    const std::size_t point = std::min(digits.find('.'), digits.size());

    std::string whole = fmt::format("{:0>{}}", digits.substr(0, point), form.leastDigits);
    // Works from the right, so an insertion never shifts the positions still to come: "1234567"
    // becomes "1234,567", then "1,234,567".
    for (std::size_t at = whole.size(); form.thousands && at > 3; at -= 3)
        whole.insert(at - 3, ",");

    std::string decimals = digits.substr(std::min(point + 1, digits.size()));
    // With one to two decimals, 2.50 becomes "2.5". With none required, 3.00 loses all its
    // decimals, and the point goes too.
    while (std::ssize(decimals) > form.leastDecimals && decimals.back() == '0')
        decimals.pop_back();
    return fmt::format("{}{}{}{}", number < 0 ? "-" : "", whole, decimals.empty() ? "" : ".", decimals);
}

std::string WriteArgument(const FormatArgument& argument, std::string_view formText) {
    // Text goes in as it is, whatever the form says.
    if (const auto* text = std::get_if<std::string_view>(&argument.value))
        return std::string(*text);

    const std::optional<NumberForm> form = ParseForm(formText);
    if (const auto* whole = std::get_if<std::int64_t>(&argument.value))
        return form ? WriteNumber(static_cast<double>(*whole), *form) : std::to_string(*whole);
    const double number = std::get<double>(argument.value);
    // Seven significant digits, without trailing zeros: 0.5 stays "0.5".
    return form ? WriteNumber(number, *form) : fmt::format("{:.7g}", number);
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number. Empty text, "12a", a leading blank or plus sign, and a
    // value too large for the type all give nothing.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& letter : shifted) {
        // Covers the 26 letters that start at `from`. Other bytes, including those of non-ASCII
        // UTF-8 letters, stay as they are.
        if (letter >= from && letter <= from + ('z' - 'a'))
            letter = static_cast<char>(letter - from + to);
    }
    return shifted;
}

} // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        // A brace that is never closed is ordinary text.
        const std::size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
        if (close != std::string_view::npos) {
            const std::string_view field = pattern.substr(1, close - 1);
            const std::size_t colon = std::min(field.find(':'), field.size());
            const int index = ParseInt(field.substr(0, colon)).value_or(-1);
            // With an index that is no number or out of range, only the brace is copied and the
            // scan goes on behind it, so "{x {0}" still gets its argument. Inserted arguments are
            // not scanned for fields.
            if (index >= 0 && index < std::ssize(arguments)) {
                result += WriteArgument(std::data(arguments)[index], field.substr(std::min(colon + 1, field.size())));
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        result += pattern.front();
        pattern.remove_prefix(1);
    }
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at the start forever, so it leaves the text unchanged.
    // Replacements are not searched again: "a" to "ab" turns "aa" into "abab".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

// The result is a view into the caller's text and must not outlive it. Blanks between words stay.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

} // namespace Engine
