#pragma once

#include "content/StoryEndingType.h"

class ChapterNodeModel;

// What OnStoryEnded tells its listeners: the section's chapter node and how it ended.
// The node is content owned by the asset system (may be null when it did not load).
struct StoryEndedEventArgs {
    const ChapterNodeModel* chapterNodelModel = nullptr;
    StoryEndingType storyEndingType = StoryEndingType::STAGE_CLEAR;
};
