#pragma once

#include "engine/templates/Binding.h"
#include "framework/core/Y8Object.h"

namespace Yarrow8 {

/// Gives an animation's last event something to call.
class EndAnimation : public Y8Object {
public:
    void DisposeObject() override { m_Callback = {}; }

    void END_ANIMATION() { m_Callback(); }
    void END_ANIMATION_INACTIVE() { Hide(); }

private:
    Handler m_Callback;

    DESCRIBE_COMPONENT(EndAnimation, Y8Object, m_Callback, END_ANIMATION, END_ANIMATION_INACTIVE)
};

} // namespace Yarrow8
