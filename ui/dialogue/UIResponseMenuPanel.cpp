/*
 * Shows a list of responses as a column of buttons and lets the player choose by pointer or keys.
 * ShowResponses takes buttons from a pool that grows through the template and is reused from menu
 * to menu; the first activeCount_ entries belong to the current menu. Mouse and arrow keys share
 * one highlight, changed through Highlight, and key choices run the button's own OnClick.
 * HideResponses switches the buttons off but keeps them for the next menu.
 */
#include "ui/dialogue/UIResponseMenuPanel.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "ui/UIController.h"
#include "ui/UIDialogController.h"
#include "ui/UIManager.h"
#include "ui/dialogue/ResponseMenuKeys.h"
#include "ui/dialogue/UIResponseButton.h"

using namespace engine;

void UIResponseMenuPanel::Awake() {
    if (!panel) panel = gameObject();
    if (!buttonAlignment) buttonAlignment = transform();
    if (dimmer) {
        dimmer->SetAlpha(0.0f);
        dimmer->SetBlocksRaycasts(false);
    }
}

// Fills the pool up to the index: asking for index 2 of an empty pool builds three buttons.
// Returns null when the template is missing or builds no response button, and destroys the useless
// object in that case.
UIResponseButton* UIResponseMenuPanel::ButtonAt(std::size_t index) {
    // Buttons destroyed by someone else are forgotten.
    std::erase_if(buttons_, [](const WeakRef<UIResponseButton>& ref) { return !ref.Get(); });
    while (buttons_.size() <= index) {
        if (!buttonTemplate || !buttonAlignment) {
            Log::Error("The response menu has no button template; the responses cannot be shown.");
            return nullptr;
        }
        GameObject* object = buttonTemplate(buttonAlignment);
        auto* button = object ? object->GetComponent<UIResponseButton>() : nullptr;
        if (!button) {
            Log::Error("The response button template builds no UIResponseButton; the responses cannot be shown.");
            if (object) GameObject::Destroy(object);
            return nullptr;
        }
        buttons_.emplace_back(button);
    }
    return buttons_[index].Get();
}

void UIResponseMenuPanel::ShowResponses(const dialogue::Subtitle& /*lastSubtitle*/,
                                        const std::vector<dialogue::Response>& responses, UIDialoguePanel* target) {
    // Comes first so that the buttons switched on below are active in the hierarchy and wake
    // before they are filled.
    if (panel) panel->SetActive(true);
    activeCount_ = 0;
    for (std::size_t i = 0; i < responses.size(); ++i) {
        UIResponseButton* button = ButtonAt(i);
        if (!button) break;
        // Named by place ("ResponseButton1" on top), for scripted taps and tests.
        button->gameObject()->SetName(BUTTON_NAME + std::to_string(i + 1));
        button->gameObject()->SetActive(true);
        button->transform()->SetSiblingIndex(static_cast<int>(i));
        button->menu = this;
        button->SetHighlighted(false);
        SetResponseButton(*button, responses[i], target);
        // Counts only buttons really filled. If the third cannot be built, the count stays at 2
        // and the menu shows two responses.
        activeCount_ = i + 1;
    }
    // After a menu of five, a menu of three hides the buttons at indexes 3 and 4.
    for (std::size_t i = activeCount_; i < buttons_.size(); ++i) {
        if (UIResponseButton* spare = buttons_[i].Get()) spare->gameObject()->SetActive(false);
    }
    showing_ = true;
    highlighted_ = {};
    FadeDimmer(1.0f);
    // Raised last, so listeners find the menu complete.
    onShown_.Invoke(responses);
}

void UIResponseMenuPanel::HideResponses() {
    for (const auto& ref : buttons_) {
        if (UIResponseButton* button = ref.Get()) button->gameObject()->SetActive(false);
    }
    activeCount_ = 0;
    bool wasShowing = showing_;
    showing_ = false;
    highlighted_ = {};
    if (panel) panel->SetActive(false);
    // Hiding a menu that is already hidden starts no new fade.
    if (wasShowing) FadeDimmer(0.0f);
}

void UIResponseMenuPanel::FadeDimmer(float alpha) {
    if (!dimmer) return;
    // Ends a fade still running the other way, as when a menu opens while the last one is fading
    // out.
    TweenManager::Kill(dimmer);
    if (dimFadeSeconds <= 0.0f) {
        dimmer->SetAlpha(alpha);
        return;
    }
    // Real time, like the panel's own fade: a paused game still shows its menu.
    Tweens::Fade(*dimmer, alpha, dimFadeSeconds)->SetUpdate(true);
}

UIResponseButton* UIResponseMenuPanel::HighlightedButton() const { return showing_ ? highlighted_.Get() : nullptr; }

