/*
 * Answers response menus without a player. An opening menu sets a flag and zeroes a timer; Update
 * runs the timer while no dialog is queued, then chooses the first enabled response. The
 * subscription lasts from OnEnable to OnDisable.
 */
#include "story/controller/StoryAutoplay.h"

#include "dialogue/DialogueManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "story/controller/StorySceneController.h"
#include "ui/UIDialogController.h"

dialogue::DialogueSystem& StoryAutoplay::System() const {
    return dialogueSystem ? *dialogueSystem : dialogue::DialogueManager::Instance();
}

void StoryAutoplay::OnEnable() {
    menuConnection = System().OnConversationResponseMenu().Subscribe([this](std::vector<dialogue::Response>&) {
        menuPending = true;
        menuShownFor = 0.0f;
    });
}

void StoryAutoplay::OnDisable() { menuConnection.Disconnect(); }

void StoryAutoplay::Start() {
    if (storySceneController) storySceneController->SetDialogueAutoForSession(true);
}

void StoryAutoplay::Update() {
    if (!menuPending) return;
    // A question on screen (the unlock of a paid choice) is the watcher's to answer.
    if (UIDialogController* dialogs = UIDialogController::Instance(); dialogs && dialogs->QueueLength() > 0) return;
    menuShownFor += engine::Time::DeltaTime();
    if (menuShownFor < menuSeconds) return;
    // Cleared before the choice, because a menu that opens during ChooseResponse sets the flag
    // again and must not lose it.
    menuPending = false;
    const std::vector<dialogue::Response>& responses = System().CurrentResponses();
    for (std::size_t i = 0; i < responses.size(); ++i) {
        if (!responses[i].enabled) continue;
        // The index counts disabled responses too: if only the third is enabled, 2 is passed.
        System().ChooseResponse(static_cast<int>(i));
        return;
    }
    if (!responses.empty()) engine::Log::Warning("Autoplay found no enabled response in the menu; it waits.");
}
