/*
 * Plays a decaying sine swing around a rest value. Capture() reads the rest value, then Apply()
 * adds the offset that OffsetAt() computes from the progress alone, so frames do not build on each
 * other.
 */
#include "engine/tweens/PunchTween.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

PunchTween::PunchTween(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato, float elasticity)
    : Tween(Ease::Linear), getter_(std::move(getter)), setter_(std::move(setter)), punch_(punch),
      duration_(std::isfinite(duration) && duration > 0.0f ? duration : 0.0f), vibrato_(std::max(1, vibrato)),
      elasticity_(std::isfinite(elasticity) ? std::clamp(elasticity, 0.0f, 1.0f) : 1.0f) {}

Vector3 PunchTween::OffsetAt(float t) const {
    // Written as a negation so that NaN gives zero too.
    if (!(t > 0.0f) || t >= 1.0f) return Vector3::Zero();
    // Each half period of the sine is one swing; the linear envelope fades it out.
    float swing = std::sin(Mathf::PI * static_cast<float>(vibrato_) * t);
    // With vibrato 2 and elasticity 0.5, t = 0.75 gives a sine of -1, scaled to -0.5, then faded
    // by 0.25 to -0.125 of the punch.
    if (swing < 0.0f) swing *= elasticity_;
    return punch_ * (swing * (1.0f - t));
}

void PunchTween::Capture() {
    if (getter_) rest_ = getter_();
}

void PunchTween::Apply(float eased, bool /*fire*/) {
    if (!setter_) return;
    Vector3 offset = OffsetAt(eased);
    setter_(offset == Vector3::Zero() ? rest_ : rest_ + offset);
}

} // namespace engine
