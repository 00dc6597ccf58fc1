/*
 * Settles which text the record and the dialogue runtime end up with, trying the saved one before
 * the one already held.
 */
#include "records/DialogueDatabaseRecord.h"

#include "engine/core/Log.h"

void DialogueDatabaseRecord::Load(const DialogueDatabaseRecord* savedData) {
    refusal_.reset();
    if (runtime_ == nullptr || !runtime_->applySavedState) {
        if (savedData != nullptr) databaseData = savedData->databaseData;
        engine::Log::Warning("No dialogue runtime is connected; the dialogue variable state stays in its record.");
        return;
    }
    if (savedData != nullptr) {
        refusal_ = runtime_->applySavedState(savedData->databaseData);
        if (!refusal_) {
            // Taken over only after the runtime accepted it, so after a refusal databaseData still
            // holds the earlier text for the fallback below.
            databaseData = savedData->databaseData;
            return;
        }
    }
    if (std::optional<std::string> problem = runtime_->applySavedState(databaseData)) {
        engine::Log::Error("The authored dialogue state cannot be used (" + *problem + ").");
    }
}
