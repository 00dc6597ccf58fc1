#pragma once

#include "records/BreedingOperationRecord.h"
#include "records/RecordAsset.h"

// Instantiated in BreedingOperationRecordAsset.cpp.
extern template class RecordAsset<::BreedingOperationRecord>;

// Owns the one live BreedingOperationRecord (the motel's pending operation) and persists it as "breedingOperationRecord.dat".
class BreedingOperationRecordAsset : public RecordAsset<::BreedingOperationRecord> {
public:
    static constexpr const char* savedFileName = "breedingOperationRecord.dat";

    BreedingOperationRecordAsset() : RecordAsset(savedFileName) {}

    ::BreedingOperationRecord& BreedingOperationRecord() { return record_; }
    const ::BreedingOperationRecord& BreedingOperationRecord() const { return record_; }
};
