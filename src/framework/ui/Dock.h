#pragma once

#include "engine/widgets/Widget.h"
#include "framework/core/Namespaces.h"

#include <optional>

/// Places its object by an edge or corner of its parent's widget, once, so that a shared piece needs only its size.
class Dock : public Component {
    void OnCreate() override;

    Pivot m_At = Pivot::Center;
    Vec2 m_Offset;
    /// When set, this object's widget takes the parent's width, less this on each side.
    std::optional<float> m_SideMargin;

    DESCRIBE_COMPONENT(Dock, Component, m_At, m_Offset, m_SideMargin)
};
