#pragma once

#include "records/RecordAsset.h"
#include "records/StoryResumeRecord.h"

// Instantiated in StoryResumeRecordAsset.cpp.
extern template class RecordAsset<::StoryResumeRecord>;

// Owns the one live StoryResumeRecord (where sections were left) and persists it as "storyResumeRecord.dat".
class StoryResumeRecordAsset : public RecordAsset<::StoryResumeRecord> {
public:
    static constexpr const char* savedFileName = "storyResumeRecord.dat";

    StoryResumeRecordAsset() : RecordAsset(savedFileName) {}

    ::StoryResumeRecord& StoryResumeRecord() { return record_; }
    const ::StoryResumeRecord& StoryResumeRecord() const { return record_; }
};
