#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialogue/database/Asset.h"
#include "dialogue/database/AssetIndex.h"
#include "dialogue/database/DialogueEntry.h"

namespace dialogue {

// A conversation: its fields ("Title", "Actor", "Conversant", ...) and its entries in
// authored order. Entry 0 is the start entry. Pointers to entries stay valid until the
// entry list changes (import, sort).
class Conversation : public Asset {
public:
    static constexpr std::string_view TITLE_FIELD = "Title";
    static constexpr std::string_view ACTOR_FIELD = "Actor";
    static constexpr std::string_view CONVERSANT_FIELD = "Conversant";
    static constexpr int START_ENTRY_ID = 0;

    std::vector<DialogueEntry> dialogueEntries;

    using Asset::Asset;
    bool operator==(const Conversation&) const = default;

    std::string Title() const { return LookupValue(TITLE_FIELD); }
    void SetTitle(std::string_view title) { SetField(TITLE_FIELD, title); }
    int ActorID() const { return LookupInt(ACTOR_FIELD); }
    int ConversantID() const { return LookupInt(CONVERSANT_FIELD); }

    // The entry with this id, or nullptr; constant time (the entry at index id, else a hash
    // index). Ids are unique within a conversation ("storytool check" reports repeats);
    // when they do repeat, the entry at index id wins, else the first.
    DialogueEntry* GetDialogueEntry(int entryID);
    const DialogueEntry* GetDialogueEntry(int entryID) const;
    // Entry 0, or nullptr when the conversation has none.
    const DialogueEntry* StartEntry() const { return GetDialogueEntry(START_ENTRY_ID); }

    // Drops the entry lookup cache (after the entries were reordered in place).
    void ForgetEntryIndex() const { entryIndex_.Clear(); }

private:
    AssetIndex<DialogueEntry> entryIndex_;
};

} // namespace dialogue
