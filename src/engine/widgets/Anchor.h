#pragma once

#include "engine/widgets/Widget.h"

namespace Engine {

/// Keeps its object's widget wrapped around another widget, as a bubble around its text.
class Anchor : public Component {
public:
    /// Happens by itself each frame; call it to measure at once.
    void Apply() const;

private:
    void LateUpdate() override { Apply(); }

    Handle<Widget> m_Target;
    Margins m_Margins;

    DESCRIBE_COMPONENT(Anchor, Component, m_Target, m_Margins)
};

} // namespace Engine
