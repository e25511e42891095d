/*
 * Maps a share of time to a share of the way.
 */
#include "engine/animation/Easing.h"

namespace Engine {

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.7F;
    const float left = 1 - t;
    switch (ease) {
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left;
    case Ease::InOut: return t * t * (3 - 2 * t);
    // Starts at 0, ends at 1 and passes it between: t = 0.5 gives 1.0875.
    case Ease::Back: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    case Ease::Step: return t < 1 ? 0 : 1;
    case Ease::Linear: break;
    }
    return t;
}

} // namespace Engine
