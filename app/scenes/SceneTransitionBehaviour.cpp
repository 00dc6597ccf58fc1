/*
 * Both transitions go through PlayTransition, which differs only in the settings it is given. It
 * takes them by value, so the routine keeps its own copy across its waits.
 */
#include "app/scenes/SceneTransitionBehaviour.h"

#include <algorithm>

#include "engine/animator/Animator.h"
#include "engine/core/Time.h"

engine::Routine SceneTransitionBehaviour::LeaveScene() { return PlayTransition(leaveSceneTransition); }

engine::Routine SceneTransitionBehaviour::EnterScene() { return PlayTransition(enterSceneTransition); }

engine::Routine SceneTransitionBehaviour::PlayTransition(TransitionInfo info) {
    const double start = engine::Time::RealtimeSinceStartup();
    if (info.animator && !info.trigger.empty()) info.animator->SetTrigger(info.trigger);
    const double animationEnd = start + info.animationDuration;
    // With an animation of 0.5 s and a minimum of 1.2 s, the waits end 0.5 s and 1.2 s after the
    // start; with a minimum of 0.3 s, the second wait is already over when it begins.
    const double end = start + std::max(info.minTransitionDuration, info.animationDuration);
    auto animationDone = [animationEnd] { return engine::Time::RealtimeSinceStartup() >= animationEnd; };
    co_await engine::WaitUntil(animationDone);
    auto held = [end] { return engine::Time::RealtimeSinceStartup() >= end; };
    co_await engine::WaitUntil(held);
}
