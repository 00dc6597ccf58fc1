/*
 * Starts the section's conversation when the intro ends, through the dialogue trigger it points
 * to. Without a resume controller the trigger fires at once. With one, the controller is handed a
 * callback that receives a saved line or nothing, and StartAt then resumes there or fires the
 * trigger as usual.
 */
#include "story/controller/StartConversationBehaviour.h"

#include "dialogue/DialogueSystemTrigger.h"
#include "engine/core/Log.h"
#include "story/controller/StoryResumeController.h"
#include "story/controller/StorySceneFlowController.h"

void StartConversationBehaviour::SetStartConversation(const std::string& title) {
    if (dialogueTrigger) dialogueTrigger->conversation = title;
}

const std::string& StartConversationBehaviour::StartConversation() const {
    static const std::string none;
    return dialogueTrigger ? dialogueTrigger->conversation : none;
}

void StartConversationBehaviour::OnEnable() {
    introConnection = StorySceneFlowController::OnIntroEnded().Subscribe([this](StorySceneFlowController*) {
        OnIntroEnded();
    });
}

void StartConversationBehaviour::OnDisable() { introConnection.Disconnect(); }

void StartConversationBehaviour::OnIntroEnded() {
    if (!dialogueTrigger) {
        engine::Log::Warning("StartConversationBehaviour has no dialogue trigger; the conversation cannot start.");
        return;
    }
    if (!resumeController) {
        dialogueTrigger->OnUse();
        return;
    }
    // The callback holds a weak reference instead of this, so an answer that comes after the
    // component is gone is dropped.
    engine::WeakRef<StartConversationBehaviour> self(this);
    resumeController->ChooseStart([self](std::optional<StoryResumeController::StartLine> line) {
        StartConversationBehaviour* starter = self.Get();
        if (!starter) return;
        if (line) starter->StartAt(line->conversationTitle, line->entryID);
        else starter->StartAt(std::nullopt, -1);
    });
}

void StartConversationBehaviour::StartAt(const std::optional<std::string>& conversationTitle, int entryID) {
    if (!dialogueTrigger) return;
    if (!conversationTitle) {
        dialogueTrigger->OnUse();
        return;
    }
    // The saved line may lie in a later conversation of the section; the trigger keeps
    // the section's own title afterwards.
    const std::string sectionTitle = dialogueTrigger->conversation;
    dialogueTrigger->conversation = *conversationTitle;
    // ResumeAt must run while the trigger holds the saved title, between the swap and the restore.
    const bool resumed = dialogueTrigger->ResumeAt(entryID);
    dialogueTrigger->conversation = sectionTitle;
    // With the title already restored, this fallback starts the section's own conversation, not
    // the saved one.
    if (!resumed) dialogueTrigger->OnUse();
}
