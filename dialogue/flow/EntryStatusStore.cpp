/*
 * Stores entry statuses sparsely: an entry missing from the map reads as Untouched, and Untouched
 * itself is never left in it.
 */
#include "dialogue/flow/EntryStatusStore.h"

namespace dialogue {

void EntryStatusStore::MarkOffered(int conversationID, int entryID) {
    // A missing entry is added here as Untouched, which the next line raises; an entry already
    // displayed keeps its status.
    Status& status = statuses_[{conversationID, entryID}];
    if (status == Status::Untouched) status = Status::WasOffered;
}

void EntryStatusStore::MarkDisplayed(int conversationID, int entryID) {
    statuses_[{conversationID, entryID}] = Status::WasDisplayed;
}

void EntryStatusStore::Set(int conversationID, int entryID, Status status) {
    if (status == Status::Untouched) {
        statuses_.erase({conversationID, entryID});
    } else {
        statuses_[{conversationID, entryID}] = status;
    }
}

EntryStatusStore::Status EntryStatusStore::Get(int conversationID, int entryID) const {
    auto found = statuses_.find({conversationID, entryID});
    return found == statuses_.end() ? Status::Untouched : found->second;
}

} // namespace dialogue
