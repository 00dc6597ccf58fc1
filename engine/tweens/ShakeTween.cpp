/*
 * Shakes a value along straight lines between random offsets. Capture() reads the rest value and
 * draws the points once for the run; Apply() then interpolates between them through OffsetAt(), so
 * playback uses no more random numbers and can revisit any moment.
 */
#include "engine/tweens/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

Vector3 RandomUnitVector() {
    // A uniform height and a uniform angle spread directions evenly over the sphere. The order of
    // the two draws affects what a given seed produces.
    float z = Random::Range(-1.0f, 1.0f);
    float angle = Random::Range(0.0f, 2.0f * Mathf::PI);
    // Guards the square root against a tiny negative value from rounding.
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// Any unit vector at a right angle to `v` (a unit vector), chosen at random.
Vector3 RandomPerpendicular(Vector3 v) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        Vector3 axis = Vector3::Cross(v, RandomUnitVector());
        // A nearly parallel pair gives a cross product near zero, which has no usable direction,
        // so another vector is tried.
        if (axis.SqrMagnitude() > 1e-6f) return axis.Normalized();
    }
    // Picks an axis well away from `v`: for (1, 0, 0) it takes Up, since crossing with Right would
    // give zero.
    Vector3 fallback = std::fabs(v.x) < 0.9f ? Vector3::Right() : Vector3::Up();
    return Vector3::Cross(v, fallback).Normalized();
}

} // namespace

// Bad input is made usable: a duration that is not finite and positive becomes 0, `vibrato` is at
// least 1, and a non-finite `randomness` becomes 0.
ShakeTween::ShakeTween(Getter getter, Setter setter, float duration, Vector3 strength, int vibrato,
                       float randomness, bool fadeOut)
    : Tween(Ease::Linear), getter_(std::move(getter)), setter_(std::move(setter)),
      duration_(std::isfinite(duration) && duration > 0.0f ? duration : 0.0f), strength_(strength),
      vibrato_(std::max(1, vibrato)), randomness_(std::isfinite(randomness) ? std::clamp(randomness, 0.0f, 180.0f) : 0.0f),
      fadeOut_(fadeOut) {}

void ShakeTween::Capture() {
    if (getter_) rest_ = getter_();
    DrawPoints();
}

// Each direction turns back from the previous one, then away from straight back by up
// to `randomness` degrees: in the plane for planar shakes, about a random axis otherwise.
void ShakeTween::DrawPoints() {
    points_.clear();
    points_.reserve(static_cast<std::size_t>(vibrato_));
    const bool planar = strength_.z == 0.0f;
    float angle = Random::Range(0.0f, 360.0f);
    Vector3 direction = planar ? Vector3{std::cos(angle * Mathf::DEG2RAD), std::sin(angle * Mathf::DEG2RAD), 0.0f}
                               : RandomUnitVector();
    for (int i = 0; i < vibrato_; ++i) {
        if (i > 0) {
            float turn = randomness_ > 0.0f ? Random::Range(-randomness_, randomness_) : 0.0f;
            if (planar) {
                // An angle of 30 with a turn of 20 becomes 230, which is 20 degrees off straight
                // back.
                angle += 180.0f + turn;
                direction = {std::cos(angle * Mathf::DEG2RAD), std::sin(angle * Mathf::DEG2RAD), 0.0f};
            } else {
                // Turning about a perpendicular axis makes the deviation from straight back equal
                // to the full `turn`.
                Vector3 axis = RandomPerpendicular(direction);
                direction = Quaternion::AngleAxis(turn, axis) * -direction;
            }
        }
        // With four points the factors are 1, 0.75, 0.5 and 0.25, so the last point is still away
        // from rest.
        float amplitude = fadeOut_ ? static_cast<float>(vibrato_ - i) / static_cast<float>(vibrato_) : 1.0f;
        points_.push_back(Vector3::Scale(direction, strength_) * amplitude);
    }
}

// The path runs rest -> point 0 -> ... -> last point -> rest in equal time slices.
Vector3 ShakeTween::OffsetAt(float t) const {
    if (points_.empty() || !(t > 0.0f) || t >= 1.0f) return Vector3::Zero();
    const int count = static_cast<int>(points_.size());
    // Four points make five slices: t = 0.5 gives position 2.5, halfway from point 1 to point 2.
    float position = t * static_cast<float>(count + 1);
    // For `t` just below 1 the product can round up to count + 1; the limit keeps the index in
    // range.
    int segment = std::min(count, static_cast<int>(position));
    float fraction = position - static_cast<float>(segment);
    Vector3 from = segment == 0 ? Vector3::Zero() : points_[segment - 1];
    Vector3 to = segment == count ? Vector3::Zero() : points_[segment];
    return Vector3::LerpUnclamped(from, to, fraction);
}

void ShakeTween::Apply(float eased, bool /*fire*/) {
    if (!setter_) return;
    Vector3 offset = OffsetAt(eased);
    setter_(offset == Vector3::Zero() ? rest_ : rest_ + offset);
}

} // namespace engine
