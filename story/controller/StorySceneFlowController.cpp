/*
 * Sets the intro and story flags and raises the matching events held by the active story context.
 */
#include "story/controller/StorySceneFlowController.h"

#include "story/context/StorySceneContext.h"

engine::Event<StorySceneFlowController*>& StorySceneFlowController::OnIntroEnded() {
    return StorySceneContext::Active().onIntroEnded;
}

engine::Event<StorySceneFlowController*, const StoryEndedEventArgs&>& StorySceneFlowController::OnStoryEnded() {
    return StorySceneContext::Active().onStoryEnded;
}

void StorySceneFlowController::EndIntro() {
    isIntroEnded = true;
    OnIntroEnded().Invoke(this);
}

void StorySceneFlowController::EndStory(const ChapterNodeModel* node, StoryEndingType type) {
    if (isStoryEnded) return;
    // Set before the event is raised, so a handler that calls EndStory again returns at the check
    // above.
    isStoryEnded = true;
    OnStoryEnded().Invoke(this, StoryEndedEventArgs {node, type});
}
