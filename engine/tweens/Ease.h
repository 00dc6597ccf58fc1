#pragma once

namespace engine {

// The shape of a tween's progress over one loop. "In" eases start slowly, "Out" eases
// end slowly; the back eases overshoot (Out) or pull back first (In) by an amount set
// with the tween's overshoot (1.70158 gives the usual 10% overshoot).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;
// The ease of a value tween that sets none (sequences, punches and shakes run linear).
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// The eased fraction for a linear fraction `t` in [0, 1]; 0 and 1 map exactly onto
// themselves, values in between may leave [0, 1] for the back eases.
float EvaluateEase(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT);

const char* EaseName(Ease ease);

} // namespace engine
