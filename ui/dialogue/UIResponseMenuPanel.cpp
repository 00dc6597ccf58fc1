#include "ui/dialogue/UIResponseMenuPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "ui/dialogue/UIResponseButton.h"

using namespace engine;

void UIResponseMenuPanel::Awake() {
    if (!panel) panel = gameObject();
    if (!buttonAlignment) buttonAlignment = transform();
}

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
    if (panel) panel->SetActive(true);
    activeCount_ = 0;
    for (std::size_t i = 0; i < responses.size(); ++i) {
        UIResponseButton* button = ButtonAt(i);
        if (!button) break;
        button->gameObject()->SetActive(true);
        button->transform()->SetSiblingIndex(static_cast<int>(i));
        SetResponseButton(*button, responses[i], target);
        activeCount_ = i + 1;
    }
    for (std::size_t i = activeCount_; i < buttons_.size(); ++i) {
        if (UIResponseButton* spare = buttons_[i].Get()) spare->gameObject()->SetActive(false);
    }
    showing_ = true;
    onShown_.Invoke(responses);
}

void UIResponseMenuPanel::HideResponses() {
    for (const auto& ref : buttons_) {
        if (UIResponseButton* button = ref.Get()) button->gameObject()->SetActive(false);
    }
    activeCount_ = 0;
    showing_ = false;
    if (panel) panel->SetActive(false);
}

std::vector<UIResponseButton*> UIResponseMenuPanel::ActiveButtons() const {
    std::vector<UIResponseButton*> active;
    for (std::size_t i = 0; i < activeCount_ && i < buttons_.size(); ++i) {
        if (UIResponseButton* button = buttons_[i].Get()) active.push_back(button);
    }
    return active;
}

void UIResponseMenuPanel::SetResponseButton(UIResponseButton& button, const dialogue::Response& response,
                                            UIDialoguePanel* target) {
    button.response = response;
    button.target = target;
    button.SetText(response.formattedText);
    button.SetClickable(response.enabled);
}
