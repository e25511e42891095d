/*
 * Routes the pointer in two steps: DispatchPress remembers the box under a new press and the
 * scroll view around it, and DispatchMoveAndRelease feeds them the movement and the release. Both
 * stay candidates until the drag satisfies the view, which takes the press from the box, or until
 * LetGo ends everything. Hits are tested in screen pixels; holding and dragging use the view's own
 * units.
 */
#include "engine/widgets/PointerRouter.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Input.h"
#include "engine/widgets/Stacking.h"
#include "engine/widgets/TextInput.h"

namespace Engine {

std::vector<TouchBox*> PointerRouter::HitAll(Vec2 screenPosition) const {
    std::vector<TouchBox*> hits;
    for (const Placed<TouchBox>& box : StackTouchBoxes()) {
        if (ScreenArea(box).Contains(screenPosition))
            hits.push_back(box.element);
    }
    // The boxes come back to front.
    std::ranges::reverse(hits);
    return hits;
}

TouchBox* PointerRouter::Hit(Vec2 screenPosition) const {
    const std::vector<TouchBox*> hits = HitAll(screenPosition);
    return hits.empty() ? nullptr : hits.front();
}

void PointerRouter::DispatchMoveAndRelease() {
    const InputState& input = Input();
    const Vec2 screenPosition = input.PointerPosition();
    const Vec2 pointer = App().View().ApplyInverse(screenPosition);

    if (input.Wheel() != 0) {
        const TouchBox* box = Hit(screenPosition);
        if (auto* scroll = box ? box->Object().GetComponentInParents<ScrollView>() : nullptr)
            scroll->Wheel(input.Wheel());
    }

    // The frame of the release counts as well, so its last movement can still turn a press into
    // scrolling and thereby prevent the click.
    if (input.PointerIsHeld() || input.PointerWentUp())
        Hold(pointer);
    if (input.PointerIsHeld())
        return;

    // LetGo clears m_Pressed, so the handle is copied first. The box hears OnPress(false) before
    // OnClick, and is clicked only if it is still the topmost one under the pointer.
    const Handle<TouchBox> pressed = m_Pressed;
    LetGo();
    if (input.PointerWentUp() && pressed && pressed->IsInteractable() && Hit(screenPosition) == pressed.Get())
        pressed->OnClick();
}

TextInput* PointerRouter::Focused() const {
    // The cast holds because SetFocused, the only writer, takes nothing but a TextInput.
    return static_cast<TextInput*>(m_Focused.Get());
}

void PointerRouter::SetFocused(TextInput* input) {
    m_Focused = input;
}

void PointerRouter::DispatchPress() {
    if (!Input().PointerWentDown())
        return;
    // Ends a press whose release was not seen before this one began.
    LetGo();
    TouchBox* box = Hit(Input().PointerPosition());
    if (!box)
        return;
    m_PressedAt = App().View().ApplyInverse(Input().PointerPosition());
    m_Previous = m_PressedAt;
    // Set before the check below, so that a drag starting on a disabled box still scrolls.
    m_Scroll = box->Object().GetComponentInParents<ScrollView>();
    if (!box->IsInteractable())
        return;
    m_Pressed = box;
    box->OnPress(true);
}

void PointerRouter::Hold(Vec2 pointer) {
    // A box that was hidden under the finger, or went back to a pool, must not be clicked in its next life.
    if (m_Pressed && !m_Pressed->IsRunning())
        std::exchange(m_Pressed, nullptr)->OnPress(false);
    // A box that returns true keeps the movement for itself, and the view does not scroll.
    if (m_Pressed && m_Pressed->OnHold(pointer))
        return;

    if (!m_Scrolling && m_Scroll && m_Scroll->WantsDrag(pointer - m_PressedAt)) {
        m_Scrolling = true;
        if (m_Pressed)
            std::exchange(m_Pressed, nullptr)->OnPress(false);
    }
    // The threshold is measured from the press, but the step from the previous frame, so the
    // content does not jump by the threshold when scrolling starts.
    if (m_Scrolling && m_Scroll)
        m_Scroll->Drag(pointer - m_Previous);
    m_Previous = pointer;
}

void PointerRouter::LetGo() {
    if (m_Pressed)
        m_Pressed->OnPress(false);
    if (m_Scrolling && m_Scroll)
        m_Scroll->EndDrag();
    m_Pressed = nullptr;
    m_Scroll = nullptr;
    m_Scrolling = false;
}

} // namespace Engine
