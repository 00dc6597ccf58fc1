#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class UIGraphic;

// The tints of a selectable's states.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

// Base of the widgets a player presses: buttons, toggles, sliders, input fields,
// dropdowns. It is interactable when its own flag is set, it is enabled and active, and
// every canvas group above allows interaction. With the colour-tint transition its
// target graphic (by default the UIGraphic on its object) is tinted for the state:
// normal, highlighted while the mouse hovers it or code highlights it (a keyboard
// choice), pressed while a pointer holds it and is over it, or disabled; the tint never
// replaces the graphic's own colour. The state is re-checked every frame, so a canvas
// group turned off greys the widget out at once.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterExitHandler,
                   public IPointerHoverHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable and allowed by the canvas groups above, and active.
    bool IsInteractable() const;
    // Held by a pointer that is over it (a press dragged off shows normal until it returns).
    bool IsPressed() const { return pressed_ && inside_; }
    State CurrentState() const;
    // Under the mouse pointer.
    bool IsHovered() const { return hovered_; }
    // Highlighted from code (a keyboard choice), as if hovered.
    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const { return highlighted_ || hovered_; }

    UIGraphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(UIGraphic* graphic);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition) { transition_ = transition; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerHoverEnter() override;
    void OnPointerHoverExit() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    // Applies the tint of the current state (instantly, or fading).
    void RefreshState(bool instant);

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool inside_ = true;
    bool hovered_ = false;
    bool highlighted_ = false;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    WeakRef<UIGraphic> targetGraphic_;
    bool targetSet_ = false;
    State shownState_ = State::Normal;
    bool shownValid_ = false;
};

} // namespace engine
