#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/Namespaces.h"

/// Aids for hunting a fault; no call to them should be left in the game.
namespace Yarrow8::Y8Debug {

#ifdef NDEBUG
inline constexpr bool isDebugBuild = false;
#else
inline constexpr bool isDebugBuild = true;
#endif

void Log(std::string_view message, bool printSymbol = true);
void LogError(std::string_view message, const SceneObject* context = nullptr);
/// These two log the call stack as well.
void LogWarning(std::string_view message, const SceneObject* context = nullptr);
void Toast(const std::string& text);
void ShowPopup(const std::string& text);

/// Draws over everything, in UI units, for the given time or else for one frame.
void DrawLine(Vec2 from, Vec2 to, Color color = kWhite, float seconds = 0);
void DrawRay(Vec2 from, Vec2 direction, Color color = kWhite, float seconds = 0);

/// Throws std::logic_error when the condition is false.
void Assert(bool condition);

} // namespace Yarrow8::Y8Debug
