#pragma once

#include <string>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// One named input of a controller's state machine, with its value at start. A
// trigger is a bool that the transition using it clears.
struct AnimatorParameter {
    std::string name;
    int hash = 0; // Animator::StringToHash(name)
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

} // namespace engine
