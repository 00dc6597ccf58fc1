/*
 * Passes the scene controller's OnModelReady on as an EndIntro call to the flow controller, from
 * OnEnable until OnDisable drops the subscription.
 */
#include "story/controller/StoryIntroStandIn.h"

#include "story/controller/StorySceneController.h"
#include "story/controller/StorySceneFlowController.h"

void StoryIntroStandIn::OnEnable() {
    if (!storySceneController) return;
    readyConnection = storySceneController->OnModelReady.Subscribe([this] {
        if (storySceneFlowController) storySceneFlowController->EndIntro();
    });
}

void StoryIntroStandIn::OnDisable() { readyConnection.Disconnect(); }
