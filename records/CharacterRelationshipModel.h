#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "records/RelationshipConversation.h"

// One character's relationship of one kind: one value per conversation, in the order
// first added, at most one entry per conversation. The relationship is the sum.
// Entries are owned by the list; the table points at them.
class CharacterRelationshipModel {
public:
    using ConversationList = std::vector<std::unique_ptr<RelationshipConversation>>;

    CharacterRelationshipModel() = default;
    explicit CharacterRelationshipModel(int characterID) : characterID(characterID) {}

    int CharacterID() const { return characterID; }
    const ConversationList& RelationshipConversations() const { return relationshipConversations; }

    RelationshipConversation* GetRelationshipConversation(int conversationID) const;
    bool isConversationVisited(int conversationID) const { return relationshipConversationDict.contains(conversationID); }

    // A known conversation takes the new value (both values logged); an unknown one is appended.
    void AddConversation(const RelationshipConversation& conversation);
    // Each of the source's entries, in order.
    void AddConversation(const CharacterRelationshipModel& source);
    void RemoveConversation(int conversationID);
    // Empties the model; the model itself stays (its sum is then 0).
    void RemoveAllConversation();
    // 64-bit inside, clamped to the 32-bit range.
    int GetRelationshipSum() const;
    std::vector<int> GetAllRelationshipConversationID() const;

    // Rebuilds the table from the list (after reading or authoring). A conversation
    // listed twice keeps its first entry; the others are dropped with a warning.
    void Initialise();
    // A separate copy of the model with its own entries and table.
    std::unique_ptr<CharacterRelationshipModel> Clone() const;
    // Indexes the list, then adds the source's entries when there is a source.
    void Load(const CharacterRelationshipModel* source);

    template <class V>
    void VisitFields(V& v) {
        v("characterID", characterID);
        v("relationshipConversations", relationshipConversations);
    }

private:
    int characterID = 0;
    ConversationList relationshipConversations;
    std::unordered_map<int, RelationshipConversation*> relationshipConversationDict;
};
