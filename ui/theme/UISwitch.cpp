/*
 * Keeps a switch's knob and track in step with its toggle: enabling subscribes to changes and
 * places both at once, later changes run the same Show with tweens, and disabling drops the
 * subscription and kills what is still moving.
 */
#include "ui/theme/UISwitch.h"

#include "engine/render/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITweens.h"

using namespace engine;

void UISwitch::OnEnable() {
    if (!toggle) return;
    changed_ = toggle->OnValueChanged().Subscribe([this](bool isOn) { Show(isOn, true); });
    Show(toggle->IsOn(), false);
}

void UISwitch::OnDisable() {
    changed_ = {};
    KillTweens();
}

void UISwitch::KillTweens() {
    if (knobTween_) knobTween_->Kill();
    if (colorTween_) colorTween_->Kill();
    knobTween_.reset();
    colorTween_.reset();
}

void UISwitch::Show(bool isOn, bool animate) {
    // A flip during a slide would otherwise leave two tweens pulling the knob towards opposite
    // ends.
    KillTweens();
    const Vector2 knobAt{isOn ? knobTravel : -knobTravel, 0.0f};
    const Color color = isOn ? onColor : offColor;
    if (!animate) {
        if (knob) knob->SetAnchoredPosition(knobAt);
        if (track) track->SetColor(color);
        return;
    }
    if (knob) {
        knobTween_ = Tweens::AnchorPos(*knob, knobAt, SLIDE_DURATION)->SetEase(Ease::OutQuad).SetUpdate(true).shared_from_this();
    }
    if (track) colorTween_ = Tweens::ColorTo(*track, color, SLIDE_DURATION)->SetUpdate(true).shared_from_this();
}
