#include "records/DialogueDatabaseRecord.h"

#include "engine/core/Log.h"

void DialogueDatabaseRecord::Load(const DialogueDatabaseRecord* savedData) {
    if (savedData != nullptr) databaseData = savedData->databaseData;
    if (runtime_ == nullptr || !runtime_->applySavedState) {
        engine::Log::Warning("No dialogue runtime is connected; the dialogue variable state stays in its record.");
        return;
    }
    runtime_->applySavedState(databaseData);
}
