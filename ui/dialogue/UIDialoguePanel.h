#pragma once

#include <memory>
#include <vector>

#include "dialogue/flow/IDialogueUI.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "ui/IHidableUI.h"

namespace dialogue {
class DialogueSystem;
}
namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Transform;
} // namespace engine

class UIResponseMenuPanel;
class UISubtitlePanel;

// The on-screen dialogue panel: the dialogue runtime shows its lines and response menus
// here. While enabled it is the runtime's panel (DialogueSystem::SetDialogueUI).
//
// Continue: a tap anywhere on `continueButton` (a full-screen, see-through button under
// the panel) or Space / Enter calls OnContinue: while the line is still typing it
// completes the line; once the line shows whole, the runtime continues. While a menu
// shows, the line it answers stays visible whole above the buttons and continuing does
// nothing; a response button's click chooses its response (OnClick).
//
// Show / Hide fade the whole panel (the canvas group) without deactivating it, so the
// runtime keeps its panel; Open and Close (the conversation's start and end) show and
// hide it. `characterRoot` holds the figures shown inside the panel (they are found
// under the panel's object).
//
// Not owned: the system (DialogueManager::Instance() unless set before the panel wakes;
// checked for life), the sub-panels and widgets of its tree.
class UIDialoguePanel : public engine::Component, public dialogue::IDialogueUI, public IHidableUI {
public:
    static constexpr float FADE_SECONDS = 0.25f;

    // Configured fields.
    dialogue::DialogueSystem* system = nullptr;
    UISubtitlePanel* subtitlePanel = nullptr;
    UIResponseMenuPanel* responseMenu = nullptr;
    engine::Button* continueButton = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Transform* characterRoot = nullptr;
    // Whether Space and Enter continue too (not while a pop-up lies over the screen).
    bool continueWithKeys = true;
    // Whether the runtime's reading time of a line ({{end}}) follows the player's text
    // speed (ReadingSettings), as the panel's typewriter does.
    bool followsTextSpeedSetting = false;

    // The player's continue (tap, Space, Enter): completes a typing line, else the line
    // ends and the conversation goes on. Nothing while a menu shows or no line shows.
    void OnContinue();
    // The line ends now, typed out or not (skipping to the next choice, auto-advance from
    // code). Nothing while a menu shows or no line shows.
    void ContinueConversation();
    // A response button was clicked: the runtime takes that choice.
    void OnClick(const dialogue::Response& response);

    // IDialogueUI. ShowSubtitle may also be called by the game to show a line again.
    void Open() override;
    void Close() override;
    void ShowSubtitle(const dialogue::Subtitle& subtitle) override;
    void HideSubtitle(const dialogue::Subtitle& subtitle) override;
    void ShowResponses(const dialogue::Subtitle& lastSubtitle, const std::vector<dialogue::Response>& responses) override;
    void HideResponses() override;

    // IHidableUI: fades the whole panel in or out (out at once when immediate).
    void Show() override;
    void Hide(bool isImmediate) override;
    bool IsShown() const { return shown_; }

    bool IsShowingLine() const;
    bool IsShowingResponses() const;
    // Null once the system is gone.
    dialogue::DialogueSystem* System() const;

    // Raised after the panel asked the runtime to continue, and after a choice.
    engine::Event<>& OnContinued() { return onContinued_; }
    engine::Event<const dialogue::Response&>& OnResponseChosen() { return onResponseChosen_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Fade(float alpha, float seconds);
    void SetContinueActive(bool active);
    void ApplyTextSpeed();

    std::weak_ptr<void> systemLife_;
    bool shown_ = false;
    // The frame in which a choice was last taken.
    long choiceFrame_ = -10;
    engine::Connection continueClick_;
    engine::Connection textSpeedConnection_;
    engine::Event<> onContinued_;
    engine::Event<const dialogue::Response&> onResponseChosen_;
};
