#pragma once

#include <string>

#include "content/ChapterID.h"
#include "content/StoryEndingType.h"

// One way a section can end: when the conversation titled `endingConversation`
// finishes in the story scene, the section has ended as `endingType`, opening
// `nextChapter` (chapter or section -1 there means nothing opens).
class EndingInfo {
public:
    EndingInfo() = default;
    EndingInfo(std::string endingConversation, ChapterID nextChapter, StoryEndingType endingType)
        : endingConversation(std::move(endingConversation)), nextChapter(nextChapter), endingType(endingType) {}

    const std::string& EndingConversation() const { return endingConversation; }
    const ChapterID& NextChapter() const { return nextChapter; }
    StoryEndingType EndingType() const { return endingType; }
    // False when the next chapter is the reserved "none" value (a chapter or section of -1).
    bool HasNextChapter() const { return nextChapter.Chapter() != -1 && nextChapter.Section() != -1; }

    template <class V>
    void VisitFields(V& v) {
        v("endingConversation", endingConversation);
        v("nextChapter", nextChapter);
        v("endingType", endingType);
    }

private:
    std::string endingConversation;
    ChapterID nextChapter {-1, -1};
    StoryEndingType endingType = StoryEndingType::STAGE_CLEAR;
};
