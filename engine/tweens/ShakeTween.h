#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tweens/Tween.h"

namespace engine {

// A shake: the value jumps around its rest value through `vibrato` random points over
// the duration, moving in straight lines from one to the next, and returns to the rest
// value at the end. Each point lies `strength` away from rest (per axis: the offset is a
// unit direction scaled component-wise by `strength`); with `fadeOut` the points shrink
// linearly towards the end. `randomness` (0 to 180 degrees) is how far each new
// direction may turn away from straight back: 0 shakes back and forth along one random
// line, 180 jumps anywhere. A strength with z = 0 keeps the shake in the x-y plane.
// Values are never rounded; the tween ends exactly at the rest value.
//
// The points are drawn from engine::Random when the shake starts, so Random::Seed
// makes a shake repeatable. Getter, setter and target rules are a ValueTween's.
class ShakeTween final : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    ShakeTween(Getter getter, Setter setter, float duration, Vector3 strength, int vibrato = 10,
               float randomness = 90.0f, bool fadeOut = true);

    Vector3 Strength() const { return strength_; }
    int Vibrato() const { return vibrato_; }
    float Randomness() const { return randomness_; }
    bool FadesOut() const { return fadeOut_; }
    // The offset from the rest value at the linear fraction `t` (zero before the start).
    Vector3 OffsetAt(float t) const;
    // The random points, offsets from rest (empty until the shake starts).
    const std::vector<Vector3>& Points() const { return points_; }

protected:
    float LoopDuration() const override { return duration_; }
    void Capture() override;
    void Apply(float eased, bool fire) override;

private:
    void DrawPoints();

    Getter getter_;
    Setter setter_;
    float duration_;
    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    Vector3 rest_;
    std::vector<Vector3> points_;
};

} // namespace engine
