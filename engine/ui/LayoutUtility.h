#pragma once

namespace engine {

class RectTransform;

// The layout sizes of a rect, combined from every enabled layout element on its
// object: for each value, the highest priority with an opinion (>= 0) wins, ties take
// the largest. Without any opinion min and preferred are 0 and flexible is 0.
// Axis 0 is width, 1 is height.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // True when a LayoutElement on the object asks to be left out of layout groups.
    static bool IgnoresLayout(const RectTransform& rect);
};

} // namespace engine
