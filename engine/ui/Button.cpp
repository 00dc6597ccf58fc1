/*
 * Turns pointer clicks and Press calls into click events while interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (!IsInteractable()) return;
    onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

} // namespace engine
