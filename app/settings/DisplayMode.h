#pragma once

#include "engine/core/Event.h"

namespace engine {
class IRenderBackend;
}

// Windowed or fullscreen on the desktop: the player's choice, kept in the preference
// store under FULLSCREEN_KEY (1 fullscreen, 0 a window; default a window) and applied to
// the engine's window. Where there is no window (headless, offscreen, tests without
// rendering) the choice is still stored and nothing else happens. Calls take the
// backend to act on, the engine's own by default.
class DisplayMode {
public:
    static constexpr const char* FULLSCREEN_KEY = "FULLSCREEN";
    static constexpr bool DEFAULT_FULLSCREEN = false;

    // The engine's render backend; null before it starts or without rendering.
    static engine::IRenderBackend* EngineBackend();

    static bool HasWindow(engine::IRenderBackend* backend = EngineBackend());
    // The stored choice (a stored value other than 0 or 1 is logged and reads as a window).
    static bool StoredFullscreen();
    // What the window shows now; the stored choice where there is no window.
    static bool IsFullscreen(engine::IRenderBackend* backend = EngineBackend());

    // Stores the choice and switches the window; raises OnChanged when the choice changed.
    static void SetFullscreen(bool fullscreen, engine::IRenderBackend* backend = EngineBackend());
    static void ToggleFullscreen(engine::IRenderBackend* backend = EngineBackend());
    // Puts the window in the stored mode (at start).
    static void ApplyStored(engine::IRenderBackend* backend = EngineBackend());

    // Raised with the new choice, so a shown switch follows F11.
    static engine::Event<bool>& OnChanged();
};
