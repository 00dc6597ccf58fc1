#pragma once

#include <cstdint>
#include <map>
#include <utility>

namespace dialogue {

// Which dialogue entries the player has met: offered in a response menu, displayed as a
// line. Kept for the saved-state text; the database is never touched.
class EntryStatusStore {
public:
    enum class Status : std::uint8_t { Untouched = 0, WasOffered = 1, WasDisplayed = 2 };

    // Marks an entry; displayed wins over offered.
    void MarkOffered(int conversationID, int entryID);
    void MarkDisplayed(int conversationID, int entryID);
    void Set(int conversationID, int entryID, Status status);
    Status Get(int conversationID, int entryID) const;
    void Clear() { statuses_.clear(); }

    // By conversation id, then entry id.
    const std::map<std::pair<int, int>, Status>& All() const { return statuses_; }

private:
    std::map<std::pair<int, int>, Status> statuses_;
};

} // namespace dialogue
