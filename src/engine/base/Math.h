#pragma once

#include <algorithm>

namespace Engine {

/// A point, size or scale.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr float SquaredLength() const { return x * x + y * y; }
    constexpr bool operator==(const Vec2&) const = default;
};

/// An upright rectangle between two corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    static constexpr Rect Between(Vec2 a, Vec2 b) {
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr Rect Union(const Rect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// A rectangle of whole pixels, counted from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr PixelRect Intersection(const PixelRect& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        return {left, top, std::min(x + width, other.x + other.width) - left,
                std::min(y + height, other.y + other.height) - top};
    }
    constexpr PixelRect Union(const PixelRect& other) const {
        const int left = std::min(x, other.x);
        const int top = std::min(y, other.y);
        return {left, top, std::max(x + width, other.x + other.width) - left,
                std::max(y + height, other.y + other.height) - top};
    }
    constexpr bool operator==(const PixelRect&) const = default;
};

/// A width on each side of a rectangle.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Margins&) const = default;
};

/// Red, green, blue and alpha, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

/// Not-a-number gives 0, so a bad division upstream never reaches the screen.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0F) : 0.0F;
}

/// part / whole, or 0 when there is no whole.
constexpr float Fraction(double part, double whole) {
    return whole == 0 ? 0.0F : static_cast<float>(part / whole);
}

/// The largest size of the same shape that fits the box.
constexpr Vec2 FitInside(Vec2 size, Vec2 box) {
    return size * std::min(Fraction(box.x, size.x), Fraction(box.y, size.y));
}

template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Turns a vector counter-clockwise.
Vec2 Rotated(Vec2 vector, float degrees);

/// Where one space lies in another: scale first, then rotation, then position.
struct Transform {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0; ///< Degrees, counter-clockwise.

    Vec2 Apply(Vec2 point) const {
        return position + (rotation == 0 ? point * scale : Rotated(point * scale, rotation));
    }
    /// The upright bounds of the transformed rectangle.
    Rect Apply(const Rect& rect) const;
    Vec2 ApplyInverse(Vec2 point) const;
    /// The transform of a child space, given in this one.
    Transform Then(const Transform& child) const {
        return {Apply(child.position), scale * child.scale, rotation + child.rotation};
    }
};

} // namespace Engine
