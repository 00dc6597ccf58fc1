/*
 * Turns a trigger's title and optional objects into a start or resume call on the dialogue system.
 */
#include "dialogue/DialogueSystemTrigger.h"

#include "dialogue/DialogueManager.h"
#include "dialogue/sequencer/DialogueDebug.h"

namespace dialogue {

DialogueSystemTrigger::DialogueSystemTrigger() : DialogueSystemTrigger(DialogueManager::Instance()) {}

DialogueSystemTrigger::DialogueSystemTrigger(DialogueSystem& system)
    : system_(&system), systemLife_(system.LifeToken()) {}

bool DialogueSystemTrigger::OnUse() {
    if (conversation.empty()) {
        DialogueDebug::Warning("Parlance: a conversation trigger was fired without a conversation title");
        return false;
    }
    // Tested before system_ is used, because the raw pointer dangles once the system is destroyed;
    // this exit logs nothing.
    if (systemLife_.expired()) return false;
    return system_->StartConversation(conversation, conversationActor, conversationConversant);
}

bool DialogueSystemTrigger::ResumeAt(int entryID) {
    // Comes before the life check, so an empty title warns even when the system is gone.
    if (conversation.empty()) {
        DialogueDebug::Warning("Parlance: a conversation trigger was fired without a conversation title");
        return false;
    }
    if (systemLife_.expired()) return false;
    return system_->ResumeConversation(conversation, entryID, conversationActor, conversationConversant);
}

} // namespace dialogue
