/*
 * Draws numbers from the run's one generator, so each draw moves the sequence on for all callers.
 */
#include "engine/runtime/Random.h"

#include "engine/runtime/ApplicationState.h"

namespace Engine::Random {

int Range(int min, int max) {
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return min < max ? std::uniform_int_distribution(min, max - 1)(App().GetState().random) : min;
}

float Range(float min, float max) {
    return Lerp(min, max, std::uniform_real_distribution<float>()(App().GetState().random));
}

} // namespace Engine::Random
