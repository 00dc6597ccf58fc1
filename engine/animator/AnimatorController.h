#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator/AnimationClip.h"
#include "engine/animator/AnimatorParameter.h"
#include "engine/animator/AnimatorState.h"
#include "engine/animator/AnimatorTransition.h"

namespace engine {

struct AnimatorOverrideController;

// The authored state machine that animators play: parameters, states with their
// clips, transitions and the state entered first. It is read-only data, read from
// JSON by AnimatorJson (format in docs/animator.md) and shared by every animator that
// plays it; animators hold their own position and parameter values.
class AnimatorController {
public:
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorState>& States() const { return states_; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    // Indices of the transitions that leave from any state, tried before a state's own.
    const std::vector<int>& AnyStateTransitions() const { return anyStateTransitions_; }
    const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return clips_; }
    int DefaultState() const { return defaultState_; }

    // Index of the state or parameter, or -1.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    int FindParameterByHash(int hash) const;
    // A clip by name (inline clips are named after their state), or null.
    const AnimationClip* FindClip(std::string_view name) const;

    // A copy of this controller playing the override's clips in place of the clips of
    // the same names; a name this controller lacks is logged and skipped.
    std::shared_ptr<AnimatorController> WithOverrides(const AnimatorOverrideController& overrides) const;

private:
    friend struct AnimatorControllerReader;

    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<int> anyStateTransitions_;
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    int defaultState_ = 0;
};

} // namespace engine
