/*
 * Represents rotations as quaternions, built from an axis and angle or from Euler angles, and
 * composes, inverts, blends and applies them to vectors. The formulas assume unit length, which
 * the fields themselves do not enforce. Products apply the right-hand rotation first, and both
 * Euler and EulerAngles depend on that order.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

// A rotation. Euler angles are in degrees and apply about z, then x, then y
// (so a 2D turn is a rotation about z and a figure flip is 180 degrees about y).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 n = axis.Normalized();
        float half = degrees * Mathf::DEG2RAD * 0.5f;
        float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }

    static Quaternion Euler(Vector3 degrees) {
        return AngleAxis(degrees.y, Vector3::Up()) * AngleAxis(degrees.x, Vector3::Right()) *
               AngleAxis(degrees.z, Vector3::Forward());
    }
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }

    // Degrees in [0, 360) for each axis, the inverse of Euler.
    Vector3 EulerAngles() const {
        // Rotation matrix entries for R = Ry * Rx * Rz.
        float m12 = 2.0f * (y * z - w * x);
        // Rounding can push the value just past 1, where asin would return NaN.
        float sx = std::clamp(-m12, -1.0f, 1.0f);
        // asin covers -90 to 90 degrees, so other x angles come back as an equal rotation in
        // different numbers: Euler(120, 0, 0) reads as about (60, 180, 180).
        float ex = std::asin(sx);
        float ey, ez;
        // Within about 0.8 degrees of x = 90 or -90, the y and z turns share one axis and cannot
        // be told apart. The other branch sets y to 0 and gives z the whole turn, so Euler(90, 30,
        // 0) reads as about (90, 0, 330).
        if (std::fabs(sx) < 0.9999f) {
            float m02 = 2.0f * (x * z + w * y);
            float m22 = 1.0f - 2.0f * (x * x + y * y);
            float m10 = 2.0f * (x * y + w * z);
            float m11 = 1.0f - 2.0f * (x * x + z * z);
            ey = std::atan2(m02, m22);
            ez = std::atan2(m10, m11);
        } else {
            float m01 = 2.0f * (x * y - w * z);
            float m00 = 1.0f - 2.0f * (y * y + z * z);
            ey = 0.0f;
            ez = std::atan2(-m01, m00);
        }
        auto wrap = [](float rad) {
            float deg = rad * Mathf::RAD2DEG;
            deg = std::fmod(deg, 360.0f);
            if (deg < 0) deg += 360.0f;
            // Snaps a tiny negative angle to 0: -0.0001 would otherwise read as 359.9999.
            if (deg >= 359.9995f) deg = 0.0f;
            return deg;
        };
        return {wrap(ex), wrap(ey), wrap(ez)};
    }

    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }

    Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }

    // Negating the vector part gives the inverse only at unit length.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    // Exact comparison; q and -q are the same rotation but compare unequal.
    bool operator==(const Quaternion& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }

    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        // Flipping the sign keeps the rotation and makes the blend take the shorter way round.
        if (dot < 0) {
            b = {-b.x, -b.y, -b.z, -b.w};
            dot = -dot;
        }
        // For nearly equal rotations the sine below approaches zero, so a straight blend is used
        // and scaled back to unit length.
        if (dot > 0.9995f) {
            Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                         a.w + (b.w - a.w) * t};
            float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
            return {r.x / n, r.y / n, r.z / n, r.w / n};
        }
        float theta = std::acos(dot);
        float s = std::sin(theta);
        // Halfway from identity to a 90 degree turn, theta is 45 degrees and both weights are
        // about 0.541, which gives a 45 degree turn.
        float wa = std::sin((1 - t) * theta) / s;
        float wb = std::sin(t * theta) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
};

} // namespace engine
