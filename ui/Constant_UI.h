#pragma once

#include "engine/math/Vector2.h"

// Fixed numbers of the user interface.
struct Constant_UI {
    // The canvas design resolution every screen is authored at.
    static constexpr engine::Vector2 referenceResolution{1920.0f, 1080.0f};
    // Seconds a back button waits before it slides in.
    static constexpr float backButtonSlideDelay = 0.3f;
};
