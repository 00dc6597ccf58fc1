/*
 * A small value type for 2D positions and sizes, built from per-component float arithmetic;
 * Distance goes through subtraction and Magnitude.
 */
#pragma once

#include <cmath>
#include <ostream>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Zero is not checked here: a divisor of 0 gives infinities or NaN, so callers test it first,
    // as CanvasScaler::ScreenToCanvas does.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    // Compares floats exactly, with no tolerance.
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // t is not clamped, so it extrapolates outside 0..1: from (0, 0) to (10, 0), t = 1.5 gives
    // (15, 0).
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
};

inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
inline std::ostream& operator<<(std::ostream& out, Vector2 v) { return out << "(" << v.x << ", " << v.y << ")"; }

} // namespace engine
