#pragma once

namespace engine {

// How a condition tests its parameter: If / IfNot for bools and triggers (a trigger
// only takes If), Greater / Less for floats and ints, Equals / NotEqual for ints.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// One test of a transition; a transition is allowed when all of its conditions hold.
struct AnimatorCondition {
    int parameter = -1; // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

} // namespace engine
