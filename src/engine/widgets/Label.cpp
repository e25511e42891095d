/*
 * Lays out a text, shrinks it if asked to, and draws it glyph by glyph. Print does the layout and
 * keeps it for as long as its inputs compare equal; the measuring methods, LineStart and
 * DrawGlyphs all start from its result, so they agree with each other. Layout lengths are in ems
 * and become UI units when multiplied by the printed font size.
 */
#include "engine/widgets/Label.h"

#include "engine/runtime/Application.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Canvas.h"

#include <cmath>

namespace Engine {
namespace {

// Shrinking ends at the first size at or below this, so 14.5 can end at 13.5. A label that starts
// below it keeps its size.
constexpr float kSmallestFontSize = 14;
/// Shrinking goes down in steps of one, and from a huge size would never arrive.
constexpr float kLargestFontSize = 512;
// In ems: the height of a line's ink, and heights above the baseline.
constexpr float kInkHeight = 1.1F;
constexpr float kMiddle = 0.37F;
constexpr float kUnderline = -0.14F;
constexpr float kStrike = 0.3F;
constexpr float kRuleThickness = 0.06F;
constexpr Vec2 kShadowOffset{0, -2};

/// Draws one glyph with the pen on its baseline, from a bitmap made for the window's own pixels.
void DrawGlyph(Canvas& canvas, const TextLayout::Glyph& glyph, Vec2 pen, float fontSize, Color color) {
    const float scale = canvas.PixelScale();
    const TextStyle& style = glyph.character.style;
    // Narrow letters need finer steps than a pixel to stand evenly; square ones do not, and there are thousands.
    const float steps = glyph.advance < 1 ? GlyphAtlas::kPhases : 1;
    // The whole part of x places the bitmap and the rest picks one drawn with that shift. With 4
    // steps, 10.3 rounds to 10.25: pixel 10, phase 1. With one step the phase is 0.
    const float x = std::round(pen.x * scale * steps) / steps;
    const Vec2 pixel{std::floor(x), std::round(pen.y * scale)};
    const int phase = static_cast<int>(std::lround((x - pixel.x) * steps));

    const GlyphAtlas::Entry& entry =
        App().Fonts().Glyphs().Find({glyph.font, glyph.id, fontSize * scale, phase, style.italic});
    if (entry.page) {
        const Vec2 corner = pixel + Vec2{static_cast<float>(entry.left), static_cast<float>(entry.top)};
        // The corner is the top left one and y runs up here, so the height is negative.
        const Vec2 extent{static_cast<float>(entry.rect.width), -static_cast<float>(entry.rect.height)};
        // Dividing by the scale lets the canvas multiply back to whole pixels. This counts on Draw
        // having snapped the origin first.
        canvas.DrawPicture(entry.page, entry.rect, Rect::Between(corner / scale, (corner + extent) / scale), color, {});
    }

    // The rules are drawn glyph by glyph, each as wide as the advance, so they join into one line.
    // A glyph without a picture gets its piece too.
    for (const auto& [wanted, height] : {std::pair{style.underline, kUnderline}, std::pair{style.strike, kStrike}}) {
        const Vec2 start = pen + Vec2{0, height * fontSize};
        if (wanted)
            canvas.DrawFill({start, start + Vec2{glyph.advance, kRuleThickness} * fontSize}, color);
    }
}

} // namespace

/// The text as laid out, with what it was laid out from.
struct Label::Printed {
    // These five are what Print compares to decide whether the layout still holds. It also fills
    // them by position, so their order matters.
    std::string text;
    std::string font;
    float wantedFontSize;
    Vec2 box;
    bool usesTags;

