#pragma once

#include <string_view>

namespace Engine {

/// The name that Device::Language gives to a locale such as ("zh", "TW"); empty for one it does not know.
std::string_view LanguageName(std::string_view language, std::string_view country);

} // namespace Engine
