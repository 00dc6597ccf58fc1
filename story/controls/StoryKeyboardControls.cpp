/*
 * Polls the story screen's keys each frame and turns them into calls on the control bar, the log,
 * the help overlay and the dialogue panel. Beside that, it listens to the runtime's execute event
 * and remembers whether the latest entry had been displayed before, which decides if the held skip
 * key may pass the line. Update first settles whether something lies on top, then acts on at most
 * one key.
 */
#include "story/controls/StoryKeyboardControls.h"

#include "dialogue/DialogueManager.h"
#include "dialogue/DialogueSystem.h"
#include "engine/core/Time.h"
#include "story/controls/StoryControlKeys.h"
#include "story/controls/StoryDialogueLogBehaviour.h"
#include "story/controls/UIStorySceneControlBar.h"
#include "ui/UIController.h"
#include "ui/UIDialogController.h"
#include "ui/UIManager.h"
#include "ui/UIOverlay.h"
#include "ui/dialogue/UIDialoguePanel.h"

using dialogue::EntryStatusStore;

dialogue::DialogueSystem& StoryKeyboardControls::System() const {
    return dialogueSystem ? *dialogueSystem : dialogue::DialogueManager::Instance();
}

void StoryKeyboardControls::OnEnable() {
    dialogue::DialogueSystem& system = System();
    executeConnection = system.OnExecute().Subscribe([this, &system](const dialogue::DialogueEntry& entry) {
        executedEntry = &entry;
        executedWasRead =
            system.EntryStatuses().Get(entry.conversationID, entry.id) == EntryStatusStore::Status::WasDisplayed;
    });
}

void StoryKeyboardControls::OnDisable() { executeConnection.Disconnect(); }

bool StoryKeyboardControls::IsShownLineRead() const {
    const dialogue::ConversationState* state = System().CurrentConversationState();
    // The remembered entry is only compared by address. If the shown entry is not the last one
    // executed, the answer is no and skipping stops.
    return state && state->Entry() && state->Entry() == executedEntry && executedWasRead;
}

bool StoryKeyboardControls::IsCovered() const {
    if (UIDialogController* dialogs = UIDialogController::Instance(); dialogs && dialogs->QueueLength() > 0) return true;
    UIController* ui = UIManager::Instance();
    return ui && ui->OverlayCount() > 0;
}

void StoryKeyboardControls::Update() {
    const bool help = StoryControlKeys::GetKeyDown(StoryControlKeys::Key::Help);
    const bool autoKey = StoryControlKeys::GetKeyDown(StoryControlKeys::Key::Auto);
    const bool log = StoryControlKeys::GetKeyDown(StoryControlKeys::Key::Log);
    // Tested before IsCovered, because the open help is itself an overlay and would block its own
    // key. The return keeps the same press from opening it again below.
    if (help && helpOverlay && helpOverlay->IsTopOverlay()) {
        helpOverlay->Show(false);
        return;
    }
    // What lies on top takes the keys, the dialogue's continue keys too.
    const bool covered = IsCovered();
    // Set before the early return, and in both directions, so the panel gets its keys back once
    // the cover is gone.
    if (dialoguePanel) dialoguePanel->continueWithKeys = !covered;
    if (covered) return;
    if (help) ToggleHelp();
    else if (autoKey && controlBar) controlBar->ToggleAutoDialogue();
    else if (log && dialogueLog) dialogueLog->ShowLogPanel(logOverlay);
    else if (StoryControlKeys::IsSkipHeld()) SkipReadLine();
}

// Reached only with nothing on top, so it just opens; Update does the closing.
void StoryKeyboardControls::ToggleHelp() {
    if (helpOverlay) helpOverlay->Show(true);
}

// One read line at a time, quick enough to see them pass.
void StoryKeyboardControls::SkipReadLine() {
    if (!dialoguePanel || !dialoguePanel->IsShowingLine() || !IsShownLineRead()) return;
    const double now = engine::Time::UnscaledTime();
    if (now < nextReadSkip) return;
    // A skip at 10.00 s allows the next from 10.06 s, which at 60 frames a second is the fourth
    // frame after it.
    nextReadSkip = now + readSkipInterval;
    dialoguePanel->ContinueConversation();
}
