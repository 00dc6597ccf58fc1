#pragma once

#include "dialogue/database/ConditionPriority.h"

namespace dialogue {

// An outgoing link from one dialogue entry to another, possibly in another conversation.
// Links are held in their origin entry's list, in authored order.
struct Link {
    int originConversationID = 0;
    int originDialogueID = 0;
    int destinationConversationID = 0;
    int destinationDialogueID = 0;
    ConditionPriority priority = ConditionPriority::Normal;

    Link() = default;
    Link(int originConversation, int originDialogue, int destinationConversation, int destinationDialogue)
        : originConversationID(originConversation), originDialogueID(originDialogue),
          destinationConversationID(destinationConversation), destinationDialogueID(destinationDialogue) {}

    bool operator==(const Link&) const = default;
};

} // namespace dialogue
