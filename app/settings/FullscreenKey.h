#pragma once

#include "engine/core/Component.h"

// F11 switches between a window and fullscreen in every scene: a component of the kept
// app root, so it lives for the whole run. It also puts the window in the player's
// stored mode when it wakes (the start of the run). Held keys repeat nothing.
class FullscreenKey : public engine::Component {
public:
    // Scripted press for tests, taken by the next frame's update.
    static void InjectPress();

    void Awake() override;
    void Update() override;
};
