#include "dialogue/database/Conversation.h"

namespace dialogue {

DialogueEntry* Conversation::GetDialogueEntry(int entryID) {
    return const_cast<DialogueEntry*>(static_cast<const Conversation*>(this)->GetDialogueEntry(entryID));
}

const DialogueEntry* Conversation::GetDialogueEntry(int entryID) const {
    // Entries are nearly always numbered from 0 in list order, so the entry at index id
    // is tried first; other lists fall back to a search.
    if (entryID >= 0 && static_cast<std::size_t>(entryID) < dialogueEntries.size()) {
        const DialogueEntry& guess = dialogueEntries[static_cast<std::size_t>(entryID)];
        if (guess.id == entryID) return &guess;
    }
    for (const DialogueEntry& entry : dialogueEntries) {
        if (entry.id == entryID) return &entry;
    }
    return nullptr;
}

} // namespace dialogue
