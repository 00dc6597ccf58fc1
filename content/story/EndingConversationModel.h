#pragma once

#include <string>

#include "content/StoryEndingType.h"
#include "content/story/StoryEndingTypeNames.h"
#include "content/story/StoryFieldRule.h"

// A conversation title and the kind of ending it stands for, an authored data asset
// (catalog type "EndingConversationModel"). How a section ends is decided from its
// chapter node's ending list, not from this asset. Owned by the asset system.
class EndingConversationModel {
public:
    EndingConversationModel() = default;
    EndingConversationModel(std::string endingConversation, StoryEndingType endingType)
        : endingConversation(std::move(endingConversation)), endingType(endingType) {}

    const std::string& EndingConversation() const { return endingConversation; }
    StoryEndingType EndingType() const { return endingType; }

    template <class V>
    void VisitContent(V& v) {
        v("endingConversation", endingConversation, StoryFieldRule::Required);
        v("endingType", endingType, StoryFieldRule::Required);
    }

private:
    std::string endingConversation;
    StoryEndingType endingType = StoryEndingType::STAGE_CLEAR;
};
