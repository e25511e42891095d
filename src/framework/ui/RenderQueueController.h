#pragma once

#include "engine/animation/Particles.h"
#include "framework/core/Y8Object.h"

namespace Yarrow8 {

/// Keeps particles just over or under a widget, wherever they are in the tree and whatever its depth becomes.
class RenderQueueController : public Y8Object {
public:
    enum class kTYPE { None, Front, Back };
    BOOST_DESCRIBE_NESTED_ENUM(kTYPE, None, Front, Back)

    void DisposeObject() override {}

    /// Without a widget, the particles are drawn in their own place again.
    void UpdateController(Widget* widget, kTYPE type);

private:
    void Update() override;

    OptionalHandle<Widget> m_Widget;
    kTYPE m_Type = kTYPE::Front;
    Handle<Particles> m_Renderer;

    DESCRIBE_COMPONENT(RenderQueueController, Y8Object, m_Widget, m_Type, m_Renderer)
};

} // namespace Yarrow8
