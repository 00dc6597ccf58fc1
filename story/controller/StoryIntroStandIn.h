#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class StorySceneController;
class StorySceneFlowController;

// Stands in for the chapter intro until the intro banner exists: when the section's
// model is ready it ends the intro at once, which starts the conversation. Both
// components are scene components wired in as settings, not owned.
class StoryIntroStandIn : public engine::Component {
public:
    // Settings.
    StorySceneController* storySceneController = nullptr;
    StorySceneFlowController* storySceneFlowController = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection readyConnection;
};
