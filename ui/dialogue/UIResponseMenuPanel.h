#pragma once

#include <functional>
#include <vector>

#include "dialogue/flow/Response.h"
#include "dialogue/flow/Subtitle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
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
// Buttons are children of `buttonAlignment` and owned by the scene like every object;
// the panel keeps non-owning references and forgets buttons destroyed by others.
class UIResponseMenuPanel : public engine::Component {
public:
    using Template = std::function<engine::GameObject*(engine::Transform* parent)>;

    // Configured fields.
    // What is shown while a menu is up (the panel's own object when not set).
    engine::GameObject* panel = nullptr;
    engine::Transform* buttonAlignment = nullptr;
    // Builds one button under its parent; the built object must carry a UIResponseButton.
    Template buttonTemplate;

    // Shows the menu: buttons for `responses`, in order, each answering to `target`.
    void ShowResponses(const dialogue::Subtitle& lastSubtitle, const std::vector<dialogue::Response>& responses,
                       UIDialoguePanel* target);
    void HideResponses();
    bool IsShowing() const { return showing_; }
    // The buttons of the menu showing now, in response order.
    std::vector<UIResponseButton*> ActiveButtons() const;

    // The response's text, clickable while the response is enabled, clicks to `target`.
    virtual void SetResponseButton(UIResponseButton& button, const dialogue::Response& response,
                                   UIDialoguePanel* target);

    engine::Event<const std::vector<dialogue::Response>&>& OnResponsesShown() { return onShown_; }

    void Awake() override;

private:
    UIResponseButton* ButtonAt(std::size_t index);

    std::vector<engine::WeakRef<UIResponseButton>> buttons_;
    std::size_t activeCount_ = 0;
    bool showing_ = false;
    engine::Event<const std::vector<dialogue::Response>&> onShown_;
};
