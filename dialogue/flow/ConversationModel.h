#pragma once

#include <memory>
#include <vector>

#include "dialogue/flow/ConversationState.h"

namespace dialogue {

class Conversation;
class DialogueEntry;
class DialogueSystem;

// The rules of moving through a conversation's entries: executing an entry and working
// out where it can go next. Holds no position itself (the controller does); reads the
// system's database and evaluates conditions in its Lua environment.
//
// From an entry, its outgoing links are tried by priority group, highest first
// (High, AboveNormal, Normal, BelowNormal, Low), in list order within a group. A link
// counts when its destination exists and its conditions hold; a group destination is
// passed through (its own links are tried the same way and their results join this
// group's); a destination whose conditions fail and whose false-condition action is
// "Passthrough" hands on to its own links the same way, without being executed. The
// first group that yields anything is the answer; lower groups are not looked at.
class ConversationModel {
public:
    ConversationModel(DialogueSystem& system, const Conversation& conversation);

    const Conversation& GetConversation() const { return *conversation_; }

    // Runs the entries in `via` and then the entry (scripts, execute events) and returns
    // the state it leads to. `isStart` marks entry 0 of the conversation, `chosen` an
    // entry the player picked from a menu.
    std::unique_ptr<ConversationState> Enter(const DialogueEntry& entry,
                                             const std::vector<const DialogueEntry*>& via = {},
                                             bool isStart = false);
    // The state of an entry shown again (a conversation resumed there): the entry already
    // ran when it was first shown, so neither its script nor its events run again.
    std::unique_ptr<ConversationState> Revisit(const DialogueEntry& entry) const;
    // The responses that follow an entry, without executing anything.
    void EvaluateLinks(const DialogueEntry& origin, ConversationState& state) const;
    Subtitle MakeSubtitle(const DialogueEntry& entry) const;

private:
    void EvaluateLinksFrom(const DialogueEntry& origin, ConversationState& state,
                           std::vector<const DialogueEntry*>& via, std::vector<const DialogueEntry*>& path,
                           int& budget) const;
    bool IsPlayerEntry(const DialogueEntry& entry) const;
    Response MakeResponse(const DialogueEntry& destination, const std::vector<const DialogueEntry*>& via,
                          bool forPlayer) const;

    DialogueSystem* system_;
    const Conversation* conversation_;
};

} // namespace dialogue
