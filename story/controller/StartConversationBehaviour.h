#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace dialogue {
class DialogueSystemTrigger;
}
class StoryResumeController;

// The conversation starter of the story scene: holds the title of the section's first
// conversation in the dialogue runtime's trigger and fires the trigger when the intro
// ends (StorySceneFlowController::OnIntroEnded, listened to while enabled). The trigger
// is a component of the scene (usually on this object); it is not owned. With a resume
// controller, the section may continue where the player left it instead: the controller
// is asked first, whatever intro ended, so the choice comes before the first line.
class StartConversationBehaviour : public engine::Component {
public:
    // Settings.
    dialogue::DialogueSystemTrigger* dialogueTrigger = nullptr;
    // Null: the conversation always starts at its first line.
    StoryResumeController* resumeController = nullptr;

    void SetStartConversation(const std::string& title);
    const std::string& StartConversation() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnIntroEnded();
    void StartAt(const std::optional<std::string>& conversationTitle, int entryID);

    engine::Connection introConnection;
};
