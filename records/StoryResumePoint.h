#pragma once

#include <string>

#include "content/ChapterID.h"

// Where a section was left: the conversation and entry of the last line shown, and the
// stage as it stood before that line (the story scene's own text, which only it reads).
struct StoryResumePoint {
    ChapterID chapterID {0, 0};
    int conversationID = -1;
    int entryID = -1;
    std::string stage;

    template <class V>
    void VisitFields(V& v) {
        v("chapterID", chapterID);
        v("conversationID", conversationID);
        v("entryID", entryID);
        v("stage", stage);
    }
};
