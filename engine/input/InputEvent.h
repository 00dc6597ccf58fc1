#pragma once

#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

namespace engine {

// A platform event in the engine's terms, queued for the next Input::BeginFrame.
// Positions are screen pixels, origin bottom-left.
struct InputEvent {
    // MouseMove and MouseLeave track the mouse pointer (held or not) for hovering;
    // touches have no hover. KeyDown and KeyUp carry `key`; Scroll carries `scroll`
    // (wheel notches, positive away from the player).
    enum class Type {
        TouchDown, TouchMove, TouchUp, TouchCancel, BackKey, Quit, FocusLost, FocusGained, MouseMove, MouseLeave,
        KeyDown, KeyUp, Scroll
    };

    Type type = Type::Quit;
    int touchId = 0;
    Vector2 position;
    KeyPress key;
    float scroll = 0.0f;
};

} // namespace engine
