#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace dialogue {

class DialogueSystem;

// Starts a conversation by title when fired (the story scene's conversation starter
// sets the title and fires it when the intro ends). Optional actor and conversant
// objects stand for the conversation's two actors when no object is bound to them.
class DialogueSystemTrigger : public engine::Component {
public:
    DialogueSystemTrigger();
    explicit DialogueSystemTrigger(DialogueSystem& system);

    std::string conversation;
    engine::GameObject* conversationActor = nullptr;
    engine::GameObject* conversationConversant = nullptr;

    // Starts the conversation; false when it cannot start (unknown title, no title).
    bool OnUse();
    // Starts the conversation at one of its entries, shown again (DialogueSystem::
    // ResumeConversation); false when it cannot.
    bool ResumeAt(int entryID);

private:
    DialogueSystem* system_;
    std::weak_ptr<void> systemLife_;
};

} // namespace dialogue
