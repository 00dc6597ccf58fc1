#pragma once

#include <functional>
#include <vector>

#include "dialogue/flow/Response.h"
#include "dialogue/flow/Subtitle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
} // namespace engine

class UIDialoguePanel;
class UIResponseButton;

// The response menu of the dialogue panel: one button per response, built from
// `buttonTemplate` under `buttonAlignment` (a vertical layout group places them, first
// response on top) and kept for the next menus; buttons not needed by a menu are
// deactivated. SetResponseButton fills one button in; a derived menu (one that marks paid
// choices) overrides it and calls the base for the usual set-up.
//
// While a menu shows, the stage behind it dims (`dimmer`, a dark full-screen layer under
// the buttons, fades in and out again after), and the keyboard chooses as well as the
// pointer: Up and Down move a highlighted choice (wrapping, skipping choices that are not
// clickable), Enter takes it, 1 to 9 take the n-th choice. A key-taken choice is clicked
// exactly as a tap clicks it, so a choice that asks for something first (payment) asks
// the same way. Keys do nothing while a pop-up dialog or overlay is up, or while a canvas
// group above the menu forbids interaction. Hovering a button highlights it too.
//
// Buttons are children of `buttonAlignment` and owned by the scene like every object;
// the panel keeps non-owning references and forgets buttons destroyed by others.
class UIResponseMenuPanel : public engine::Component {
public:
    using Template = std::function<engine::GameObject*(engine::Transform* parent)>;
    // A shown button is named this with its place in the menu from 1 ("ResponseButton2").
    static constexpr const char* BUTTON_NAME = "ResponseButton";

    // Configured fields.
    // What is shown while a menu is up (the panel's own object when not set).
    engine::GameObject* panel = nullptr;
    engine::Transform* buttonAlignment = nullptr;
    // Builds one button under its parent; the built object must carry a UIResponseButton.
    Template buttonTemplate;
    // The dark layer behind the menu (faded by its alpha; optional), and its fade time.
    engine::CanvasGroup* dimmer = nullptr;
    float dimFadeSeconds = 0.3f;
    // Whether the arrow, Enter and number keys choose.
    bool chooseWithKeys = true;

    // Shows the menu: buttons for `responses`, in order, each answering to `target`.
    void ShowResponses(const dialogue::Subtitle& lastSubtitle, const std::vector<dialogue::Response>& responses,
                       UIDialoguePanel* target);
    void HideResponses();
    bool IsShowing() const { return showing_; }
    // The buttons of the menu showing now, in response order.
    std::vector<UIResponseButton*> ActiveButtons() const;

    // The highlighted button of the menu showing now, or null.
    UIResponseButton* HighlightedButton() const;
    // Highlights the button (of the menu showing now; not clickable: nothing); null clears.
    void Highlight(UIResponseButton* button);
    // Clears the highlight when it is on `button` (the pointer left it).
    void Unhighlight(UIResponseButton* button);
    // Moves the highlight by `step` clickable buttons, wrapping; from none, Down lights
    // the first and Up the last.
    void MoveHighlight(int step);
    // Clicks the button at `index` (from 0) as a tap would; false when there is none or
    // it is not clickable.
    bool ChooseAt(std::size_t index);

    // The response's text, clickable while the response is enabled, clicks to `target`.
    virtual void SetResponseButton(UIResponseButton& button, const dialogue::Response& response,
                                   UIDialoguePanel* target);

    engine::Event<const std::vector<dialogue::Response>&>& OnResponsesShown() { return onShown_; }

    void Awake() override;
    void Update() override;

private:
    UIResponseButton* ButtonAt(std::size_t index);
    bool AcceptsKeys() const;
    void HandleKeys();
    void FadeDimmer(float alpha);

    std::vector<engine::WeakRef<UIResponseButton>> buttons_;
    std::size_t activeCount_ = 0;
    bool showing_ = false;
    engine::WeakRef<UIResponseButton> highlighted_;
    engine::Event<const std::vector<dialogue::Response>&> onShown_;
};
