#pragma once

#include "engine/widgets/Element.h"

#include <optional>

namespace Engine {

/// Gives all that lies below its object an alpha, and optionally a depth and a clip. Panels are drawn and hit by
/// depth, whatever their place in the tree; inside one depth, later objects lie over earlier ones.
class Panel : public Element {
public:
    /// Its own depth, else that of the panels above it. Without one of its own, it is drawn in its place in the tree.
    int Depth() const;
    void SetDepth(int depth) { m_Depth = depth; }

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }

    /// The size of the window, around the object, outside which nothing is drawn or hit.
    std::optional<Vec2> Clip() const { return m_Clip; }
    void SetClip(std::optional<Vec2> size) { m_Clip = size; }

    void Affect(Placement& placement) const override;

private:
    std::optional<int> m_Depth;
    float m_Alpha = 1;
    std::optional<Vec2> m_Clip;

    DESCRIBE_COMPONENT(Panel, Element, m_Depth, m_Alpha, m_Clip)
};

} // namespace Engine
