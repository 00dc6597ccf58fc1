#include "ui/dialogue/UIResponseButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "ui/dialogue/UIDialoguePanel.h"

using namespace engine;

void UIResponseButton::Awake() {
    if (!button) button = gameObject()->GetComponent<Button>();
    if (!label) label = gameObject()->GetComponentInChildren<RichText>(true);
    if (label && !labelColorKnown_) {
        labelColor_ = label->GetColor();
        labelColorKnown_ = true;
    }
}

void UIResponseButton::OnEnable() {
    if (button) click_ = button->OnClick().Subscribe([this] { OnClick(); });
}

void UIResponseButton::OnDisable() { click_ = {}; }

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
    ApplyLabelColor();
}

void UIResponseButton::ApplyLabelColor() {
    if (!label) return;
    if (!labelColorKnown_) {
        labelColor_ = label->GetColor();
        labelColorKnown_ = true;
    }
    label->SetColor(clickable_ ? labelColor_ : labelColor_.WithAlpha(labelColor_.a * disabledLabelAlpha));
}

void UIResponseButton::OnClick() {
    if (!clickable_ || !target) return;
    target->OnClick(response);
}
