#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "records/IPersistentData.h"

// The motel's pending operation: its start in universal time (as DateTimeText) and the
// id of its operation model. The empty start text means that nothing is pending. Owned
// by BreedingOperationRecordAsset for the whole run.
class BreedingOperationRecord : public IPersistentData<BreedingOperationRecord> {
public:
    static constexpr const char* TYPE_NAME = "BreedingOperationRecord";

    int PendingOperationID() const { return pendingOperationID; }
    const std::string& PendingOperationStartTime() const { return pendingOperationStartTime; }
    // The parsed start time. A text that does not parse logs the warning
    // "PendingOperationStartTime is probably corrupted, : " with the text and yields the
    // earliest date-time, so the operation counts as long finished.
    std::chrono::sys_seconds OperationStartDateTime() const;
    // The same without the fallback: nothing when the text does not parse.
    std::optional<std::chrono::sys_seconds> TryGetOperationStartDateTime() const;

    void SetPendingOperation(int operationID, std::chrono::sys_seconds operationStartTime);
    bool HasOperationPending() const { return !pendingOperationStartTime.empty(); }
    void ClearOperation();

    // Copies both fields of a saved record; nothing without one.
    void Load(const BreedingOperationRecord* savedData) override;
    void Reset() override { ClearOperation(); }

    template <class V>
    void VisitFields(V& v) {
        v("pendingOperationStartTime", pendingOperationStartTime);
        v("pendingOperationID", pendingOperationID);
    }

private:
    std::string pendingOperationStartTime;
    int pendingOperationID = -1;
};
