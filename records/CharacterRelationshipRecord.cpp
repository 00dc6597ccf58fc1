/*
 * Serves the common and the individual relationships with one set of static helpers, which receive
 * either a Kind (list, table and warning text) or just the table to search. Adding a value creates
 * the character's model on first use, while queries and removals never create one. Lists own the
 * models and tables point at them, so both must change together. Models that were read or authored
 * become visible to lookups only after Load has indexed them.
 */
#include "records/CharacterRelationshipRecord.h"

#include "engine/core/Log.h"

CharacterRelationshipModel* CharacterRelationshipRecord::Find(const ModelTable& table, int characterID) {
    auto it = table.find(characterID);
    return it == table.end() ? nullptr : it->second;
}

// Kind is passed by value but holds references, so changes made through it reach the record's own
// list and table.
void CharacterRelationshipRecord::Add(Kind kind, int characterID, int conversationID, int relationshipValue) {
    RelationshipConversation conversation(conversationID, relationshipValue);
    if (CharacterRelationshipModel* model = Find(kind.table, characterID)) {
        model->AddConversation(conversation);
        return;
    }
    // Find has just ruled out an existing model, so AddModel does not refuse this one. The value
    // goes in before ownership is handed over.
    auto model = std::make_unique<CharacterRelationshipModel>(characterID);
    model->AddConversation(conversation);
    AddModel(kind, std::move(model));
}

void CharacterRelationshipRecord::AddModel(Kind kind, std::unique_ptr<CharacterRelationshipModel> model) {
    int characterID = model->CharacterID();
    if (kind.table.contains(characterID)) {
        engine::Log::Warning("Character relationship model with id " + std::to_string(characterID) + kind.refusal);
        return;
    }
    // The raw pointer has to be taken before the move below, which leaves the local pointer null.
    // Only ownership moves, so the address in the table stays right.
    kind.table.emplace(characterID, model.get());
    kind.models.push_back(std::move(model));
}

void CharacterRelationshipRecord::Index(Kind kind) {
    kind.table.clear();
    std::erase_if(kind.models, [&kind](const auto& model) {
        // Each model builds its own conversation table here, since reading fills only the lists. A
        // repeated character is then dropped as a whole: its conversations are not merged into the
        // first model.
        model->Initialise();
        if (kind.table.emplace(model->CharacterID(), model.get()).second) return false;
        engine::Log::Warning("Character relationship model with id " + std::to_string(model->CharacterID()) +
                             kind.refusal);
        return true;
    });
}

bool CharacterRelationshipRecord::Has(const ModelTable& table, int characterID, int conversationID) {
    const CharacterRelationshipModel* model = Find(table, characterID);
    // A character without a model and a model without this conversation give the same answer,
    // false.
    return model != nullptr && model->isConversationVisited(conversationID);
}

int CharacterRelationshipRecord::Sum(const ModelTable& table, int characterID) {
    const CharacterRelationshipModel* model = Find(table, characterID);
    // A model whose entries have all been removed still counts as present and gives 0, not
    // NO_RELATIONSHIP.
    return model == nullptr ? NO_RELATIONSHIP : model->GetRelationshipSum();
}

void CharacterRelationshipRecord::AddCommonRelationship(int characterID, int conversationID, int relationshipValue) {
    Add(Common(), characterID, conversationID, relationshipValue);
}

void CharacterRelationshipRecord::AddIndividualRelationship(int characterID, int conversationID,
                                                            int relationshipValue) {
    Add(Individual(), characterID, conversationID, relationshipValue);
}

int CharacterRelationshipRecord::GetCommonRelationshipSum(int characterID) const {
    return Sum(commonRelationshipModelDict, characterID);
}

int CharacterRelationshipRecord::GetIndividualRelationshipSum(int characterID) const {
    return Sum(individualRelationshipModelDict, characterID);
}

bool CharacterRelationshipRecord::HasCommonRelationship(int characterID, int conversationID) const {
    return Has(commonRelationshipModelDict, characterID, conversationID);
}

bool CharacterRelationshipRecord::HasIndividualRelationship(int characterID, int conversationID) const {
    return Has(individualRelationshipModelDict, characterID, conversationID);
}

void CharacterRelationshipRecord::RemoveCommonRelationship(int characterID, int conversationID) {
    if (CharacterRelationshipModel* model = Find(commonRelationshipModelDict, characterID)) {
        // Removing the last conversation leaves an empty model behind, so the sum then reads 0.
        model->RemoveConversation(conversationID);
    }
}

void CharacterRelationshipRecord::RemoveIndividualRelationship(int characterID, int conversationID) {
    if (CharacterRelationshipModel* model = Find(individualRelationshipModelDict, characterID)) {
        model->RemoveConversation(conversationID);
    }
}

void CharacterRelationshipRecord::RemoveIndividualRelationship(int characterID) {
    if (CharacterRelationshipModel* model = Find(individualRelationshipModelDict, characterID)) {
        // The model stays in the list and the table, so pointers handed out by
        // GetIndividualRelationshipModel remain valid.
        model->RemoveAllConversation();
    }
}

CharacterRelationshipModel* CharacterRelationshipRecord::GetCommonRelationshipModel(int characterID) const {
    return Find(commonRelationshipModelDict, characterID);
}

CharacterRelationshipModel* CharacterRelationshipRecord::GetIndividualRelationshipModel(int characterID) const {
    return Find(individualRelationshipModelDict, characterID);
}

void CharacterRelationshipRecord::Load(const CharacterRelationshipRecord* savedData) {
    // Both kinds are indexed before anything is added, because AddModel detects a repeated
    // character only through the table.
    Index(Common());
    Index(Individual());
    if (savedData == nullptr) return;
    // Clones give this record its own models and leave savedData unchanged. If character 3 already
    // has a model with sum 10 and the saved one has 40, the sum stays 10.
    for (const auto& model : savedData->commonRelationshipModels) AddModel(Common(), model->Clone());
    for (const auto& model : savedData->individualRelationshipModels) AddModel(Individual(), model->Clone());
}

// Destroys the models, so pointers obtained earlier from the model getters must not be used after
// this call.
void CharacterRelationshipRecord::Reset() {
    commonRelationshipModels.clear();
    individualRelationshipModels.clear();
    commonRelationshipModelDict.clear();
    individualRelationshipModelDict.clear();
}
