#pragma once

#include <vector>

#include "dialogue/flow/Response.h"
#include "dialogue/flow/Subtitle.h"

namespace dialogue {

// Where a conversation is: the entry just executed, its line, and where it can go next.
// npcResponses holds the other speakers' entries that may follow (the first one is
// taken), pcResponses the player's entries (a response menu). Both empty: the
// conversation ends after this entry.
struct ConversationState {
    Subtitle subtitle;
    // Whether the entry is shown as a line (see docs/dialogue-runtime.md, "Lines").
    bool showsLine = true;
    std::vector<Response> npcResponses;
    std::vector<Response> pcResponses;

    const DialogueEntry* Entry() const { return subtitle.dialogueEntry; }
    bool HasNPCResponse() const { return !npcResponses.empty(); }
    bool HasPCResponses() const { return !pcResponses.empty(); }
    bool HasAnyResponses() const { return HasNPCResponse() || HasPCResponses(); }
};

} // namespace dialogue
