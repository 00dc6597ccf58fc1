#pragma once

#include <string>

namespace engine {

// A callback moment authored in a clip: when the clip's playback reaches `time`
// (seconds into the clip), the animator calls the receiver registered for `function`
// with this cue, so the receiver can read whichever parameter the moment carries.
struct AnimationCue {
    float time = 0.0f;
    std::string function;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

} // namespace engine
