#pragma once

#include "engine/templates/Binding.h"
#include "engine/widgets/Element.h"

namespace Engine {

/// The area in which an object takes the pointer. Only the topmost box under the pointer is hit, so a box by itself
/// blocks what lies beneath. Positions passed to the handlers are UI units.
class TouchBox : public Element {
public:
    /// The size it was given around its centre; without one, the rectangle of its object's widget, grown to a
    /// finger's width.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size) { m_Size = size; }
    Vec2 Centre() const { return m_Centre; }
    void SetCentre(Vec2 centre) { m_Centre = centre; }

    /// A box that is not interactable still blocks.
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    /// What a tap calls, for tools; null for a box that only blocks.
    virtual const Handler* TapHandler() const { return nullptr; }

    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    /// Each frame while held. True keeps the drag, so that no scroll view takes it over.
    virtual bool OnHold(Vec2 /*pointer*/) { return false; }

private:
    Vec2 m_Size;
    Vec2 m_Centre;
    bool m_Interactable = true;

    DESCRIBE_COMPONENT(TouchBox, Element, m_Size, m_Centre, m_Interactable)
};

} // namespace Engine
