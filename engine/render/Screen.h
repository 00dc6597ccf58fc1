#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// The size of the current output in pixels (the window's drawable size, or the
// offscreen surface), and the part of it safe from notches and rounded corners.
// The render system and the input system set it each frame from the backend;
// before the first frame it is the reference size 1920x1080.
class Screen {
public:
    static int Width();
    static int Height();
    static Vector2 Size();
    // In screen pixels, origin bottom-left; the whole screen unless a platform says otherwise.
    static Rect SafeArea();

    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
    // Back to 1920x1080 with a full safe area (tests).
    static void Reset();
};

} // namespace engine
