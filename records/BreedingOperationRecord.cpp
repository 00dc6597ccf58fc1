/*
 * Keeps the pending operation as a start text and an id. Whether one is pending rests on the text
 * alone, so setting and clearing always change both fields together. Reading the start parses the
 * text again on each call.
 */
#include "records/BreedingOperationRecord.h"

#include "engine/core/Log.h"
#include "records/DateTimeText.h"

std::optional<std::chrono::sys_seconds> BreedingOperationRecord::TryGetOperationStartDateTime() const {
    return DateTimeText::ParseUniversal(pendingOperationStartTime);
}

std::chrono::sys_seconds BreedingOperationRecord::OperationStartDateTime() const {
    if (auto parsed = TryGetOperationStartDateTime()) return *parsed;
    engine::Log::Warning("PendingOperationStartTime is probably corrupted, : " + pendingOperationStartTime);
    return DateTimeText::EarliestUniversal();
}

void BreedingOperationRecord::SetPendingOperation(int operationID, std::chrono::sys_seconds operationStartTime) {
    pendingOperationID = operationID;
    pendingOperationStartTime = DateTimeText::Format(operationStartTime);
}

void BreedingOperationRecord::ClearOperation() {
    // Emptying the text is what makes HasOperationPending false; -1 is merely the id's initial
    // value.
    pendingOperationStartTime.clear();
    pendingOperationID = -1;
}

void BreedingOperationRecord::Load(const BreedingOperationRecord* savedData) {
    if (savedData == nullptr) return;
    pendingOperationStartTime = savedData->pendingOperationStartTime;
    pendingOperationID = savedData->pendingOperationID;
}
