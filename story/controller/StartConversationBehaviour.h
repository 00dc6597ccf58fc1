#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace dialogue {
class DialogueSystemTrigger;
}

// The conversation starter of the story scene: holds the title of the section's first
// conversation in the dialogue runtime's trigger and fires the trigger when the intro
// ends (StorySceneFlowController::OnIntroEnded, listened to while enabled). The trigger
// is a component of the scene (usually on this object); it is not owned.
class StartConversationBehaviour : public engine::Component {
public:
    // Settings.
    dialogue::DialogueSystemTrigger* dialogueTrigger = nullptr;

    void SetStartConversation(const std::string& title);
    const std::string& StartConversation() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnIntroEnded();

    engine::Connection introConnection;
};
