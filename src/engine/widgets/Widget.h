#pragma once

#include "engine/widgets/Element.h"

#include <boost/describe/enum.hpp>

namespace Engine {

class Canvas;

/// The point of a rectangle that lies on its object's position.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
BOOST_DESCRIBE_ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 PivotOffset(Pivot pivot);

/// A coloured rectangle in the scene, and the base of all that is drawn. By itself it only takes up room.
class Widget : public Element {
public:
    /// The size it was given, else that of what it shows.
    virtual Vec2 Size() const { return m_Size == Vec2{} ? NaturalSize() : m_Size; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size) { m_Size = size; }
    /// The size of the picture or text it shows.
    virtual Vec2 NaturalSize() const { return {}; }
    void MakePixelPerfect() { m_Size = NaturalSize(); }

    Pivot GetPivot() const { return m_Pivot; }
    void SetPivot(Pivot pivot) { m_Pivot = pivot; }
    /// Its rectangle around its object's position.
    Rect LocalRect() const;

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    virtual void Draw(Canvas& /*canvas*/) const {}

protected:
    Vec2 GivenSize() const { return m_Size; }

private:
    Vec2 m_Size;
    Pivot m_Pivot = Pivot::Center;
    Color m_Color;

    DESCRIBE_COMPONENT(Widget, Element, m_Size, m_Pivot, m_Color)
};

/// The rectangle around all enabled widgets on the object and its active descendants, in the object's own space.
Rect WidgetBounds(const SceneObject& object);

/// A rectangle of one colour.
class Fill : public Widget {
public:
    void Draw(Canvas& canvas) const override;

    DESCRIBE_COMPONENT(Fill, Widget)
};

} // namespace Engine
