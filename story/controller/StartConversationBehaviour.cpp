#include "story/controller/StartConversationBehaviour.h"

#include "dialogue/DialogueSystemTrigger.h"
#include "engine/core/Log.h"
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
    dialogueTrigger->OnUse();
}
