#pragma once

#include "engine/text/Markup.h"

namespace Engine {

class Font;
class FontLibrary;

/// A tagged text, shaped once and then broken into lines for any width. All lengths are in ems.
class TextLayout {
public:
    struct Glyph {
        const Font* font = nullptr;
        std::uint32_t id = 0;
        float advance = 0;
        StyledCharacter character;
        bool mayStartLine = false;
    };

    /// Glyphs from `begin` up to `end`. Blanks at its end do not count towards its width.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    TextLayout(FontLibrary& fonts, const std::string& font, const std::vector<StyledCharacter>& text);

    /// A width of 0 breaks only at line feeds. False when a word was too long and had to be cut.
    bool Wrap(float width);

    const std::vector<Glyph>& Glyphs() const { return m_Glyphs; }
    /// At least one, once wrapped.
    const std::vector<Line>& Lines() const { return m_Lines; }
    float Width() const;

private:
    void AddLine(std::size_t begin, std::size_t end);

    std::vector<Glyph> m_Glyphs;
    std::vector<Line> m_Lines;
};

} // namespace Engine
