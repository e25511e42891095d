/*
 * Works out its object's place from the parent widget's rectangle in OnCreate, so that rectangle
 * must be right by then; later resizing is not followed.
 */
#include "framework/ui/Dock.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

void Dock::OnCreate() {
    const SceneObject* parent = Object().Parent();
    const Widget* frame = parent ? parent->GetComponent<Widget>() : nullptr;
    if (!frame) {
        Log::Error("\"{}\" has no widget above it to dock to", Object().Path());
        return;
    }
    const Rect rect = frame->LocalRect();
    Object().SetPosition(rect.min + rect.Size() * PivotOffset(m_At) + m_Offset);
    // A parent 400 wide with a margin of 20 gives a width of 360.
    if (auto* widget = Object().GetComponent<Widget>(); widget && m_SideMargin)
        widget->SetSize({rect.Size().x - 2 * *m_SideMargin, widget->Height()});
}
