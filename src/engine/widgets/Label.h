#pragma once

#include "engine/widgets/Widget.h"

#include <optional>

namespace Engine {

/// Shows a text with the tags [RRGGBB] [-] [b] [i] [u] [s] and their closers. The pivot also aligns the text.
class Label : public Widget {
public:
    /// Shrink wraps inside the size and makes the letters smaller until they fit. GrowHeight keeps the width.
    /// Grow hugs the text and wraps at the given width, if any. A label without a size always grows.
    enum class Overflow { Shrink, GrowHeight, Grow };
    BOOST_DESCRIBE_NESTED_ENUM(Overflow, Shrink, GrowHeight, Grow)
    enum class Alignment { ByPivot, Left, Center, Right };
    BOOST_DESCRIBE_NESTED_ENUM(Alignment, ByPivot, Left, Center, Right)

    const std::string& Text() const { return m_Text; }
    /// For typing, pass what is still to come as well: it is laid out but not shown, so no word jumps lines.
    void SetText(std::string text, std::string upcoming = {});
    /// The text without its tags.
    std::string PlainText() const;

    /// A name from the theme's "fonts".
    const std::string& Font() const { return m_Font; }
    void SetFont(std::string font) { m_Font = std::move(font); }
    /// Off, brackets are always literal: for what a player types.
    void SetUsesTags(bool usesTags) { m_UsesTags = usesTags; }

    Vec2 Size() const override;
    /// The size of the text as printed.
    Vec2 NaturalSize() const override;
    /// The size of the letters after shrinking, and whether the text then stays inside the label.
    float PrintedFontSize() const;
    bool Fits() const;
    /// Where the next letter would go, in the object's space.
    Vec2 EndOfText() const;

    void Draw(Canvas& canvas) const override;

private:
    struct Printed;

    const Printed& Print() const;
    Vec2 LineStart(std::size_t line) const;
    void DrawGlyphs(Canvas& canvas, Vec2 offset, std::optional<Color> shadow) const;

    std::string m_Text;
    std::string m_Upcoming;
    std::string m_Font = "sans";
    float m_FontSize = 28;
    float m_LineHeight = 1.35F;
    bool m_Bold = false;
    bool m_UsesTags = true;
    Overflow m_Overflow = Overflow::Shrink;
    Alignment m_Align = Alignment::ByPivot;
    std::optional<Color> m_Shadow;
    mutable std::shared_ptr<const Printed> m_Printed;

    DESCRIBE_COMPONENT(Label, Widget, m_Text, m_Font, m_FontSize, m_LineHeight, m_Bold, m_UsesTags, m_Overflow, m_Align,
                       m_Shadow)
};

} // namespace Engine
