#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// How many bytes the first character takes: at least 1 unless the text is empty.
std::size_t FirstCharacterSize(std::string_view text);

/// True for a letter or decimal digit of any script.
bool IsLetterOrDigit(char32_t character);

} // namespace Engine
