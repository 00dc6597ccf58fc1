#pragma once

#include <string>

#include "dialogue/flow/Response.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Button;
class RichText;
} // namespace engine

class UIDialoguePanel;
class UIResponseMenuPanel;

// One button of a response menu: shows a response's text and, when clicked, hands the
// response to its dialogue panel, which takes the choice. The menu panel fills it in
// (SetResponseButton) each time a menu shows. A button that is not clickable is greyed
// out (the selectable's disabled tint, and a faded label) and ignores presses; a
// disabled response makes its button not clickable. Derived buttons (a locked choice
// that asks for payment first) override OnClick and decide themselves.
//
// Highlight: the mouse hovering the button, or the menu's keyboard choice, lifts it a
// little and lights its rim (`highlight`), so the player sees what Enter would take.
// A button that is not clickable is never highlighted.
//
// The button, label, menu and panel are not owned; they live in the same panel tree.
class UIResponseButton : public engine::Component, public engine::IPointerHoverHandler {
public:
    // Configured fields: the widget pressed and its label (found on the object and below
    // when not set).
    engine::Button* button = nullptr;
    engine::RichText* label = nullptr;
    // Alpha of the label while the button is not clickable.
    float disabledLabelAlpha = 0.55f;
    // Shown while highlighted (a glowing rim); optional.
    engine::GameObject* highlight = nullptr;
    // The scale of a highlighted button, and how long it takes to get there.
    float highlightScale = 1.03f;
    float highlightSeconds = 0.12f;

    // Set by the menu panel.
    dialogue::Response response;
    UIDialoguePanel* target = nullptr;
    // The menu that shows the button; hovering asks it to highlight this one.
    UIResponseMenuPanel* menu = nullptr;

    const std::string& Text() const;
    void SetText(std::string text);
    bool IsClickable() const { return clickable_; }
    void SetClickable(bool clickable);
    bool IsHighlighted() const { return highlighted_; }
    // Lights or dims the button (the menu calls this; not clickable: never lit).
    void SetHighlighted(bool highlighted);

    // The click: by default the response goes to the dialogue panel, which chooses it.
    virtual void OnClick();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerHoverEnter() override;
    void OnPointerHoverExit() override;

private:
    void ApplyLabelColor();
    void ShowHighlight(bool instant);

    bool clickable_ = true;
    bool highlighted_ = false;
    engine::Color labelColor_;
    bool labelColorKnown_ = false;
    engine::Connection click_;
};
