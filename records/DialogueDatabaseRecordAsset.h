#pragma once

#include "records/DialogueDatabaseRecord.h"
#include "records/DialogueSavedState.h"
#include "records/RecordAsset.h"

// Instantiated in DialogueDatabaseRecordAsset.cpp.
extern template class RecordAsset<::DialogueDatabaseRecord>;

// Owns the DialogueDatabaseRecord and persists it as "dialogueDatabaseRecord.dat".
// Saving first takes the dialogue runtime's current saved-state text; loading hands the
// text back to the runtime. The game connects the runtime with SetDialogueRuntime; until
// then the record keeps its text and loading only warns. Besides the record store, the
// story scene loads this asset when it starts and saves it when its story ends.
class DialogueDatabaseRecordAsset : public RecordAsset<::DialogueDatabaseRecord> {
public:
    static constexpr const char* savedFileName = "dialogueDatabaseRecord.dat";

    DialogueDatabaseRecordAsset() : RecordAsset(savedFileName) { record_.SetRuntime(&runtime_); }

    void SetDialogueRuntime(DialogueSavedState runtime) { runtime_ = std::move(runtime); }
    const DialogueSavedState& DialogueRuntime() const { return runtime_; }

    void Save() override {
        if (runtime_.getSavedState) record_.SetDatabaseData(runtime_.getSavedState());
        RecordAsset::Save();
    }
    // A file whose dialogue state the runtime refuses is set aside like any unreadable
    // save file, so the player's story variables are never overwritten by a reset state.
    void Load() override;

    ::DialogueDatabaseRecord& DialogueDatabaseRecord() { return record_; }
    const ::DialogueDatabaseRecord& DialogueDatabaseRecord() const { return record_; }

protected:
    // The authored text reaches the runtime with the first Load, once it is connected.
    void IndexAuthoredContent() override {}

private:
    DialogueSavedState runtime_;
};
