/*
 * Gives the ids of the subtitle's entry, or -1 for both without one.
 */
#include "dialogue/flow/Subtitle.h"

#include "dialogue/database/DialogueEntry.h"

namespace dialogue {

int Subtitle::ConversationID() const { return dialogueEntry ? dialogueEntry->conversationID : -1; }
int Subtitle::EntryID() const { return dialogueEntry ? dialogueEntry->id : -1; }

} // namespace dialogue
