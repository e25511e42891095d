#include "engine/widgets/Anchor.h"

namespace Engine {

void Anchor::Apply() const {
    auto* widget = Object().GetComponent<Widget>();
    const SceneObject* parent = Object().Parent();
    if (!widget || !parent || !m_Target)
        return;

    // Through local transforms alone when it can be, so that the result does not waver as a list scrolls.
    const SceneObject& target = m_Target->Object();
    Rect around = target.LocalTransform().Apply(m_Target->LocalRect());
    if (&target == parent) {
        around = m_Target->LocalRect();
    } else if (target.Parent() != parent) {
        const Rect world = target.WorldTransform().Apply(m_Target->LocalRect());
        const Transform frame = parent->WorldTransform();
        around = Rect::Between(frame.ApplyInverse(world.min), frame.ApplyInverse(world.max));
    }

    const Rect wrapped{around.min - Vec2{m_Margins.left, m_Margins.bottom},
                       around.max + Vec2{m_Margins.right, m_Margins.top}};
    widget->SetSize(wrapped.Size());
    Object().SetPosition(wrapped.min + wrapped.Size() * PivotOffset(widget->GetPivot()));
}

} // namespace Engine
