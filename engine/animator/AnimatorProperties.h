#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// One animatable property: how many floats it takes and how to write them to an
// object. `set` returns false when the object lacks what the property needs (no
// canvas group for "CanvasGroup.alpha"); the animator then logs once and skips it.
// A discrete property (an on/off flag) never interpolates between keys, and in a
// blend it switches to the destination's value halfway.
struct AnimatorProperty {
    int components = 1; // 1 to 4
    bool discrete = false;
    std::function<bool(GameObject& target, std::span<const float> value)> set;
};

// The process-wide table of property names that clips may animate. The animator
// itself registers the core ones:
//   "Transform.localPosition"    3 floats
//   "Transform.localScale"       3 floats
//   "Transform.localEulerAngles" 3 floats (degrees)
//   "GameObject.active"          1 float, discrete (on when >= 0.5)
// Libraries above the core register their own at start-up under the names of
// docs/animator.md ("CanvasGroup.alpha", "Graphic.color", ...). Main thread only.
class AnimatorProperties {
public:
    // Adds or replaces the property `name`.
    static void Register(const std::string& name, AnimatorProperty property);
    // The property, or null when no one registered the name.
    static const AnimatorProperty* Find(std::string_view name);
    static void Unregister(std::string_view name);
};

} // namespace engine
