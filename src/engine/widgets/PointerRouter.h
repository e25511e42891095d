#pragma once

#include "engine/widgets/ScrollView.h"

namespace Engine {

class TextInput;

/// Turns the pointer into presses, clicks and scrolling, and knows which input field has the keyboard.
class PointerRouter {
public:
    /// The boxes at a screen position (pixels from the bottom left), the topmost first.
    std::vector<TouchBox*> HitAll(Vec2 screenPosition) const;
    /// The topmost of them, or null.
    TouchBox* Hit(Vec2 screenPosition) const;

    /// A press goes to what the player saw, so it is routed before the components' Update can open anything. A click
    /// comes after it, so that code which polls the pointer still sees what the click will close.
    void DispatchPress();
    void DispatchMoveAndRelease();

    TextInput* Focused() const;
    void SetFocused(TextInput* input);

private:
    void Hold(Vec2 pointer);
    void LetGo();

    Handle<TouchBox> m_Pressed;
    Handle<ScrollView> m_Scroll;
    Handle<Component> m_Focused;
    Vec2 m_PressedAt;
    Vec2 m_Previous;
    bool m_Scrolling = false;
};

} // namespace Engine
