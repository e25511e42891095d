/*
 * Passes a panel's depth, alpha and clip on to all below it: alphas multiply and clips intersect,
 * so nesting only fades and narrows further, while a depth replaces the inherited one.
 */
#include "engine/widgets/Panel.h"

namespace Engine {

int Panel::Depth() const {
    if (m_Depth)
        return *m_Depth;
    const SceneObject* parent = Object().Parent();
    const Panel* above = parent ? parent->GetComponentInParents<Panel>() : nullptr;
    return above ? above->Depth() : 0;
}

void Panel::Affect(Placement& placement) const {
    placement.depth = m_Depth.value_or(placement.depth);
    placement.tint.a *= Clamp01(m_Alpha);
    if (m_Clip)
        placement.clip = placement.clip.Intersection(placement.toScreen.Apply(Rect::Around({}, *m_Clip)));
}

} // namespace Engine
