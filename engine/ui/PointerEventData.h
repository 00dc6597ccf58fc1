#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

// One pointer (the mouse or a finger) as the event system follows it from press to
// release. Positions are screen pixels, origin bottom-left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // The first pointer pressed while no other was down.
    bool primary = true;
    // The object that received the press (null once a drag elsewhere took it over).
    WeakRef<GameObject> pointerPress;
    // The object receiving drag calls, once dragging began.
    WeakRef<GameObject> pointerDrag;
    // The top-most raycast hit when the press began.
    WeakRef<GameObject> pressHit;
    // Whether the pointer is over the object holding the press.
    bool pressInside = true;
    bool dragging = false;
    bool eligibleForClick = false;

    // The position in a rect's local space (relative to its pivot).
    Vector2 LocalPosition(const RectTransform& rect) const;
    // The press position in a rect's local space.
    Vector2 LocalPressPosition(const RectTransform& rect) const;
};

} // namespace engine
