#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animator/AnimationClip.h"

namespace engine {

// One node of a controller's state machine: a name, the clip it plays (none: the
// state animates nothing and lasts one second of normalised time), its speed, and
// its transitions in the order they are tried.
struct AnimatorState {
    std::string name;
    int hash = 0; // Animator::StringToHash(name)
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    std::vector<int> transitions; // indices into the controller's transitions

    // Seconds of one play of the state's clip.
    float Length() const { return clip ? clip->length : 1.0f; }
    bool Loops() const { return clip && clip->loop; }
};

} // namespace engine
