/*
 * Drives one response button: clicks go to the dialogue panel, and hovering goes through the menu
 * so that a single button is lit at a time. Without a menu the button lights itself. Highlight
 * changes end in ShowHighlight, which brings widget state, rim and scale in line with the stored
 * flag, while SetClickable governs whether the button may be lit or pressed at all.
 */
#include "ui/dialogue/UIResponseButton.h"

#include "engine/core/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "ui/dialogue/UIDialoguePanel.h"
#include "ui/dialogue/UIResponseMenuPanel.h"

using namespace engine;

void UIResponseButton::Awake() {
    if (!button) button = gameObject()->GetComponent<Button>();
    if (!label) label = gameObject()->GetComponentInChildren<RichText>(true);
    // Remembered once, before any fading, since later fades are computed from this colour.
    if (label && !labelColorKnown_) {
        labelColor_ = label->GetColor();
        labelColorKnown_ = true;
    }
}

void UIResponseButton::OnEnable() {
    if (button) click_ = button->OnClick().Subscribe([this] { OnClick(); });
}

void UIResponseButton::OnDisable() {
    // Dropping the connection ends the subscription; OnEnable makes a new one, so reuse never
    // stacks up clicks.
    click_ = {};
    // A reused button starts its next menu unlit.
    highlighted_ = false;
    ShowHighlight(true);
}

void UIResponseButton::OnPointerHoverEnter() {
    if (menu) menu->Highlight(this);
    else SetHighlighted(true);
}

void UIResponseButton::OnPointerHoverExit() {
    if (menu) menu->Unhighlight(this);
    else SetHighlighted(false);
}

void UIResponseButton::SetHighlighted(bool highlighted) {
    highlighted = highlighted && clickable_;
    // A repeated request stops here and does not restart the running tween.
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    ShowHighlight(false);
}

void UIResponseButton::ShowHighlight(bool instant) {
    if (button) button->SetHighlighted(highlighted_);
    if (highlight) highlight->SetActive(highlighted_);
    Transform* own = transform();
    if (!own) return;
    // An older scale tween would go on pulling against the new target.
    TweenManager::Kill(own);
    float scale = highlighted_ ? highlightScale : 1.0f;
    if (instant || !gameObject()->ActiveInHierarchy()) {
        own->SetLocalScale({scale, scale, 1.0f});
        return;
    }
    // Runs on unscaled time, so it also moves while the game is paused.
    Tweens::Scale(*own, Vector3{scale, scale, 1.0f}, highlightSeconds)->SetEase(Ease::OutSine).SetUpdate(true);
}

const std::string& UIResponseButton::Text() const {
    static const std::string none;
    return label ? label->GetText() : none;
}

void UIResponseButton::SetText(std::string text) {
    if (label) label->SetText(std::move(text));
}

void UIResponseButton::SetClickable(bool clickable) {
    clickable_ = clickable;
    if (button) button->SetInteractable(clickable);
    if (!clickable && highlighted_) {
        highlighted_ = false;
        ShowHighlight(true);
    }
    ApplyLabelColor();
}

void UIResponseButton::ApplyLabelColor() {
    if (!label) return;
    if (!labelColorKnown_) {
        labelColor_ = label->GetColor();
        labelColorKnown_ = true;
    }
    // Fades from the remembered colour, not the current one: an alpha of 1 gives 0.55 however
    // often this runs, instead of 0.55, then 0.30.
    label->SetColor(clickable_ ? labelColor_ : labelColor_.WithAlpha(labelColor_.a * disabledLabelAlpha));
}

void UIResponseButton::OnClick() {
    if (!clickable_ || !target) return;
    target->OnClick(response);
}
