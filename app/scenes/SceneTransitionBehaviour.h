#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
}

// The curtain between scenes: a leave transition played before a scene change and an
// enter transition after it. Each sets its animator trigger (when it has an animator and
// a trigger) and then holds for its durations in real time, so a paused game still
// changes scenes. The animator is a component of the app root's tree, not owned.
class SceneTransitionBehaviour : public engine::Component {
public:
    struct TransitionInfo {
        engine::Animator* animator = nullptr;
        std::string trigger;
        float animationDuration = 0.0f;
        float minTransitionDuration = 0.0f;
    };

    // Settings.
    TransitionInfo leaveSceneTransition;
    TransitionInfo enterSceneTransition;

    engine::Routine LeaveScene();
    engine::Routine EnterScene();

    // Plays one transition: the trigger, then until real time has passed the animation's
    // duration, then until it has passed max(minimum, animation).
    static engine::Routine PlayTransition(TransitionInfo info);
};
