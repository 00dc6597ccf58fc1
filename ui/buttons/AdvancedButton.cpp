/*
 * Runs the base button's press and release handling first, then raises its own event if the button
 * is still interactable.
 */
#include "ui/buttons/AdvancedButton.h"

#include "engine/ui/PointerEventData.h"

void AdvancedButton::OnPointerDown(engine::PointerEventData& event) {
    Button::OnPointerDown(event);
    if (IsInteractable() && event.primary) onDown_.Invoke();
}

void AdvancedButton::OnPointerUp(engine::PointerEventData& event) {
    Button::OnPointerUp(event);
    if (IsInteractable() && event.primary) onUp_.Invoke();
}
