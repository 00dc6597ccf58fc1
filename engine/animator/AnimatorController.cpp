/*
 * Looks up states, parameters and clips with linear scans that stop at the first match, and builds
 * a variant of a controller that plays other clips.
 */
#include "engine/animator/AnimatorController.h"

#include <algorithm>

#include "engine/animator/AnimatorOverrideController.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameterByHash(int hash) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    for (auto& clip : clips_) {
        if (clip->name == name) return clip.get();
    }
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::WithOverrides(const AnimatorOverrideController& overrides) const {
    // The copy has its own lists but shares the clips, so its slots and states can be repointed
    // while animators playing this controller see no change.
    auto copy = std::make_shared<AnimatorController>(*this);
    for (auto& [name, replacement] : overrides.clips) {
        auto found = std::find_if(copy->clips_.begin(), copy->clips_.end(),
                                  [&name = name](auto& clip) { return clip->name == name; });
        if (found == copy->clips_.end() || !replacement) {
            Log::Warning(Format("Animator override: the controller has no clip '{0}'", name));
            continue;
        }
        // Keeps the old clip before its slot is overwritten. States are matched by clip identity,
        // so every state that shared this clip gets the replacement, and a state without a clip is
        // left alone.
        std::shared_ptr<const AnimationClip> original = *found;
        *found = replacement;
        for (AnimatorState& state : copy->states_) {
            if (state.clip == original) state.clip = replacement;
        }
    }
    return copy;
}

} // namespace engine
