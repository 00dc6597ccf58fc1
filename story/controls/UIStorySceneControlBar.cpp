/*
 * Connects the control bar's buttons and the back key to the story controller, the story menu and
 * the settings panel. The controller holds the auto-advance state; the toggle only mirrors it and
 * is corrected in LateUpdate. Leaving and skipping ask for confirmation first, and since the
 * answer comes later, those handlers reach the bar through a weak reference. A confirmed skip is
 * remembered in a preference that Start resets, so later skips go ahead without asking.
 */
#include "story/controls/UIStorySceneControlBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "story/controller/StorySceneController.h"
#include "story/controls/StoryMenuBehaviour.h"
#include "ui/UIController.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIManager.h"
#include "ui/UIOverlay.h"
#include "ui/buttons/UIToggleButton.h"
#include "ui/dialogue/UIDialoguePanel.h"

void UIStorySceneControlBar::OnEnable() {
    // The toggle may not have found its button yet; it is the one on its object.
    if (engine::Button* button = autoButton ? autoButton->gameObject()->GetComponent<engine::Button>() : nullptr) {
        connections.push_back(button->OnClick().Subscribe([this] { ToggleAutoDialogue(); }));
    }
    if (skipButton) connections.push_back(skipButton->OnClick().Subscribe([this] { SkipDialogue(); }));
    if (settingButton) connections.push_back(settingButton->OnClick().Subscribe([this] { ShowSetting(); }));
    if (backMenuButton) connections.push_back(backMenuButton->OnClick().Subscribe([this] { BackMenu(); }));
    if (storyMenuButton && storyMenu) {
        connections.push_back(storyMenuButton->OnClick().Subscribe([this] { storyMenu->Toggle(); }));
    }
    if (storySceneController) {
        // The auto state may change while the controller initialises, so the toggle reads it again
        // then.
        connections.push_back(storySceneController->OnInitialise.Subscribe([this] { LoadControlBarSetting(); }));
    }
    // The back key closes the open story menu before it asks to leave.
    connections.push_back(UIController::OnEmptyBack().Subscribe([this] {
        if (storyMenu && storyMenu->IsShow()) storyMenu->Hide();
        else BackMenu();
    }));
}

// Dropping the connections ends the subscriptions; otherwise enabling the bar again would make
// each click act twice.
void UIStorySceneControlBar::OnDisable() { connections.clear(); }

void UIStorySceneControlBar::Start() {
    // A confirmation from an earlier scene or run does not carry over.
    engine::PreferenceStore::SetInt(PLAYER_PREFS_KEY_SKIP_DIALOGUE, 0);
    if (settingButton) settingButton->gameObject()->SetActive(settingPanel != nullptr);
    LoadControlBarSetting();
}

// The toggle flips itself on every click, before or after this bar hears it; the bar's
// answer is what counts.
void UIStorySceneControlBar::LateUpdate() {
    // The settings panel may be assigned after the bar has started.
    if (settingButton && settingButton->gameObject()->ActiveSelf() != (settingPanel != nullptr)) {
        settingButton->gameObject()->SetActive(settingPanel != nullptr);
    }
    // Example: auto is off and a click makes the bar turn it on and set the toggle on. If the
    // toggle then flips itself off, the two differ here and it is set on again.
    if (autoButton && storySceneController && autoButton->IsOn() != storySceneController->IsAuto()) {
        LoadControlBarSetting();
    }
}

void UIStorySceneControlBar::LoadControlBarSetting() {
    if (autoButton && storySceneController) autoButton->Initialise(storySceneController->IsAuto());
}

void UIStorySceneControlBar::ToggleAutoDialogue() {
    if (!storySceneController) return;
    storySceneController->SetDialogueAuto(!storySceneController->IsAuto());
    LoadControlBarSetting();
}

void UIStorySceneControlBar::ShowSetting() {
    if (settingPanel) settingPanel->Show(true);
}

// Any queued dialog counts, not only one opened by this bar, so a repeated click or back key
// cannot stack questions.
bool UIStorySceneControlBar::IsAsking() {
    UIDialogController* dialogs = UIDialogController::Instance();
    return dialogs && dialogs->QueueLength() > 0;
}

void UIStorySceneControlBar::BackMenu() {
    if (IsAsking()) return;
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    if (!ask) return;
    ask->SetDialogText(UIManager::GetLocalizedText(BACK_MENU_CONFIRM_KEY));
    // The scene may be gone by the time the player answers; the reference then gives null and
    // nothing happens.
    engine::WeakRef<UIStorySceneControlBar> bar(this);
    // Release lets the subscription outlive this statement; the temporary connection would
    // otherwise end it straight away.
    ask->OnConfirmed.Subscribe([bar] {
        if (UIStorySceneControlBar* shown = bar.Get(); shown && shown->storySceneController) {
            shown->storySceneController->LoadMainMenu();
        }
    }).Release();
}

void UIStorySceneControlBar::SkipDialogue() {
    if (!storySceneController || IsAsking()) return;
    // At a choice already, or before a line shows: nothing to skip to.
    UIDialoguePanel* panel = storySceneController->dialoguePanel;
    // Without a panel the skip goes on, as there is nothing to test.
    if (panel && !panel->IsShowingLine()) return;
    if (engine::PreferenceStore::GetInt(PLAYER_PREFS_KEY_SKIP_DIALOGUE) == 1) {
        Skip();
        return;
    }
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    if (!ask) return;
    ask->SetDialogText(UIManager::GetLocalizedText(SKIP_CONFIRM_KEY));
    engine::WeakRef<UIStorySceneControlBar> bar(this);
    ask->OnConfirmed.Subscribe([bar] {
        UIStorySceneControlBar* shown = bar.Get();
        if (!shown) return;
        // Written only on confirmation, so a player who declines is asked again next time.
        engine::PreferenceStore::SetInt(PLAYER_PREFS_KEY_SKIP_DIALOGUE, 1);
        shown->Skip();
    }).Release();
}

// Shared by the direct and the confirmed route. The controller is tested again because the
// confirmation may arrive long after SkipDialogue checked it.
void UIStorySceneControlBar::Skip() {
    if (storySceneController) storySceneController->SkipDialogueToResponse();
}
