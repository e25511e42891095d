/*
 * Writes debug messages to the engine log, shows them to the player and draws temporary lines in
 * the scene. DrawLine turns its end point into a direction and leaves the work to DrawRay, which
 * builds a scene object for each line. Nothing is remembered between calls.
 */
#include "framework/util/Y8Debug.h"

#include "engine/base/Log.h"
#include "framework/Screen.h"

#include <fmt/format.h>

#include <cmath>
#include <execinfo.h>
#include <numbers>

namespace Yarrow8::Y8Debug {
namespace {

constexpr int kLineDepth = 1000;
constexpr float kLineWidth = 2;

std::string WithContext(std::string_view message, const SceneObject* context) {
    return context ? Format("{0} ({1})", message, context->Path()) : std::string(message);
}

/// Return addresses, for addr2line.
void LogCallStack(std::string_view message) {
    std::array<void*, 32> frames{};
    // backtrace fills at most 32 entries and returns how many it wrote, so the join stops there
    // and leaves out the null rest.
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    Engine::Log::Info("[ Dev ] {}{}", message, fmt::join(frames.begin(), frames.begin() + count, " "));
}

} // namespace

void Log(std::string_view message, bool printSymbol) {
    Engine::Log::Info("{}{}", printSymbol ? "[ Y8Debug ] " : "", message);
}

void LogError(std::string_view message, const SceneObject* context) {
    Engine::Log::Error("{}", WithContext(message, context));
}

void LogWarning(std::string_view message, const SceneObject* context) {
    Engine::Log::Warning("{}", WithContext(message, context));
    LogCallStack("");
}

void Toast(const std::string& text) {
    ShowToast(text);
    LogCallStack(text + "\n");
}

void ShowPopup(const std::string& text) {
    Tell(text);
}

void DrawLine(Vec2 from, Vec2 to, Color color, float seconds) {
    DrawRay(from, to - from, color, seconds);
}

void DrawRay(Vec2 from, Vec2 direction, Color color, float seconds) {
    SceneObject& line = App().GetScene().CreateObject("DebugLine");
    // The object sits at the ray's midpoint, turned by its angle in degrees: from (0, 0) along (0,
    // 10) it lies at (0, 5), turned by 90 and 10 long.
    line.SetPosition(from + direction / 2);
    line.SetRotation(std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>);
    line.AddComponent<Panel>().SetDepth(kLineDepth);

    auto& fill = line.AddComponent<Fill>();
    fill.SetSize({std::hypot(direction.x, direction.y), kLineWidth});
    fill.SetColor(color);
    fill.CallAfter(seconds, [&line] { line.Destroy(); });
}

// Unlike the standard assert, this check does not depend on NDEBUG.
void Assert(bool condition) {
    if (!condition)
        throw std::logic_error("Assertion failed");
}

} // namespace Yarrow8::Y8Debug
