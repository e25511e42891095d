/*
 * Shapes a styled text once and then breaks it into lines for any width. The constructor splits
 * the text into runs of equal weight, shapes each and stores the glyphs with their styles and
 * break marks. Wrap may be called again with another width, since it rebuilds only the lines, and
 * AddLine measures each one.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/FontLibrary.h"

namespace Engine {
namespace {

bool IsBlank(char32_t code) {
    return code <= U' ';
}

bool IsEastAsian(char32_t code) {
    constexpr char32_t kFirstRadical = 0x2E80;
    return code >= kFirstRadical;
}

} // namespace

TextLayout::TextLayout(FontLibrary& fonts, const std::string& font, const std::vector<StyledCharacter>& text) {
    std::u32string codes;
    for (const StyledCharacter& character : text)
        codes += character.code;
    // Decided for the whole text, so a Latin run beside Chinese ones is shaped by the same rules.
    const bool asChinese = std::ranges::any_of(codes, IsEastAsian);
    const std::vector<bool> breaks = fonts.LineBreaks(codes);

    // Only weight changes the font, so colour tags never disturb the shaping.
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        const bool bold = text[begin].style.bold;
        while (end < text.size() && text[end].style.bold == bold)
            ++end;
        const Font* face = fonts.Find(font, bold);
        if (!face)
            continue;
        for (const Font::Glyph& glyph : face->Shape(std::u32string_view(codes).substr(begin, end - begin), asChinese)) {
            // Shape saw only this run, so its indexes start at 0: character 2 of a run that begins
            // at 5 is character 7 of the text.
            const std::size_t at = begin + glyph.character;
            // Control characters keep a glyph with no font and no advance, because Wrap has to
            // meet the line feeds.
            const bool prints = codes[at] >= U' ';
            m_Glyphs.push_back({prints ? face : nullptr, glyph.id, prints ? glyph.advance : 0, text[at], breaks[at]});
        }
    }
}

bool TextLayout::Wrap(float width) {
    // Allows for rounding in the summed advances, so that text measured at exactly this width
    // still fits.
    constexpr float kSlack = 1e-3F;
    m_Lines.clear();
    bool keptWordsWhole = true;
    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    float pen = 0;
    for (std::size_t at = 0; at < m_Glyphs.size();) {
        const Glyph& glyph = m_Glyphs[at];
        if (glyph.mayStartLine)
            lastBreak = at;
        pen += glyph.advance;

        // A line takes at least one glyph, however narrow the width, or the loop would never move
        // on. Blanks may hang over the edge.
        const bool overflows = width > 0 && pen > width + kSlack && at > begin && !IsBlank(glyph.character.code);
        if (!overflows && glyph.character.code != U'\n') {
            ++at;
            continue;
        }
        // A line feed stays at the end of its line. An overflow goes back to the last break, or
        // cuts right here if this line has none. With glyphs of 1 em and a width of 3, "a bcd"
        // overflows at c, returns to b and gives "a " and "bcd".
        if (!overflows)
            ++at;
        else if (lastBreak > begin)
            at = lastBreak;
        else
            keptWordsWhole = false;
        AddLine(begin, at);
        begin = at;
        pen = 0;
    }
    // Added even when empty, so an empty text has one line and a final line feed opens another.
    AddLine(begin, m_Glyphs.size());
    return keptWordsWhole;
}

float TextLayout::Width() const {
    // The maximum of an empty range is undefined, so Wrap must have run before.
    return std::ranges::max(m_Lines, {}, &Line::width).width;
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
    Line line{begin, end};
    float pen = 0;
    for (std::size_t at = begin; at < end; ++at) {
        // Blanks move the pen too, so those between words count as soon as something visible
        // follows.
        pen += m_Glyphs[at].advance;
        if (!IsBlank(m_Glyphs[at].character.code))
            line.width = pen;
    }
    m_Lines.push_back(line);
}

} // namespace Engine
