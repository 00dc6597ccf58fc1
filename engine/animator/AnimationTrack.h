#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine {

enum class AnimationInterpolation { Linear, Step, Smooth };

// One animated property of one object of the animated tree: keyframes of 1 to 4
// floats, sampled at a time in the clip. `path` names the object relative to the
// animator's own ("" is the animator's object, "Card/Name" a grandchild); `property`
// names a setter of the AnimatorProperties registry ("Transform.localPosition").
struct AnimationTrack {
    struct Key {
        float time = 0.0f;
        std::array<float, 4> value {};
    };

    std::string path;
    std::string property;
    int components = 1;
    AnimationInterpolation interpolation = AnimationInterpolation::Linear;
    std::vector<Key> keys; // sorted by time, never empty

    // The value at `time` (held before the first and after the last key); a discrete
    // property always steps, whatever the track's interpolation says.
    std::array<float, 4> Sample(float time, bool discrete) const;
    float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }
};

} // namespace engine
