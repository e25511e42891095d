#include "engine/base/Math.h"

#include <cmath>
#include <numbers>

namespace Engine {

Vec2 Rotated(Vec2 vector, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

Rect Transform::Apply(const Rect& rect) const {
    const Rect diagonal = Rect::Between(Apply(rect.min), Apply(rect.max));
    if (rotation == 0)
        return diagonal;
    return diagonal.Union(Rect::Between(Apply(Vec2{rect.min.x, rect.max.y}), Apply(Vec2{rect.max.x, rect.min.y})));
}

Vec2 Transform::ApplyInverse(Vec2 point) const {
    const Vec2 scaled = Rotated(point - position, -rotation);
    return {Fraction(scaled.x, scale.x), Fraction(scaled.y, scale.y)};
}

} // namespace Engine
