#pragma once

#include <optional>
#include <string>
#include <utility>

#include "records/DialogueSavedState.h"
#include "records/IPersistentData.h"

// The dialogue runtime's saved-state text (variable values, what has been seen), kept
// as one opaque text. Owned by DialogueDatabaseRecordAsset, which connects it to the
// runtime; the runtime connection is not persisted.
class DialogueDatabaseRecord : public IPersistentData<DialogueDatabaseRecord> {
public:
    static constexpr const char* TYPE_NAME = "DialogueDatabaseRecord";

    const std::string& DatabaseData() const { return databaseData; }
    void SetDatabaseData(std::string text) { databaseData = std::move(text); }

    // The runtime the text goes to on Load; not owned, null when none is connected.
    void SetRuntime(const DialogueSavedState* runtime) { runtime_ = runtime; }

    // Takes the saved text when there is one, then hands the text to the runtime in
    // every case. A saved text the runtime refuses is dropped: the text from before
    // (the authored content) goes to the runtime instead, and the reason is kept for
    // the asset, which sets the file aside (TakeRefusal).
    void Load(const DialogueDatabaseRecord* savedData) override;
    std::optional<std::string> TakeRefusal() { return std::exchange(refusal_, std::nullopt); }
    // The text becomes empty; the runtime is not touched.
    void Reset() override { databaseData.clear(); }

    template <class V>
    void VisitFields(V& v) {
        v("databaseData", databaseData);
    }

private:
    std::string databaseData;
    const DialogueSavedState* runtime_ = nullptr;
    std::optional<std::string> refusal_;
};
