/*
 * Answers questions about time from the running application's state and its platform's clock. Game
 * time moves in fixed steps; only the last three functions read a real clock.
 */
#include "engine/runtime/Time.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/ApplicationState.h"

namespace Engine::Time {

float Delta() {
    return App().GetState().delta;
}

float UnscaledDelta() {
    // The same step however long the frame really took.
    return static_cast<float>(kFrameSeconds);
}

float Scale() {
    return App().GetState().timeScale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, so game time can stop but not run backwards.
    App().GetState().timeScale = std::max(scale, 0.0F);
}

std::int64_t FrameCount() {
    return App().GetState().frame;
}

double RealSinceStart() {
    return App().GetPlatform().GetClock().RealSeconds() - App().GetState().startedAt;
}

std::int64_t UtcMilliseconds() {
    return App().GetPlatform().GetClock().UtcMilliseconds();
}

int ZoneOffsetSeconds(std::int64_t utcMilliseconds) {
    return App().GetPlatform().GetClock().ZoneOffsetSeconds(utcMilliseconds);
}

} // namespace Engine::Time
