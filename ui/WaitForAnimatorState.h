#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
}

// A wait step for routines: `co_await WaitForAnimatorState(animator, "Loop");` keeps
// the routine waiting while the animator's base layer is not in the named state. It
// yields nothing and cannot be reset. An animator destroyed while waited on ends the
// wait (logged), so the routine is never stuck on a dead object.
struct WaitForAnimatorState {
    engine::WeakRef<engine::Animator> animator;
    std::string stateName;

    WaitForAnimatorState(engine::Animator* animator, std::string_view stateName);

    // True while the routine must go on waiting.
    bool KeepWaiting() const;

    engine::RoutineWaitAwaiter operator co_await() const;
};
