/*
 * Moves the touch box's centre against the scrolled object, so that the two shifts cancel out.
 */
#include "framework/ui/FixedBoxCollider.h"

namespace Yarrow8 {

void FixedBoxCollider::Update() {
    constexpr float kSquaredTolerance = 1e-10F;
    const Vec2 position = m_ScrollView->Position();
    // m_PrevPosition is kept here, so tiny moves add up until they pass the tolerance.
    if ((position - m_PrevPosition).SquaredLength() < kSquaredTolerance)
        return;
    m_PrevPosition = position;
    m_BoxCollider->SetCentre(m_FixedPosition - position);
}

} // namespace Yarrow8
