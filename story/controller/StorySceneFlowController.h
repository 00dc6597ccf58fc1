#pragma once

#include "content/StoryEndingType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "story/controller/StoryEndedEventArgs.h"

class ChapterNodeModel;

// The two flow flags of the story scene (the intro has ended, the story has ended) and
// the scene-wide events other parts of the scene wait for. The flags only go from false
// to true during one scene. The events are reached statically (they live in the active
// story context): listeners subscribe when enabled and unsubscribe when disabled.
class StorySceneFlowController : public engine::Component {
public:
    static engine::Event<StorySceneFlowController*>& OnIntroEnded();
    static engine::Event<StorySceneFlowController*, const StoryEndedEventArgs&>& OnStoryEnded();

    bool IsIntroEnded() const { return isIntroEnded; }
    bool IsStoryEnded() const { return isStoryEnded; }

    // Sets the intro flag and raises OnIntroEnded (again on every call).
    void EndIntro();
    // The first call sets the story flag and raises OnStoryEnded; later calls do nothing.
    void EndStory(const ChapterNodeModel* node, StoryEndingType type);

private:
    bool isIntroEnded = false;
    bool isStoryEnded = false;
};
