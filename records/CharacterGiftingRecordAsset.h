#pragma once

#include "records/CharacterGiftingRecord.h"
#include "records/RecordAsset.h"

// Instantiated in CharacterGiftingRecordAsset.cpp.
extern template class RecordAsset<::CharacterGiftingRecord>;

// Owns the one live CharacterGiftingRecord (the gifting levels and the gift inventory) and persists it as "characterGiftingRecord.dat".
class CharacterGiftingRecordAsset : public RecordAsset<::CharacterGiftingRecord> {
public:
    static constexpr const char* savedFileName = "characterGiftingRecord.dat";

    CharacterGiftingRecordAsset() : RecordAsset(savedFileName) {}

    ::CharacterGiftingRecord& CharacterGiftingRecord() { return record_; }
    const ::CharacterGiftingRecord& CharacterGiftingRecord() const { return record_; }
};
