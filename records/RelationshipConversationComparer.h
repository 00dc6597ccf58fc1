#pragma once

#include <cstddef>

#include "records/RelationshipConversation.h"

// Compares two entries by both fields; two absent (null) entries are equal. The hash is
// the conversation id exclusive-or the value, 0 for an absent entry. Usable as the
// equality and hash of unordered containers of entry pointers.
struct RelationshipConversationComparer {
    bool Equals(const RelationshipConversation* a, const RelationshipConversation* b) const {
        if (a == nullptr || b == nullptr) return a == b;
        return a->ConversationID() == b->ConversationID() && a->RelationshipValue() == b->RelationshipValue();
    }
    int GetHashCode(const RelationshipConversation* entry) const {
        return entry == nullptr ? 0 : (entry->ConversationID() ^ entry->RelationshipValue());
    }

    bool operator()(const RelationshipConversation* a, const RelationshipConversation* b) const { return Equals(a, b); }
    std::size_t operator()(const RelationshipConversation* entry) const {
        return static_cast<std::size_t>(static_cast<unsigned>(GetHashCode(entry)));
    }
};
