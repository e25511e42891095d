#include "engine/base/Unicode.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <array>

namespace Engine {
namespace {

char32_t TakeCharacter(std::string_view& text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto available = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), U8_MAX_LENGTH));
    std::int32_t taken = 0;
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(bytes, taken, available, character);
    text.remove_prefix(static_cast<std::size_t>(taken));
    return static_cast<char32_t>(character);
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text) {
        std::array<char, U8_MAX_LENGTH> bytes{};
        std::size_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, character);
        encoded.append(bytes.data(), length);
    }
    return encoded;
}

std::size_t FirstCharacterSize(std::string_view text) {
    std::string_view rest = text;
    if (!rest.empty())
        TakeCharacter(rest);
    return text.size() - rest.size();
}

bool IsLetterOrDigit(char32_t character) {
    return u_isalnum(static_cast<UChar32>(character)) != 0;
}

} // namespace Engine
