/*
 * Takes relationship changes from story scripts through two parallel Add methods, one per kind.
 * Each writes the change to the record, reads the new sum back and passes both to Announce. While
 * enabled, the controller also listens to its own event, so the gifting step runs through the same
 * path as outside listeners such as the pop-up. Without a record asset a change stops at an error
 * message and nobody is told of it.
 */
#include "story/relationship/StoryCharacterRelationshipController.h"

#include <string>

#include "engine/core/Log.h"
#include "records/CharacterGiftingRecordAsset.h"
#include "records/CharacterRelationshipRecordAsset.h"

namespace {

constexpr const char* NO_RECORD_ASSET =
    "StoryCharacterRelationshipController has no relationship record asset; the change is dropped.";

} // namespace

void StoryCharacterRelationshipController::AddCommonRelationship(int actorID, int conversationID,
                                                                 int relationshipValue) {
    if (!recordAsset) {
        engine::Log::Error(NO_RECORD_ASSET);
        return;
    }
    CharacterRelationshipRecord& record = recordAsset->CharacterRelationshipRecord();
    record.AddCommonRelationship(actorID, conversationID, relationshipValue);
    // Read after the write, so the announced sum already holds this change; read earlier, it would
    // be the old total.
    Announce(actorID, relationshipValue, record.GetCommonRelationshipSum(actorID));
}

void StoryCharacterRelationshipController::AddIndividualRelationship(int actorID, int conversationID,
                                                                     int relationshipValue) {
    if (!recordAsset) {
        engine::Log::Error(NO_RECORD_ASSET);
        return;
    }
    CharacterRelationshipRecord& record = recordAsset->CharacterRelationshipRecord();
    record.AddIndividualRelationship(actorID, conversationID, relationshipValue);
    Announce(actorID, relationshipValue, record.GetIndividualRelationshipSum(actorID));
}

double StoryCharacterRelationshipController::GetCommonRelationshipSum(int actorID) const {
    if (!recordAsset) return CharacterRelationshipRecord::NO_RELATIONSHIP;
    return recordAsset->CharacterRelationshipRecord().GetCommonRelationshipSum(actorID);
}

double StoryCharacterRelationshipController::GetIndividualRelationshipSum(int actorID) const {
    if (!recordAsset) return CharacterRelationshipRecord::NO_RELATIONSHIP;
    return recordAsset->CharacterRelationshipRecord().GetIndividualRelationshipSum(actorID);
}

void StoryCharacterRelationshipController::OnEnable() {
    // The handler captures this, so the connection is kept as a member for OnDisable to end.
    giftingListener_ = OnRelationshipAdded.Subscribe(
        [this](StoryCharacterRelationshipController&, const RelationshipAddedEventArgs& args) {
            GiveGiftingRecord(args);
        });
}

void StoryCharacterRelationshipController::OnDisable() { giftingListener_.Disconnect(); }

void StoryCharacterRelationshipController::Announce(int actorID, int relationshipValue, int relationshipSum) {
    // The controller's own gifting handler counts as a listener, so while it is enabled the event
    // goes out even if nobody else has subscribed.
    if (OnRelationshipAdded.ListenerCount() == 0) return;
    OnRelationshipAdded.Invoke(*this, RelationshipAddedEventArgs {actorID, relationshipValue, relationshipSum});
}

void StoryCharacterRelationshipController::GiveGiftingRecord(const RelationshipAddedEventArgs& args) {
    // A change that lifts the sum from -3 to 0 gives nothing yet; one that ends at 1 does. A later
    // fall does not take the record back, as nothing here removes one.
    if (args.relationshipSum <= 0) return;
    if (!characterGiftingRecordAsset) {
        engine::Log::Warning("StoryCharacterRelationshipController has no gifting record asset; character " +
                             std::to_string(args.actorID) + " gets no gifting record.");
        return;
    }
    CharacterGiftingRecord& gifting = characterGiftingRecordAsset->CharacterGiftingRecord();
    // This runs for each announcement of either kind, so without the check a second positive sum
    // would add another record for the same character.
    if (gifting.HasRecord(args.actorID)) return;
    gifting.AddRecord(CharacterGiftingRecordModel(args.actorID));
}
