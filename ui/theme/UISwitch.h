#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/tweens/Tween.h"

namespace engine {
class Image;
class RectTransform;
class Toggle;
} // namespace engine

// The look of an on/off switch: a rounded track in `onColor` or `offColor` and a round
// knob at its right (on) or left (off) end. Follows its toggle while enabled, sliding
// the knob over 0.15 s of unscaled time; shows the toggle's state at once when enabled.
// All references are non-owning, into the switch's own tree.
class UISwitch : public engine::Component {
public:
    static constexpr float SLIDE_DURATION = 0.15f;

    // Configured fields.
    engine::Toggle* toggle = nullptr;
    engine::Image* track = nullptr;
    engine::RectTransform* knob = nullptr;
    engine::Color onColor;
    engine::Color offColor;
    // The knob's anchored x when on; off is the negative.
    float knobTravel = 0.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(bool isOn, bool animate);
    void KillTweens();

    engine::TweenPtr knobTween_;
    engine::TweenPtr colorTween_;
    engine::Connection changed_;
};
