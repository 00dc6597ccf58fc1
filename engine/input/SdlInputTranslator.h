#pragma once

#include <functional>

#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"

union SDL_Event;

namespace engine {

// Turns SDL events into input events: the left mouse button is touch 0, fingers are
// touches 1, 2, ... (an id stays the same while the finger is down), Escape and the
// Android back key are the back key, the game's keys (engine/input/Key.h) go down and
// up with their modifiers, the wheel scrolls, window close is quit. Mouse positions are in
// window points and become drawable pixels; both flip to a bottom-left origin.
class SdlInputTranslator {
public:
    SdlInputTranslator(Vector2 windowSize, Vector2 drawableSize)
        : windowSize_(windowSize), drawableSize_(drawableSize) {}

    // Calls `emit` for each input event that `event` stands for (none for most).
    void Translate(const SDL_Event& event, const std::function<void(const InputEvent&)>& emit) const;

    // Forgets which SDL finger has which touch id (tests).
    static void ResetFingers();

private:
    Vector2 FromWindowPoint(int x, int y) const;
    Vector2 FromNormalized(float x, float y) const;

    Vector2 windowSize_;
    Vector2 drawableSize_;
};

} // namespace engine
