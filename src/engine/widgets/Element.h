#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// How an object comes to lie on the screen. Each object starts from its parent's.
struct Placement {
    Transform toScreen; ///< To screen pixels from the bottom left.
    Rect clip;
    Color tint;
    int depth = 0;
    int rank = 0;        ///< Orders things of one depth; equal ranks keep the order of the tree.
    float lookScale = 1; ///< A scale that the eye sees and the pointer does not; it is not inherited.
};

/// A component that has a place on the screen.
class Element : public Component {
public:
    /// Changes the placement of its object and of all below it.
    virtual void Affect(Placement& /*placement*/) const {}

    DESCRIBE_COMPONENT(Element, Component)
};

} // namespace Engine
