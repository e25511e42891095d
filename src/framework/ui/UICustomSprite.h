#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/core/Namespaces.h"

/// A sprite whose bottom edge rises a little to the right, like a photograph stuck in askew.
class UICustomSprite : public Sprite {
    float Slant() const override { return 0.015F; }

    DESCRIBE_COMPONENT(UICustomSprite, Sprite)
};
