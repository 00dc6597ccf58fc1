#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "story/relationship/RelationshipAddedEventArgs.h"

class CharacterGiftingRecordAsset;
class CharacterRelationshipRecordAsset;

// The story scene's gateway for relationship changes made by story scripts (through
// CharacterRelationshipLuaFunctions): it writes each change into the relationship
// record and announces it with the character's new sum of that kind. While enabled it
// also listens to its own announcements and gives a character its gifting record the
// first time a sum of either kind is above 0.
//
// The record assets are not owned; they live for the whole run.
class StoryCharacterRelationshipController : public engine::Component {
public:
    // Settings.
    CharacterRelationshipRecordAsset* recordAsset = nullptr;
    CharacterGiftingRecordAsset* characterGiftingRecordAsset = nullptr;

    // Raised after every change, once the record holds it.
    engine::Event<StoryCharacterRelationshipController&, const RelationshipAddedEventArgs&> OnRelationshipAdded;

    // Sets the conversation's value for the character (overwriting that conversation's
    // earlier value), then announces it with the character's sum of that kind.
    void AddCommonRelationship(int actorID, int conversationID, int relationshipValue);
    void AddIndividualRelationship(int actorID, int conversationID, int relationshipValue);
    // The record's sums; -999 for a character without a model of that kind (or without a
    // record asset).
    double GetCommonRelationshipSum(int actorID) const;
    double GetIndividualRelationshipSum(int actorID) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Announce(int actorID, int relationshipValue, int relationshipSum);
    void GiveGiftingRecord(const RelationshipAddedEventArgs& args);

    engine::Connection giftingListener_;
};
