#pragma once

#include <string>

#include "dialogue/flow/Response.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class RichText;
} // namespace engine

class UIDialoguePanel;

// One button of a response menu: shows a response's text and, when clicked, hands the
// response to its dialogue panel, which takes the choice. The menu panel fills it in
// (SetResponseButton) each time a menu shows. A button that is not clickable is greyed
// out (the selectable's disabled tint, and a faded label) and ignores presses; a
// disabled response makes its button not clickable. Derived buttons (a locked choice
// that asks for payment first) override OnClick and decide themselves.
//
// The button, label and panel are not owned; they live in the same panel tree.
class UIResponseButton : public engine::Component {
public:
    // Configured fields: the widget pressed and its label (found on the object and below
    // when not set).
    engine::Button* button = nullptr;
    engine::RichText* label = nullptr;
    // Alpha of the label while the button is not clickable.
    float disabledLabelAlpha = 0.55f;

    // Set by the menu panel.
    dialogue::Response response;
    UIDialoguePanel* target = nullptr;

    const std::string& Text() const;
    void SetText(std::string text);
    bool IsClickable() const { return clickable_; }
    void SetClickable(bool clickable);

    // The click: by default the response goes to the dialogue panel, which chooses it.
    virtual void OnClick();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyLabelColor();

    bool clickable_ = true;
    engine::Color labelColor_;
    bool labelColorKnown_ = false;
    engine::Connection click_;
};
