#pragma once

#include "records/PlayerAccountRecord.h"
#include "records/RecordAsset.h"

// Instantiated in PlayerAccountRecordAsset.cpp.
extern template class RecordAsset<::PlayerAccountRecord>;

// Owns the one live PlayerAccountRecord (the player's account) and persists it as "playerAcRecord.dat".
class PlayerAccountRecordAsset : public RecordAsset<::PlayerAccountRecord> {
public:
    static constexpr const char* savedFileName = "playerAcRecord.dat";

    PlayerAccountRecordAsset() : RecordAsset(savedFileName) {}

    ::PlayerAccountRecord& PlayerAccountRecord() { return record_; }
    const ::PlayerAccountRecord& PlayerAccountRecord() const { return record_; }
};
