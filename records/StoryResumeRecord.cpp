/*
 * Looks up, replaces, removes and loads resume points in a plain vector searched from the front.
 * SetResumePoint and Load both keep one point per chapter id, which lets GetResumePoint stop at
 * its first match.
 */
#include "records/StoryResumeRecord.h"

#include <algorithm>

#include "engine/core/Log.h"

const StoryResumePoint* StoryResumeRecord::GetResumePoint(const ChapterID& id) const {
    auto found = std::find_if(resumePoints.begin(), resumePoints.end(),
                              [&](const StoryResumePoint& point) { return point.chapterID == id; });
    // Points into the vector, so a later change to the record can leave it dangling.
    return found == resumePoints.end() ? nullptr : &*found;
}

void StoryResumeRecord::SetResumePoint(const StoryResumePoint& point) {
    for (StoryResumePoint& kept : resumePoints) {
        if (kept.chapterID != point.chapterID) continue;
        kept = point;
        return;
    }
    resumePoints.push_back(point);
}

bool StoryResumeRecord::ClearResumePoint(const ChapterID& id) {
    return std::erase_if(resumePoints, [&](const StoryResumePoint& point) { return point.chapterID == id; }) > 0;
}

void StoryResumeRecord::Load(const StoryResumeRecord* savedData) {
    if (savedData == nullptr) return;
    resumePoints.clear();
    for (const StoryResumePoint& point : savedData->resumePoints) {
        // Searches the points copied so far, so of two entries for one chapter the earlier wins.
        if (GetResumePoint(point.chapterID)) {
            engine::Log::Warning("The resume record names section " + point.chapterID.Identifier() +
                                 " twice; its first point is kept.");
            continue;
        }
        resumePoints.push_back(point);
    }
}
