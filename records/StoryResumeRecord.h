#pragma once

#include <vector>

#include "content/ChapterID.h"
#include "records/IPersistentData.h"
#include "records/StoryResumePoint.h"

// The sections the player left midway, one resume point each, so that starting such a
// section again can continue from its last line. Owned by StoryResumeRecordAsset for the
// whole run; the story scene keeps the point of the section it plays up to date in
// memory, and the record is written with the others when the app saves.
class StoryResumeRecord : public IPersistentData<StoryResumeRecord> {
public:
    static constexpr const char* TYPE_NAME = "StoryResumeRecord";

    // The point of a section, or null.
    const StoryResumePoint* GetResumePoint(const ChapterID& id) const;
    // Replaces the point of the point's section (or adds it).
    void SetResumePoint(const StoryResumePoint& point);
    // Forgets the point of a section; false when it had none.
    bool ClearResumePoint(const ChapterID& id);
    const std::vector<StoryResumePoint>& ResumePoints() const { return resumePoints; }

    // Copies the saved points; a section named twice keeps its first point.
    void Load(const StoryResumeRecord* savedData) override;
    void Reset() override { resumePoints.clear(); }

    template <class V>
    void VisitFields(V& v) {
        v("resumePoints", resumePoints);
    }

private:
    std::vector<StoryResumePoint> resumePoints;
};
