/*
 * Acts as the dialogue system's screen: it registers itself in OnEnable, the system then calls it
 * to show and hide lines and response menus, and the player's continues and choices go back
 * through Continue and ChooseResponse. Lines are drawn by the subtitle panel and choices by the
 * response menu, while this class decides which may show, whether the continue button is active
 * and how the whole panel fades. A waiting menu takes precedence over the line, so continues are
 * ignored until a choice is made.
 */
#include "ui/dialogue/UIDialoguePanel.h"

#include "dialogue/DialogueManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UITweens.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"
#include "ui/dialogue/DialogueContinueKeys.h"
#include "ui/dialogue/ReadingSettings.h"
#include "ui/dialogue/UIResponseMenuPanel.h"
#include "ui/dialogue/UISubtitlePanel.h"

using namespace engine;

void UIDialoguePanel::Awake() {
    if (!system) system = &dialogue::DialogueManager::Instance();
    // Lets System() notice that the dialogue system has been destroyed; use System() rather than
    // the raw pointer afterwards.
    systemLife_ = system->LifeToken();
    if (!canvasGroup) canvasGroup = gameObject()->GetComponent<CanvasGroup>();
    // Hidden until a conversation opens it.
    Hide(true);
    SetContinueActive(false);
}

dialogue::DialogueSystem* UIDialoguePanel::System() const { return systemLife_.expired() ? nullptr : system; }

void UIDialoguePanel::OnEnable() {
    if (dialogue::DialogueSystem* runtime = System()) runtime->SetDialogueUI(this);
    if (continueButton) continueClick_ = continueButton->OnClick().Subscribe([this] { OnContinue(); });
    if (followsTextSpeedSetting) {
        // Applied at once as well, since changes made while the panel was disabled were not heard.
        ApplyTextSpeed();
        textSpeedConnection_ = ReadingSettings::OnChanged().Subscribe([this] { ApplyTextSpeed(); });
    }
}

void UIDialoguePanel::ApplyTextSpeed() {
    if (dialogue::DialogueSystem* runtime = System()) {
        runtime->GetSettings().subtitleTiming.charactersPerSecond = ReadingSettings::CharactersPerSecond();
    }
}

void UIDialoguePanel::OnDisable() {
    continueClick_ = {};
    textSpeedConnection_ = {};
    // Clears the registration only if it is still this panel's, so another panel that has taken
    // over stays registered.
    if (dialogue::DialogueSystem* runtime = System(); runtime && runtime->DialogueUI() == this) {
        runtime->SetDialogueUI(nullptr);
    }
}

void UIDialoguePanel::Update() {
    if (!continueWithKeys || !DialogueContinueKeys::GetKeyDown()) return;
    // The Enter that took a choice does not also hurry the line that answers it.
    if (engine::Time::FrameCount() == choiceFrame_) return;
    // A key typed into a text field is text, not a continue.
    if (EventSystem* events = EventSystem::Current()) {
        if (GameObject* selected = events->Selected(); selected && selected->GetComponent<InputField>()) return;
    }
    // A pop-up over the story (settings, a dialog) takes the keys' attention.
    if (UIController* ui = UIManager::Instance(); ui && ui->PeekOverlay()) return;
    OnContinue();
}

bool UIDialoguePanel::IsShowingLine() const { return subtitlePanel && subtitlePanel->IsShowing() && !IsShowingResponses(); }

bool UIDialoguePanel::IsShowingResponses() const { return responseMenu && responseMenu->IsShowing(); }

// Works in two steps: while the line is typing a continue only completes it, and the next one
// moves the conversation on.
void UIDialoguePanel::OnContinue() {
    if (!IsShowingLine()) return;
    if (subtitlePanel->IsTyping()) {
        subtitlePanel->FinishTyping();
        return;
    }
    ContinueConversation();
}

