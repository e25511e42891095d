#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct TextStyle {
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
};

/// One character to print, and where in the tagged text it came from.
struct StyledCharacter {
    char32_t code = 0;
    std::size_t offset = 0;
    TextStyle style;
};

/// Reads the tags [RRGGBB] [-] [b] [i] [u] [s] and their closers. Any other bracket is a character.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, bool usesTags, bool bold);

std::string StripTags(std::string_view text);

} // namespace Engine
