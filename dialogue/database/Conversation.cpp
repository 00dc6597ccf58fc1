#include "dialogue/database/Conversation.h"

#include <type_traits>

namespace dialogue {

// Growing the conversation list must move conversations, not copy their entries.
static_assert(std::is_nothrow_move_constructible_v<Conversation>);

DialogueEntry* Conversation::GetDialogueEntry(int entryID) {
    return const_cast<DialogueEntry*>(static_cast<const Conversation*>(this)->GetDialogueEntry(entryID));
}

const DialogueEntry* Conversation::GetDialogueEntry(int entryID) const {
    // Entries are nearly always numbered from 0 in list order, so the entry at index id
    // is tried first, without hashing; other lists use the index.
    if (entryID >= 0 && static_cast<std::size_t>(entryID) < dialogueEntries.size()) {
        const DialogueEntry& guess = dialogueEntries[static_cast<std::size_t>(entryID)];
        if (guess.id == entryID) return &guess;
    }
    return entryIndex_.FindById(dialogueEntries, entryID);
}

} // namespace dialogue
