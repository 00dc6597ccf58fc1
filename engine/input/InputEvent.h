#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// A platform event in the engine's terms, queued for the next Input::BeginFrame.
// Positions are screen pixels, origin bottom-left.
struct InputEvent {
    // MouseMove and MouseLeave track the mouse pointer (held or not) for hovering;
    // touches have no hover.
    enum class Type { TouchDown, TouchMove, TouchUp, TouchCancel, BackKey, Quit, FocusLost, FocusGained, MouseMove, MouseLeave };

    Type type = Type::Quit;
    int touchId = 0;
    Vector2 position;
};

} // namespace engine
