#pragma once

#include "records/ChapterRecord.h"
#include "records/RecordAsset.h"

// Instantiated in ChapterRecordAsset.cpp.
extern template class RecordAsset<::ChapterRecord>;

// Owns the one live ChapterRecord (the story progress) and persists it as "chapterRecord.dat".
class ChapterRecordAsset : public RecordAsset<::ChapterRecord> {
public:
    static constexpr const char* savedFileName = "chapterRecord.dat";

    ChapterRecordAsset() : RecordAsset(savedFileName) {}

    ::ChapterRecord& ChapterRecord() { return record_; }
    const ::ChapterRecord& ChapterRecord() const { return record_; }
};