// Finishes a line that is still typing and moves on in the same call, unlike OnContinue.
void UIDialoguePanel::ContinueConversation() {
    if (!IsShowingLine()) return;
    subtitlePanel->FinishTyping();
    if (dialogue::DialogueSystem* runtime = System()) runtime->Continue();
    onContinued_.Invoke();
}

void UIDialoguePanel::OnClick(const dialogue::Response& response) {
    if (!IsShowingResponses()) return;
    // Copied: choosing hides the menu, which reuses the button that holds it.
    dialogue::Response chosen = response;
    // Update compares this frame number so one key press cannot both choose and continue. If
    // Update runs first, the open menu already makes OnContinue do nothing.
    choiceFrame_ = engine::Time::FrameCount();
    if (dialogue::DialogueSystem* runtime = System()) runtime->ChooseResponse(chosen);
    onResponseChosen_.Invoke(chosen);
}

void UIDialoguePanel::Open() { Show(); }

void UIDialoguePanel::Close() {
    if (responseMenu) responseMenu->HideResponses();
    if (subtitlePanel) subtitlePanel->HideSubtitle();
    SetContinueActive(false);
    Hide(false);
}

void UIDialoguePanel::ShowSubtitle(const dialogue::Subtitle& subtitle) {
    if (!shown_) Show();
    if (responseMenu && responseMenu->IsShowing()) {
        // Shown again while its menu waits (after a skip): whole, without a continue.
        if (subtitlePanel) subtitlePanel->ShowSubtitleComplete(subtitle);
        return;
    }
    if (subtitlePanel) subtitlePanel->ShowSubtitle(subtitle);
    SetContinueActive(true);
}

void UIDialoguePanel::HideSubtitle(const dialogue::Subtitle& /*subtitle*/) {
    if (subtitlePanel) subtitlePanel->HideSubtitle();
    SetContinueActive(false);
}

void UIDialoguePanel::ShowResponses(const dialogue::Subtitle& lastSubtitle, const std::vector<dialogue::Response>& responses) {
    if (!shown_) Show();
    SetContinueActive(false);
    // The line the menu answers stays readable above it.
    if (subtitlePanel) {
        // A menu with no real line before it, or an empty one, clears the subtitle instead of
        // leaving a stale one.
        if (lastSubtitle.dialogueEntry && !lastSubtitle.formattedText.empty()) {
            subtitlePanel->ShowSubtitleComplete(lastSubtitle);
        } else {
            subtitlePanel->HideSubtitle();
        }
    }
    if (responseMenu) responseMenu->ShowResponses(lastSubtitle, responses, this);
}

// The subtitle goes too, because ShowResponses left the answered line on screen above the menu.
void UIDialoguePanel::HideResponses() {
    if (responseMenu) responseMenu->HideResponses();
    if (subtitlePanel) subtitlePanel->HideSubtitle();
}

void UIDialoguePanel::SetContinueActive(bool active) {
    if (continueButton) continueButton->gameObject()->SetActive(active);
}

void UIDialoguePanel::Show() {
    shown_ = true;
    Fade(1.0f, FADE_SECONDS);
}

void UIDialoguePanel::Hide(bool isImmediate) {
    shown_ = false;
    Fade(0.0f, isImmediate ? 0.0f : FADE_SECONDS);
}

void UIDialoguePanel::Fade(float alpha, float seconds) {
    if (!canvasGroup) return;
    // Kills the fade in progress, or a Close soon after an Open would leave two tweens driving the
    // same alpha.
    TweenManager::Kill(canvasGroup);
    // A hidden panel lets touches through to what lies behind it.
    canvasGroup->SetBlocksRaycasts(alpha > 0.0f);
    // Both flags switch at once, not when the fade ends, so a closing panel stops taking input
    // while still partly visible.
    canvasGroup->SetInteractable(alpha > 0.0f);
    if (seconds <= 0.0f) {
        canvasGroup->SetAlpha(alpha);
        return;
    }
    Tweens::Fade(*canvasGroup, alpha, seconds)->SetUpdate(true);
}
