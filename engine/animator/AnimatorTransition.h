#pragma once

#include <vector>

#include "engine/animator/AnimatorCondition.h"

namespace engine {

// A way out of a state (or out of any state, `from` = ANY_STATE) into `to`.
//
// It is taken when all conditions hold and, with an exit time, once the source's
// normalised time has reached `exitTime` (for a looping source and an exit time below
// 1: each time a loop passes that fraction). Over `duration` seconds the two states
// play together and their values blend; `offset` is the normalised time at which the
// destination starts.
struct AnimatorTransition {
    static constexpr int ANY_STATE = -1;

    int from = ANY_STATE; // state index
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    float offset = 0.0f;
    // An any-state transition may re-enter the state it leads to only when this is set.
    bool canTransitionToSelf = false;
};

} // namespace engine
