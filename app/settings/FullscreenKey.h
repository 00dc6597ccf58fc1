#pragma once

#include "engine/core/Component.h"

union SDL_Event;

// F11 switches between a window and fullscreen in every scene: a component of the kept
// app root, so it lives for the whole run. It also puts the window in the player's
// stored mode when it wakes (the start of the run).
//
// The engine's input layer knows touches and the back key only, so the key is read from
// SDL's event stream through an event watch (as the dialogue's continue keys are); a
// press is taken by the next update. Held keys repeat nothing.
class FullscreenKey : public engine::Component {
public:
    // What one SDL event means here (F11 going down, or nothing).
    static void Translate(const SDL_Event& event);
    // Scripted press for tests, taken by the next update.
    static void InjectPress();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
