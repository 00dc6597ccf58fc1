#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animator/AnimationClip.h"

namespace engine {

// Replacement clips for a controller: the same states, transitions and parameters,
// with some clips (by the name they have in the base controller) swapped for others.
// Applied with AnimatorController::WithOverrides or Animator::ApplyOverride.
struct AnimatorOverrideController {
    std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> clips;
};

} // namespace engine