void UIResponseMenuPanel::Highlight(UIResponseButton* button) {
    std::vector<UIResponseButton*> active = ActiveButtons();
    // A button outside the current menu or not clickable is refused and the present highlight
    // stays. Null passes and clears it.
    if (button && (std::find(active.begin(), active.end(), button) == active.end() || !button->IsClickable())) return;
    UIResponseButton* old = highlighted_.Get();
    if (old == button) return;
    if (old) old->SetHighlighted(false);
    highlighted_ = engine::WeakRef<UIResponseButton>(button);
    if (button) button->SetHighlighted(true);
}

void UIResponseMenuPanel::Unhighlight(UIResponseButton* button) {
    // Checked because the pointer may enter the next button before leaving this one; the late exit
    // must not put out the new light.
    if (button && highlighted_.Get() == button) Highlight(nullptr);
}

// Moves past buttons that are not clickable and wraps at both ends. With three buttons, the second
// disabled and the first lit, a step of 1 tries index 1, skips it and lights index 2; a step of -1
// wraps to (-1 + 3) % 3 = 2 as well.
void UIResponseMenuPanel::MoveHighlight(int step) {
    std::vector<UIResponseButton*> active = ActiveButtons();
    if (active.empty() || step == 0) return;
    const int count = static_cast<int>(active.size());
    auto found = std::find(active.begin(), active.end(), highlighted_.Get());
    // From no highlight, Down starts above the first and Up below the last.
    int index = found != active.end() ? static_cast<int>(found - active.begin()) : (step > 0 ? -1 : count);
    int direction = step > 0 ? 1 : -1;
    for (int moves = std::abs(step); moves > 0; --moves) {
        // At most one full round, so the search ends even when no button is clickable; the check
        // after the loops then leaves the highlight alone.
        for (int tried = 0; tried < count; ++tried) {
            index = ((index + direction) % count + count) % count;
            if (active[static_cast<std::size_t>(index)]->IsClickable()) break;
        }
    }
    if (active[static_cast<std::size_t>(index)]->IsClickable()) Highlight(active[static_cast<std::size_t>(index)]);
}

// Returns false for a place beyond the menu or a disabled response, which lets HandleKeys go on to
// the next press.
bool UIResponseMenuPanel::ChooseAt(std::size_t index) {
    std::vector<UIResponseButton*> active = ActiveButtons();
    if (index >= active.size() || !active[index]->IsClickable()) return false;
    // Clicked as a tap clicks it: a choice that asks first asks the same way.
    active[index]->OnClick();
    return true;
}

bool UIResponseMenuPanel::AcceptsKeys() const {
    if (!showing_ || !chooseWithKeys) return false;
    // Keys obey the canvas groups as taps do, so a panel that blocks interaction takes no choice
    // from the keyboard.
    if (!engine::CanvasGroup::AllowsInteraction(gameObject())) return false;
    // A question or notice on top answers the keys first.
    if (UIDialogController* dialogs = UIDialogController::Instance(); dialogs && dialogs->QueueLength() > 0) return false;
    if (UIController* ui = UIManager::Instance(); ui && ui->OverlayCount() > 0) return false;
    return true;
}

void UIResponseMenuPanel::Update() {
    if (AcceptsKeys()) HandleKeys();
}

void UIResponseMenuPanel::HandleKeys() {
    // Copied: a choice may show the next menu, which asks for this frame's keys again.
    const std::vector<ResponseMenuKeys::Press> presses = ResponseMenuKeys::Presses();
    for (const ResponseMenuKeys::Press& press : presses) {
        switch (press.key) {
        case ResponseMenuKeys::Key::Up: MoveHighlight(-1); break;
        case ResponseMenuKeys::Key::Down: MoveHighlight(1); break;
        case ResponseMenuKeys::Key::Submit:
            if (UIResponseButton* lit = HighlightedButton()) {
                std::vector<UIResponseButton*> active = ActiveButtons();
                ChooseAt(static_cast<std::size_t>(std::find(active.begin(), active.end(), lit) - active.begin()));
                // Leaves the loop after a choice, so the remaining presses cannot act here on a
                // menu that the choice has just replaced.
                return;
            }
            break;
        case ResponseMenuKeys::Key::Number:
            // Key 1 means index 0. A number of 0 would wrap to a huge index, which ChooseAt
            // refuses.
            if (ChooseAt(static_cast<std::size_t>(press.number - 1))) return;
            break;
        }
    }
}

// The pool's leading entries in display order, without those destroyed meanwhile. Places in this
// list are what the number keys count.
std::vector<UIResponseButton*> UIResponseMenuPanel::ActiveButtons() const {
    std::vector<UIResponseButton*> active;
    for (std::size_t i = 0; i < activeCount_ && i < buttons_.size(); ++i) {
        if (UIResponseButton* button = buttons_[i].Get()) active.push_back(button);
    }
    return active;
}

// A disabled response still takes its place: if the second of three is disabled, key 2 does
// nothing and key 3 picks the third.
void UIResponseMenuPanel::SetResponseButton(UIResponseButton& button, const dialogue::Response& response,
                                            UIDialoguePanel* target) {
    button.response = response;
    button.target = target;
    button.SetText(response.formattedText);
    button.SetClickable(response.enabled);
}
