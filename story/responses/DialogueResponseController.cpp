/*
 * Decides which tagged choices of a response menu are open, and records the ones that get
 * unlocked. While the component is enabled, the runtime hands it the responses of a menu; it sets
 * their enabled flag from the chapter record and subscribes to their destination entries. When
 * such an entry runs, its id pair goes into the record, so the next menu with that choice finds it
 * open.
 */
#include "story/responses/DialogueResponseController.h"

#include <string>

#include "dialogue/DialogueManager.h"
#include "dialogue/database/DialogueEntry.h"
#include "engine/core/Log.h"
#include "records/ChapterRecordAsset.h"
#include "records/PlayerPersistentData.h"

dialogue::DialogueSystem& DialogueResponseController::System() const {
    return dialogueSystem ? *dialogueSystem : dialogue::DialogueManager::Instance();
}

void DialogueResponseController::OnEnable() {
    menuConnection = System().OnConversationResponseMenu().Subscribe(
        [this](std::vector<dialogue::Response>& responses) { OnResponseMenu(responses); });
}

void DialogueResponseController::OnDisable() {
    // Both kinds of handler capture this, so they must be gone before the component is.
    menuConnection.Disconnect();
    unlockConnections.clear();
}

void DialogueResponseController::OnResponseMenu(std::vector<dialogue::Response>& responses) {
    for (dialogue::Response& response : responses) {
        if (!IsDiamondResponse(response.formattedText)) continue;
        const dialogue::DialogueEntry* destination = response.destinationEntry;
        // Without a destination there is no id pair to look up or record, so the choice can't be
        // opened.
        if (!destination) {
            response.enabled = false;
            continue;
        }
        std::pair<int, int> key{destination->conversationID, destination->id};
        // The same choice can come up in many menus; the check keeps one subscription per
        // destination.
        if (!unlockConnections.contains(key)) {
            unlockConnections[key] = System().EntryExecuteEvent(key.first, key.second).Subscribe(
                [this, key](const dialogue::DialogueEntry&) { UnlockDialogueResponse(key.first, key.second); });
        }
        // Replaces the flag the response came with. For destination (12, 7) the choice is enabled
        // only if the record holds 12 and 7; with no record asset it is disabled.
        response.enabled = chapterRecordAsset && chapterRecordAsset->ChapterRecord().HasDialogueResponse(key.first, key.second);
    }
}

void DialogueResponseController::UnlockDialogueResponse(int conversationID, int lineID) {
    if (!chapterRecordAsset) {
        engine::Log::Error("DialogueResponseController has no chapter record; the unlocked response " +
                           std::to_string(conversationID) + "_" + std::to_string(lineID) + " is not kept.");
        return;
    }
    ChapterRecord& record = chapterRecordAsset->ChapterRecord();
    // Must be read before the unlock, which would make the pair known and skip the save. In a
    // replay the pair is already there and nothing is saved.
    bool known = record.HasDialogueResponse(conversationID, lineID);
    record.UnlockDialogueResponse(conversationID, lineID);
    // A bought choice is saved with the diamonds it cost, not at the section's end.
    if (!known) PlayerPersistentData::SaveAtCheckpoint();
}
