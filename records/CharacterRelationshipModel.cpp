/*
 * Keeps the owning list and the lookup table in step: every method that changes one also changes
 * the other, except where Clone fills a list and then has Initialise build its table. Lookups,
 * updates and removals by id go through the table, while sums, id lists and copies walk the list.
 * A list filled from outside therefore needs Initialise before any lookup can find its entries.
 */
#include "records/CharacterRelationshipModel.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

RelationshipConversation* CharacterRelationshipModel::GetRelationshipConversation(int conversationID) const {
    auto it = relationshipConversationDict.find(conversationID);
    return it == relationshipConversationDict.end() ? nullptr : it->second;
}

void CharacterRelationshipModel::AddConversation(const RelationshipConversation& conversation) {
    if (RelationshipConversation* known = GetRelationshipConversation(conversation.ConversationID())) {
        engine::Log::Info("Previous relationship value " + std::to_string(known->RelationshipValue()));
        known->SetRelationshipValue(conversation.RelationshipValue());
        engine::Log::Info("New relationship value " + std::to_string(known->RelationshipValue()));
        return;
    }
    // Each entry is its own heap object, so when the list grows only the owning pointers move and
    // the addresses in the table stay valid.
    auto& added = relationshipConversations.emplace_back(std::make_unique<RelationshipConversation>(conversation));
    relationshipConversationDict.emplace(added->ConversationID(), added.get());
}

void CharacterRelationshipModel::AddConversation(const CharacterRelationshipModel& source) {
    for (const auto& conversation : source.relationshipConversations) AddConversation(*conversation);
}

void CharacterRelationshipModel::RemoveConversation(int conversationID) {
    // An id missing from the table ends here, so the list is scanned only when there is an entry
    // to drop.
    if (relationshipConversationDict.erase(conversationID) == 0) return;
    std::erase_if(relationshipConversations,
                  [conversationID](const auto& entry) { return entry->ConversationID() == conversationID; });
}

void CharacterRelationshipModel::RemoveAllConversation() {
    relationshipConversationDict.clear();
    relationshipConversations.clear();
}

int CharacterRelationshipModel::GetRelationshipSum() const {
    // Two values of 2000000000 add up to 4000000000, which comes back as 2147483647 instead of
    // overflowing.
    long long sum = 0;
    for (const auto& entry : relationshipConversations) sum += entry->RelationshipValue();
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::vector<int> CharacterRelationshipModel::GetAllRelationshipConversationID() const {
    std::vector<int> ids;
    ids.reserve(relationshipConversations.size());
    for (const auto& entry : relationshipConversations) ids.push_back(entry->ConversationID());
    return ids;
}

void CharacterRelationshipModel::Initialise() {
    relationshipConversationDict.clear();
    // The list and the table must hold the same entries, so a repeated conversation goes.
    std::erase_if(relationshipConversations, [this](const auto& entry) {
        // emplace refuses an id that is already present, so with values 10 and then 30 for
        // conversation 7 the 10 stays. AddConversation works the other way: there the later value
        // wins.
        if (relationshipConversationDict.emplace(entry->ConversationID(), entry.get()).second) return false;
        engine::Log::Warning("Character " + std::to_string(characterID) + " lists conversation " +
                             std::to_string(entry->ConversationID()) + " twice; the first value is kept.");
        return true;
    });
}

std::unique_ptr<CharacterRelationshipModel> CharacterRelationshipModel::Clone() const {
    auto copy = std::make_unique<CharacterRelationshipModel>(characterID);
    copy->relationshipConversations.reserve(relationshipConversations.size());
    for (const auto& entry : relationshipConversations) {
        copy->relationshipConversations.push_back(std::make_unique<RelationshipConversation>(*entry));
    }
    // The copy needs a table of its own, because the source's table points at the source's
    // entries.
    copy->Initialise();
    return copy;
}

void CharacterRelationshipModel::Load(const CharacterRelationshipModel* source) {
    // Indexing comes first so that the source's values find the entries already here and overwrite
    // them instead of being appended as duplicates.
    Initialise();
    if (source != nullptr) AddConversation(*source);
}
