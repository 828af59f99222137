// Vectors, rectangles and colours. In the scene x grows to the right and y grows upward; only pixels on
// the screen and in bitmaps count from the top left.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace hm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Matrix = glm::mat4;

constexpr float kPi = 3.14159265358979f;

// A point or direction as given to an operation that takes two or three dimensions alike.
inline Vec3 lift(Vec2 point, float z = 0) {
    return {point.x, point.y, z};
}

inline Vec2 unitAt(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 centre() const { return (min + max) / 2.f; }
    bool empty() const { return !(max.x > min.x && max.y > min.y); }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect grown(float margin) const { return {min - margin, max + margin}; }
    Rect within(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets all(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets sides(float horizontal, float vertical = 0) {
        return {horizontal, vertical, horizontal, vertical};
    }
};

// Components from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color faded(float factor) const { return {r, g, b, a * factor}; }
    constexpr Color toward(Color o, float t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }

    bool operator==(const Color&) const = default;
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{1, 1, 1, 0};

// The part of a transform that lies in the screen's plane.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    static Affine flatten(const Matrix& m) { return {Vec2(m[0]), Vec2(m[1]), Vec2(m[3])}; }

    Vec2 operator()(Vec2 p) const { return x * p.x + y * p.y + origin; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
    }

    float determinant() const { return x.x * y.y - x.y * y.x; }
    float meanScale() const { return std::sqrt(std::abs(determinant())); }

    // The inverse; a transform that has collapsed to a line or a point maps everything to zero.
    Affine inverse() const;

    // The upright rectangle that encloses `rect` once it is transformed.
    Rect bounds(const Rect& rect) const;
};

}  // namespace hm
