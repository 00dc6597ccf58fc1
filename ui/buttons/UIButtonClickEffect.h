#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tweens/Tween.h"
#include "ui/buttons/UIButtonCategory.h"

namespace engine {
class RectTransform;
}
class AdvancedButton;

// The press animation of a button: while enabled, a press grows the button to
// 1 + scalePercentage / 100 over scaleDuration and the release shrinks it back to 1.
// Each press or release first completes the running animation, so a quick second
// press starts from the end state of the first. Every click is announced on the static
// OnClick (the UIButtonController plays the category's click sound). The animation
// runs on unscaled time, so buttons still respond while the game is paused.
//
// Lives on the object of an AdvancedButton (found when created, or when first enabled
// if the button was added later; without one it only logs). The tween is bound to the button's transform and ends with it.
class UIButtonClickEffect : public engine::Component {
public:
    struct EventArgs {};

    // Configured fields.
    UIButtonCategory uIButtonCategory = UIButtonCategory::Default;
    float scalePercentage = 5.0f;
    float scaleDuration = 0.1f;

    // Found when created.
    AdvancedButton* button = nullptr;
    engine::RectTransform* rectTransform = nullptr;

    // Raised for every click of every enabled effect, with the effect as sender.
    static engine::Event<UIButtonClickEffect&, const EventArgs&>& OnClick();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ScaleTo(float scale);

    engine::TweenPtr scaleTween;
    engine::Connection down_;
    engine::Connection up_;
    engine::Connection click_;
};
