/*
 * Places a widget's rectangle around its pivot and adds up the rectangles of a whole subtree.
 */
#include "engine/widgets/Widget.h"

#include "engine/widgets/Canvas.h"

#include <optional>

namespace Engine {
namespace {

void GrowBounds(const SceneObject& object, const Transform& toRoot, std::optional<Rect>& bounds) {
    if (const auto* widget = object.GetComponent<Widget>(); widget && widget->IsEnabled()) {
        // An empty rectangle is left out, or its mere position would stretch the bounds.
        if (const Rect rect = toRoot.Apply(widget->LocalRect()); !rect.IsEmpty())
            bounds = bounds ? bounds->Union(rect) : rect;
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf())
            GrowBounds(*child, toRoot.Then(child->LocalTransform()), bounds);
    }
}

} // namespace

// Relies on the order of the enumerators, three to a row from the top. Right is 5, so column 2 and
// row 1 give (1, 0.5).
Vec2 PivotOffset(Pivot pivot) {
    const int column = static_cast<int>(pivot) % 3;
    const int row = static_cast<int>(pivot) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

Rect Widget::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 corner = -(size * PivotOffset(m_Pivot));
    return {corner, corner + size};
}

Rect WidgetBounds(const SceneObject& object) {
    std::optional<Rect> bounds;
    // The walk starts with an identity transform, so the object's own position and scale do not
    // count, nor is its own active state checked.
    GrowBounds(object, {}, bounds);
    return bounds.value_or(Rect{});
}

void Fill::Draw(Canvas& canvas) const {
    canvas.DrawFill(LocalRect(), GetColor());
}

} // namespace Engine
