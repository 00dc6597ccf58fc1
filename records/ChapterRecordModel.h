#pragma once

#include "content/ChapterID.h"

// What the player has done with one section: selectable on the chapter graph
// (available), ended other than by a game over (finished), started at least once (unlocked).
class ChapterRecordModel {
public:
    ChapterRecordModel() = default;
    explicit ChapterRecordModel(::ChapterID chapterID) : chapterID(chapterID) {}

    const ::ChapterID& ChapterID() const { return chapterID; }
    void SetChapterID(::ChapterID id) { chapterID = id; }
    bool IsAvailable() const { return isAvailable; }
    void SetIsAvailable(bool value) { isAvailable = value; }
    bool IsFinish() const { return isFinish; }
    void SetIsFinish(bool value) { isFinish = value; }
    bool IsUnlock() const { return isUnlock; }
    void SetIsUnlock(bool value) { isUnlock = value; }

    // Copies all four fields.
    void Copy(const ChapterRecordModel& other) { *this = other; }

    template <class V>
    void VisitFields(V& v) {
        v("chapterID", chapterID);
        v("isAvailable", isAvailable);
        v("isFinish", isFinish);
        v("isUnlock", isUnlock);
    }

private:
    ::ChapterID chapterID {0, 0};
    bool isAvailable = false;
    bool isFinish = false;
    bool isUnlock = false;
};
