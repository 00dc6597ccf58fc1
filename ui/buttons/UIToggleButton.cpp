/*
 * Keeps a two-state flag and redraws the image from it after a click or an Initialise call.
 * Neither Awake nor OnEnable redraws, so until then the image keeps the look it was authored with,
 * whatever isOn says.
 */
#include "ui/buttons/UIToggleButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void UIToggleButton::Awake() {
    button = gameObject()->GetComponent<engine::Button>();
    image = gameObject()->GetComponent<engine::Image>();
}

void UIToggleButton::OnEnable() {
    if (button == nullptr) return;
    click_ = button->OnClick().Subscribe([this] {
        isOn = !isOn;
        Refresh();
    });
}

void UIToggleButton::OnDisable() { click_.Disconnect(); }

void UIToggleButton::Initialise(bool status) {
    isOn = status;
    Refresh();
}

void UIToggleButton::Refresh() {
    if (image == nullptr) return;
    image->SetSprite(isOn ? onSprite : offSprite);
    image->SetColor(isOn ? onColor : offColor);
}
