#pragma once

#include "engine/widgets/TouchBox.h"
#include "framework/core/Y8Object.h"

namespace Yarrow8 {

/// Holds a touch box still on screen while the object that carries it scrolls.
class FixedBoxCollider : public Y8Object {
public:
    void DisposeObject() override {}

private:
    void OnCreate() override { m_PrevPosition = m_ScrollView->Position(); }
    void Update() override;

    Handle<SceneObject> m_ScrollView;
    Handle<TouchBox> m_BoxCollider;
    Vec2 m_FixedPosition;
    Vec2 m_PrevPosition;

    DESCRIBE_COMPONENT(FixedBoxCollider, Y8Object, m_ScrollView, m_BoxCollider, m_FixedPosition)
};

} // namespace Yarrow8
