#include "story/controller/StorySceneFlowController.h"

engine::Event<StorySceneFlowController*>& StorySceneFlowController::OnIntroEnded() {
    static engine::Event<StorySceneFlowController*> event;
    return event;
}

engine::Event<StorySceneFlowController*, const StoryEndedEventArgs&>& StorySceneFlowController::OnStoryEnded() {
    static engine::Event<StorySceneFlowController*, const StoryEndedEventArgs&> event;
    return event;
}

void StorySceneFlowController::EndIntro() {
    isIntroEnded = true;
    OnIntroEnded().Invoke(this);
}

void StorySceneFlowController::EndStory(const ChapterNodeModel* node, StoryEndingType type) {
    if (isStoryEnded) return;
    isStoryEnded = true;
    OnStoryEnded().Invoke(this, StoryEndedEventArgs {node, type});
}
