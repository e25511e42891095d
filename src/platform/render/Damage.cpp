#include "platform/render/Damage.h"

#include "engine/scene/Camera.h"

#include <cmath>
#include <span>

namespace Engine {
namespace {

/// Each rectangle costs a pass over the list, which is about as dear as painting this many pixels.
constexpr int kPixelsPerRectangle = 64 * 64;
constexpr std::size_t kMostRectangles = 24;

int Area(PixelRect rect) {
    return rect.width * rect.height;
}

/// Adds a rectangle, joined with the others wherever one is cheaper to paint than two.
void Add(std::vector<PixelRect>& damage, PixelRect rect) {
    if (rect.IsEmpty())
        return;
    const auto waste = [&](PixelRect other) { return Area(rect.Union(other)) - Area(rect) - Area(other); };
    while (!damage.empty()) {
        const auto nearest = std::ranges::min_element(damage, {}, waste);
        if (waste(*nearest) > kPixelsPerRectangle && damage.size() < kMostRectangles)
            break;
        rect = rect.Union(*nearest);
        damage.erase(nearest);
    }
    damage.push_back(rect);
}

} // namespace

PixelRect OutputArea(float pixelScale) {
    const Vec2 size = kScreenSize * pixelScale;
    return {0, 0, static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
}

PixelRect Bounds(const DrawCommand& command) {
    const PixelRect& target = command.target;
    if (command.angle == 0 || target.IsEmpty())
        return target.Intersection(command.clip);

    const Vec2 across = Rotated({static_cast<float>(target.width), 0}, command.angle);
    const Vec2 down = Rotated({0, static_cast<float>(target.height)}, command.angle);
    const int width = static_cast<int>(std::abs(across.x) + std::abs(down.x)) + 4;
    const int height = static_cast<int>(std::abs(across.y) + std::abs(down.y)) + 4;
    return command.clip.Intersection(
        {target.x + (target.width - width) / 2, target.y + (target.height - height) / 2, width, height});
}

std::vector<PixelRect> FindDamage(const DrawList& before, const DrawList& after) {
    const PixelRect output = OutputArea(after.pixelScale);
    if (before.pixelScale != after.pixelScale || before.background != after.background)
        return {output};

    // Commands that both lists have in the same order cancel out; whatever is left of either is damage.
    std::span<const DrawCommand> old = before.commands;
    std::span<const DrawCommand> now = after.commands;
    while (!old.empty() && !now.empty() && old.back() == now.back()) {
        old = old.first(old.size() - 1);
        now = now.first(now.size() - 1);
    }

    std::vector<PixelRect> damage;
    const auto takeFirst = [&](std::span<const DrawCommand>& commands) {
        Add(damage, Bounds(commands.front()).Intersection(output));
        commands = commands.subspan(1);
    };
    while (!old.empty() || !now.empty()) {
        if (!old.empty() && !now.empty() && old.front() == now.front()) {
            old = old.subspan(1);
            now = now.subspan(1);
        } else {
            takeFirst(old.size() > now.size() ? old : now);
        }
    }
    return damage;
}

} // namespace Engine
