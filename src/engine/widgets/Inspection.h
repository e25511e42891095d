#pragma once

#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace Engine {

/// What a player could read and tap now, for tools and tests. Positions are pixels from the screen's top left.
struct Inspection {
    struct Control {
        std::string handler; ///< "Class.Method"; empty for an input field.
        std::string text;    ///< The first text on or below its object.
        Vec2 position;       ///< A point at which a tap reaches it.
    };

    std::vector<std::string> labels; ///< Without tags, back to front.
    std::vector<Control> buttons;
    std::vector<Control> inputs;
    /// Faults of the layout: a text that overflows or had to shrink far, a sprite that its atlas lacks.
    std::vector<std::string> flaws;
};

Inspection Inspect();

} // namespace Engine
