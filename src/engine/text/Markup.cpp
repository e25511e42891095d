/*
 * Turns tagged text into characters that each carry their whole style, so that later steps need
 * not know about tags. ParseMarkup walks the bytes once with a running style. ApplyTag changes
 * that style and tells how many bytes to skip, or gives 0 when the bracket is to be printed.
 * Colours nest by way of a stack, while the four switches are simply on or off.
 */
#include "engine/text/Markup.h"

#include "engine/base/Unicode.h"

#include <array>
#include <charconv>
#include <utility>

namespace Engine {
namespace {

constexpr std::array kSwitches{
    std::pair{'b', &TextStyle::bold},
    std::pair{'i', &TextStyle::italic},
    std::pair{'u', &TextStyle::underline},
    std::pair{'s', &TextStyle::strike},
};

std::optional<Color> ParseColor(std::string_view digits) {
    unsigned rgb = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is no hex digit, so comparing its end rejects
    // "12345G" as well as a wrong length.
    if (digits.size() != 6 || std::from_chars(digits.data(), end, rgb, 16).ptr != end)
        return std::nullopt;
    // "FF8000" gives 1, about 0.5 and 0.
    const auto channel = [rgb](unsigned shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
    return Color{channel(16), channel(8), channel(0), 1};
}

/// Applies the tag at the start of the text and gives its length; 0 when there is none.
std::size_t ApplyTag(std::string_view text, TextStyle& style, std::vector<std::optional<Color>>& outerColors) {
    // The length of "[RRGGBB]". A closing bracket further away cannot end a tag, so it is not
    // searched for.
    constexpr std::size_t kLongestTag = 8;
    const std::size_t close = text.front() == '[' ? text.substr(0, kLongestTag).find(']') : std::string_view::npos;
    if (close == std::string_view::npos)
        return 0;

    const std::string_view tag = text.substr(1, close - 1);
    if (const std::optional<Color> color = ParseColor(tag)) {
        // Saves the colour around the tag, which may be none, for the matching [-].
        outerColors.push_back(std::exchange(style.color, color));
        return close + 1;
    }
    if (tag == "-") {
        if (!outerColors.empty()) {
            style.color = outerColors.back();
            outerColors.pop_back();
        }
        // A [-] with no colour open changes nothing but is still swallowed.
        return close + 1;
    }
    const bool closes = tag.starts_with('/');
    for (const auto& [letter, flag] : kSwitches) {
        if (tag.substr(closes ? 1 : 0) == std::string_view(&letter, 1)) {
            // Switches are not counted: in "[b][b]x[/b]y" the y is no longer bold.
            style.*flag = !closes;
            return close + 1;
        }
    }
    return 0;
}

} // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, bool usesTags, bool bold) {
    std::vector<StyledCharacter> characters;
    std::vector<std::optional<Color>> outerColors;
    TextStyle style{.bold = bold};
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        std::size_t length = usesTags ? ApplyTag(rest, style, outerColors) : 0;
        // No tag, so one whole UTF-8 character is taken. In "[b]A" the tag skips 3 bytes and A is
        // stored with offset 3.
        if (length == 0) {
            length = FirstCharacterSize(rest);
            characters.push_back({DecodeUtf8(rest.substr(0, length)).front(), at, style});
        }
        at += length;
    }
    return characters;
}

std::string StripTags(std::string_view text) {
    std::u32string plain;
    // Goes through the same parser as printed text, so brackets that are no tags survive here too.
    for (const StyledCharacter& character : ParseMarkup(text, true, false))
        plain += character.code;
    return EncodeUtf8(plain);
}

} // namespace Engine
