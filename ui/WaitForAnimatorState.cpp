/*
 * Turns a check of the animator's state into a wait: co_await passes WaitUntil() a condition built
 * on KeepWaiting(), with the animator held by weak reference.
 */
#include "ui/WaitForAnimatorState.h"

#include "engine/animator/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

WaitForAnimatorState::WaitForAnimatorState(engine::Animator* animator_, std::string_view stateName_)
    : animator(animator_), stateName(stateName_) {}

bool WaitForAnimatorState::KeepWaiting() const {
    engine::Animator* target = animator.Get();
    if (!target) return false;
    return !target->IsInState(stateName);
}

engine::RoutineWaitAwaiter WaitForAnimatorState::operator co_await() const {
    // The condition carries its own copy, so it does not depend on this object's lifetime.
    WaitForAnimatorState copy = *this;
    auto reached = [copy]() {
        // Tested first because KeepWaiting() would also end the wait, but without the warning.
        if (!copy.animator) {
            engine::Log::Warning(engine::Format("WaitForAnimatorState: the animator waited on for \"{0}\" is gone", copy.stateName));
            return true;
        }
        return !copy.KeepWaiting();
    };
    return engine::WaitUntil(reached);
}
