/*
 * Works out where a box takes the pointer; a centre that was set counts only together with a size.
 */
#include "engine/widgets/TouchBox.h"

#include "engine/widgets/Widget.h"

namespace Engine {

Rect TouchBox::LocalRect() const {
    constexpr float kFinger = 72;
    if (m_Size != Vec2{})
        return Rect::Around(m_Centre, m_Size);
    const Widget* widget = Object().GetComponent<Widget>();
    const Rect shown = widget ? widget->LocalRect() : Rect{};
    // A widget of 30 by 100 gives an area of 72 by 100.
    return shown.Union(Rect::Around(shown.Centre(), {kFinger, kFinger}));
}

} // namespace Engine
