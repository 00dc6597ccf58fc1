#pragma once

#include <functional>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/tweens/Tween.h"

namespace engine {

// A punch: the value swings out from its rest value along `punch` and back, swinging
// `vibrato` times over the duration (each swing leaves the rest value and returns to
// it), the swings shrinking linearly to nothing. Swings run alternately along the punch
// and against it; `elasticity` (0 to 1) scales the swings against it (0: the value only
// ever moves towards the punch; 1: as far the other way). Values are never rounded, and
// the tween ends exactly at the rest value, read with the getter when it starts.
//
// The getter and setter follow the same rules as a ValueTween's (bind the tween to the
// object they reach). Punches run linear; an ease set on one warps its time.
class PunchTween final : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    PunchTween(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

    Vector3 Punch() const { return punch_; }
    int Vibrato() const { return vibrato_; }
    float Elasticity() const { return elasticity_; }
    // The offset from the rest value at the linear fraction `t` of the punch.
    Vector3 OffsetAt(float t) const;

protected:
    float LoopDuration() const override { return duration_; }
    void Capture() override;
    void Apply(float eased, bool fire) override;

private:
    Getter getter_;
    Setter setter_;
    Vector3 punch_;
    float duration_;
    int vibrato_;
    float elasticity_;
    Vector3 rest_;
};

} // namespace engine
