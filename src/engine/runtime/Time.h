#pragma once

#include <cstdint>

/// The running application's time. Every frame lasts 1/60 s.
namespace Engine::Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

/// This frame's length in game time: kFrameSeconds times the time scale.
float Delta();
float UnscaledDelta();
float Scale();
void SetScale(float scale);

std::int64_t FrameCount();
/// Seconds since the application started, time out of focus included.
double RealSinceStart();

/// The wall clock, in milliseconds since 1970, and how far local time is ahead of it at a given moment.
std::int64_t UtcMilliseconds();
int ZoneOffsetSeconds(std::int64_t utcMilliseconds);

} // namespace Engine::Time
