#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "records/CharacterRelationshipModel.h"
#include "records/IPersistentData.h"

// Both kinds of relationship of every character: the common one (which opens a
// character route) and the individual one (which the chapter selection can reset per
// character). One model per character and kind, in the order first added. A character
// without a model of the asked kind reports NO_RELATIONSHIP (-999). Owned by
// CharacterRelationshipRecordAsset for the whole run.
class CharacterRelationshipRecord : public IPersistentData<CharacterRelationshipRecord> {
public:
    static constexpr const char* TYPE_NAME = "CharacterRelationshipRecord";
    static constexpr int NO_RELATIONSHIP = -999;
    using ModelList = std::vector<std::unique_ptr<CharacterRelationshipModel>>;

    const ModelList& CommonRelationshipModels() const { return commonRelationshipModels; }
    const ModelList& IndividualRelationshipModels() const { return individualRelationshipModels; }

    // Sets the conversation's value for the character (an earlier value of that
    // conversation is overwritten), making the character's model when needed.
    void AddCommonRelationship(int characterID, int conversationID, int relationshipValue);
    void AddIndividualRelationship(int characterID, int conversationID, int relationshipValue);
    int GetCommonRelationshipSum(int characterID) const;
    int GetIndividualRelationshipSum(int characterID) const;
    bool HasCommonRelationship(int characterID, int conversationID) const;
    bool HasIndividualRelationship(int characterID, int conversationID) const;
    void RemoveCommonRelationship(int characterID, int conversationID);
    void RemoveIndividualRelationship(int characterID, int conversationID);
    // Empties the character's individual model: its sum becomes 0, not -999.
    void RemoveIndividualRelationship(int characterID);

    CharacterRelationshipModel* GetCommonRelationshipModel(int characterID) const;
    CharacterRelationshipModel* GetIndividualRelationshipModel(int characterID) const;

    // Indexes the models as they stand, then adds the saved models as whole models (a
    // character that already has one keeps it, with a warning).
    void Load(const CharacterRelationshipRecord* savedData) override;
    void Reset() override;

    template <class V>
    void VisitFields(V& v) {
        v("commonRelationshipModels", commonRelationshipModels);
        v("individualRelationshipModels", individualRelationshipModels);
    }

private:
    using ModelTable = std::unordered_map<int, CharacterRelationshipModel*>;

    // One kind's list and table.
    struct Kind {
        ModelList& models;
        ModelTable& table;
        const char* refusal; // the end of the warning for a repeated character
    };
    Kind Common() { return {commonRelationshipModels, commonRelationshipModelDict, " already exists, add common relationship fail."}; }
    Kind Individual() {
        return {individualRelationshipModels, individualRelationshipModelDict, " already exists, add individual relationship fail."};
    }
    static CharacterRelationshipModel* Find(const ModelTable& table, int characterID);
    static void Add(Kind kind, int characterID, int conversationID, int relationshipValue);
    static void AddModel(Kind kind, std::unique_ptr<CharacterRelationshipModel> model);
    static void Index(Kind kind);
    static bool Has(const ModelTable& table, int characterID, int conversationID);
    static int Sum(const ModelTable& table, int characterID);

    ModelList commonRelationshipModels;
    ModelList individualRelationshipModels;
    ModelTable commonRelationshipModelDict;
    ModelTable individualRelationshipModelDict;
};
