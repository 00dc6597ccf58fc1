/*
 * Turns pointer and hover callbacks into flags, derives one state from them, and fades the target
 * graphic to that state's tint. The work funnels through RefreshState, which does nothing while
 * the state it last recorded is unchanged and still marked valid. Changes that alter the look but
 * not the state must therefore clear shownValid_ first.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

namespace {

Color Scaled(Color c, float multiplier) {
    return {c.r * multiplier, c.g * multiplier, c.b * multiplier, c.a * multiplier};
}

} // namespace

void Selectable::Awake() {
    // A SetTargetGraphic call made before Awake wins over this default, even if it passed null.
    if (!targetSet_) targetGraphic_ = WeakRef<UIGraphic>(gameObject()->GetComponent<UIGraphic>());
}

void Selectable::SetTargetGraphic(UIGraphic* graphic) {
    targetGraphic_ = WeakRef<UIGraphic>(graphic);
    targetSet_ = true;
    // The state itself has not changed, so without this RefreshState would return early and the
    // new graphic would not receive the tint.
    shownValid_ = false;
    RefreshState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    shownValid_ = false;
    RefreshState(true);
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Dropping the press here keeps the widget from showing as pressed when it is made
    // interactable again.
    if (!interactable) pressed_ = false;
    RefreshState(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && gameObject() && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

// The order of the checks sets precedence: disabled beats pressed, and pressed beats highlighted.
// A held press dragged off the widget falls through to the highlight check.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pressed_ && inside_) return State::Pressed;
    return IsHighlighted() ? State::Highlighted : State::Normal;
}

void Selectable::SetHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    RefreshState(false);
}

void Selectable::OnPointerHoverEnter() {
    hovered_ = true;
    RefreshState(false);
}

void Selectable::OnPointerHoverExit() {
    hovered_ = false;
    RefreshState(false);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    inside_ = true;
    RefreshState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    inside_ = true;
    RefreshState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    inside_ = false;
    RefreshState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    RefreshState(false);
}

void Selectable::OnEnable() { RefreshState(true); }

void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    if (UIGraphic* graphic = targetGraphic_.Get(); graphic && transition_ == Transition::ColorTint) {
        graphic->CrossFadeTint(Scaled(colors_.normalColor, colors_.colorMultiplier), 0.0f);
    }
    // Forces the next RefreshState, such as the one in OnEnable, to apply a tint even if the state
    // matches the last one recorded.
    shownValid_ = false;
}

void Selectable::Update() { RefreshState(false); }

void Selectable::RefreshState(bool instant) {
    State state = CurrentState();
    if (shownValid_ && state == shownState_) return;
    shownState_ = state;
    shownValid_ = true;
    UIGraphic* graphic = targetGraphic_.Get();
    if (!graphic || transition_ != Transition::ColorTint) return;
    Color tint = state == State::Pressed       ? colors_.pressedColor
                 : state == State::Disabled    ? colors_.disabledColor
                 : state == State::Highlighted ? colors_.highlightedColor
                                               : colors_.normalColor;
    graphic->CrossFadeTint(Scaled(tint, colors_.colorMultiplier), instant ? 0.0f : colors_.fadeDuration);
}

} // namespace engine
