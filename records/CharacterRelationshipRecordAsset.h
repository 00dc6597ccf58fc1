#pragma once

#include "records/CharacterRelationshipRecord.h"
#include "records/RecordAsset.h"

// Instantiated in CharacterRelationshipRecordAsset.cpp.
extern template class RecordAsset<::CharacterRelationshipRecord>;

// Owns the one live CharacterRelationshipRecord (the relationship values) and persists it as "characterRelationshipRecord.dat".
class CharacterRelationshipRecordAsset : public RecordAsset<::CharacterRelationshipRecord> {
public:
    static constexpr const char* savedFileName = "characterRelationshipRecord.dat";

    CharacterRelationshipRecordAsset() : RecordAsset(savedFileName) {}

    ::CharacterRelationshipRecord& CharacterRelationshipRecord() { return record_; }
    const ::CharacterRelationshipRecord& CharacterRelationshipRecord() const { return record_; }
};
