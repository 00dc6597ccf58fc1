/*
 * Connects one button's press, release and click to a scale tween and to a static event shared by
 * all effects. The three connections are made in OnEnable and dropped in OnDisable, so a disabled
 * effect neither animates nor announces clicks.
 */
#include "ui/buttons/UIButtonClickEffect.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RectTransform.h"
#include "engine/tweens/TransformTweens.h"
#include "ui/buttons/AdvancedButton.h"

engine::Event<UIButtonClickEffect&, const UIButtonClickEffect::EventArgs&>& UIButtonClickEffect::OnClick() {
    static engine::Event<UIButtonClickEffect&, const EventArgs&> event;
    return event;
}

void UIButtonClickEffect::Awake() {
    button = gameObject()->GetComponent<AdvancedButton>();
    rectTransform = gameObject()->GetComponent<engine::RectTransform>();
}

void UIButtonClickEffect::OnEnable() {
    // The button may have been added after the effect.
    if (button == nullptr) button = gameObject()->GetComponent<AdvancedButton>();
    if (button == nullptr) {
        engine::Log::Warning(engine::Format("UIButtonClickEffect on {0} found no AdvancedButton.", gameObject()->Name()));
        return;
    }
    down_ = button->OnDown().Subscribe([this] {
        if (scalePercentage > 0.0f) ScaleTo(1.0f + scalePercentage / 100.0f);
    });
    up_ = button->OnUp().Subscribe([this] {
        if (scalePercentage > 0.0f) ScaleTo(1.0f);
    });
    click_ = button->OnClick().Subscribe([this] { OnClick().Invoke(*this, EventArgs{}); });
}

void UIButtonClickEffect::OnDisable() {
    down_.Disconnect();
    up_.Disconnect();
    click_.Disconnect();
    // A button hidden while held would otherwise come back enlarged.
    if (scaleTween) scaleTween->Kill();
    scaleTween.reset();
    // Skipped when the animation is off, so a scale authored on the object is left as it is.
    if (scalePercentage > 0.0f) transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

// Completing the old tween first puts the scale at its end value: with 5 percent, a release during
// the growth shrinks from 1.05, not from partway.
void UIButtonClickEffect::ScaleTo(float scale) {
    if (scaleTween) scaleTween->Complete();
    scaleTween = engine::Tweens::Scale(*transform(), scale, scaleDuration);
    scaleTween->SetUpdate(true);
}