    TextLayout layout;
    float fontSize = wantedFontSize;
    bool fits = true;
};

void Label::SetText(std::string text, std::string upcoming) {
    // The kept layout needs no reset here. While letters move from upcoming to text, the joined
    // text stays the same and so does the layout.
    m_Text = std::move(text);
    m_Upcoming = std::move(upcoming);
}

std::string Label::PlainText() const {
    return m_UsesTags ? StripTags(m_Text) : m_Text;
}

Vec2 Label::Size() const {
    const Vec2 box = GivenSize();
    if (m_Overflow == Overflow::Grow || box.x <= 0)
        return NaturalSize();
    // A width without a height acts like GrowHeight.
    return m_Overflow == Overflow::GrowHeight || box.y <= 0 ? Vec2{box.x, NaturalSize().y} : box;
}

Vec2 Label::NaturalSize() const {
    const Printed& printed = Print();
    const auto lines = static_cast<float>(printed.layout.Lines().size());
    return {std::ceil(printed.layout.Width() * printed.fontSize), std::ceil(lines * m_LineHeight * printed.fontSize)};
}

float Label::PrintedFontSize() const {
    return Print().fontSize;
}

bool Label::Fits() const {
    return Print().fits;
}

Vec2 Label::EndOfText() const {
    const Printed& printed = Print();
    // Counts on the layout having at least one line, for an empty text too; Print does the same
    // when it counts the gaps.
    const TextLayout::Line& last = printed.layout.Lines().back();
    // LineStart gives the baseline; this lifts the point to the middle of the line.
    Vec2 pen = LineStart(printed.layout.Lines().size() - 1) + Vec2{0, kMiddle * printed.fontSize};
    for (std::size_t at = last.begin; at < last.end; ++at)
        pen.x += printed.layout.Glyphs()[at].advance * printed.fontSize;
    return pen;
}

void Label::Draw(Canvas& canvas) const {
    if (m_Text.empty() || !canvas.IsVisible(LocalRect()))
        return;
    canvas.SnapOrigin();
    // The whole shadow comes before the first letter, so no letter's shadow falls on its
    // neighbour.
    if (m_Shadow)
        DrawGlyphs(canvas, kShadowOffset, m_Shadow->WithAlpha(m_Shadow->a * Alpha()));
    DrawGlyphs(canvas, {}, std::nullopt);
}

const Label::Printed& Label::Print() const {
    const Vec2 box = GivenSize();
    if (const Printed* last = m_Printed.get()) {
        // Equal to comparing with the joined text, but without building it: the lengths add up,
        // and both ends match. Drawing calls Print again for each line, so this path must stay
        // cheap.
        const bool sameText = last->text.size() == m_Text.size() + m_Upcoming.size() &&
                              last->text.starts_with(m_Text) && last->text.ends_with(m_Upcoming);
        if (sameText && last->font == m_Font && last->wantedFontSize == m_FontSize && last->box == box &&
            last->usesTags == m_UsesTags)
            return *last;
    }

    const std::string text = m_Text + m_Upcoming;
    Printed printed{text, m_Font,     m_FontSize,
                    box,  m_UsesTags, TextLayout(App().Fonts(), m_Font, ParseMarkup(text, m_UsesTags, m_Bold))};
    printed.fontSize = std::min(m_FontSize, kLargestFontSize);
    // Without a real box there is nothing to shrink into: the loop runs once and the text counts
    // as fitting.
    const bool shrinks = m_Overflow == Overflow::Shrink && !Rect{{}, box}.IsEmpty();
    for (;; --printed.fontSize) {
        // The width in ems changes with the font size, so each step wraps anew: 200 units are 10
        // ems at size 20 and 12.5 at size 16.
        const bool keptWordsWhole = printed.layout.Wrap(Fraction(box.x, printed.fontSize));
        const auto gaps = static_cast<float>(printed.layout.Lines().size() - 1);
        // The last line needs only its ink, not a full line height. Two lines at size 20 and line
        // height 1.35 take (1.35 + 1.1) * 20 = 49 units, not 54.
        printed.fits = !shrinks || (gaps * m_LineHeight + kInkHeight) * printed.fontSize <= box.y;
        // A broken word also calls for smaller letters. At the smallest size the result is taken
        // as it is, and fits may stay false.
        if (!shrinks || (printed.fits && keptWordsWhole) || printed.fontSize <= kSmallestFontSize)
            break;
    }
    m_Printed = std::make_shared<const Printed>(std::move(printed));
    return *m_Printed;
}

Vec2 Label::LineStart(std::size_t line) const {
    const Printed& printed = Print();
    const Rect rect = LocalRect();
    Vec2 lean = PivotOffset(GetPivot());
    // Relies on the order Left, Center, Right in the enum, which gives 0, 0.5 and 1.
    if (m_Align != Alignment::ByPivot)
        lean.x = static_cast<float>(static_cast<int>(m_Align) - static_cast<int>(Alignment::Left)) / 2;

    // The pivot shares out the spare height: with 40 units to spare and a lean of 0.5, the text
    // starts 20 below the top.
    const float top = rect.max.y - (rect.Size().y - NaturalSize().y) * (1 - lean.y);
    const float spare = rect.Size().x - printed.layout.Lines()[line].width * printed.fontSize;
    // From the top of the text to the baseline, in ems: half a line to the middle of the first
    // line, then kMiddle down. At line height 1.35 that is 1.045.
    const float drop = (static_cast<float>(line) + 0.5F) * m_LineHeight + kMiddle;
    return {rect.min.x + spare * lean.x, top - drop * printed.fontSize};
}

void Label::DrawGlyphs(Canvas& canvas, Vec2 offset, std::optional<Color> shadow) const {
    const Printed& printed = Print();
    const auto& lines = printed.layout.Lines();
    for (std::size_t line = 0; line < lines.size(); ++line) {
        Vec2 pen = LineStart(line) + offset;
        for (std::size_t at = lines[line].begin; at < lines[line].end; ++at) {
            const TextLayout::Glyph& glyph = printed.layout.Glyphs()[at];
            // The upcoming text begins at this offset. It has held its place in the layout, and
            // drawing ends here.
            if (glyph.character.offset >= m_Text.size())
                return;
            // A colour from a tag replaces the label's colour, but the alpha is the label's either
            // way.
            const Color color = glyph.character.style.color.value_or(GetColor()).WithAlpha(Alpha());
            if (glyph.font)
                DrawGlyph(canvas, glyph, pen, printed.fontSize, shadow.value_or(color));
            pen.x += glyph.advance * printed.fontSize;
        }
    }
}

} // namespace Engine
