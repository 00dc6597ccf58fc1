/*
 * Keeps the stored choice and the window in step: writes go to the preference store first, then to
 * the window if there is one, then to listeners.
 */
#include "app/settings/DisplayMode.h"

#include <climits>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/IRenderBackend.h"
#include "engine/storage/PreferenceStore.h"

using engine::PreferenceStore;

engine::IRenderBackend* DisplayMode::EngineBackend() {
    engine::Engine* engine = engine::Engine::Instance();
    return engine ? engine->Backend() : nullptr;
}

bool DisplayMode::HasWindow(engine::IRenderBackend* backend) { return backend && backend->HasWindow(); }

bool DisplayMode::StoredFullscreen() {
    if (!PreferenceStore::HasKey(FULLSCREEN_KEY)) return DEFAULT_FULLSCREEN;
    // The fallback INT_MIN is neither 0 nor 1, so a read that falls back to it is handled as a bad
    // value below.
    const int stored = PreferenceStore::GetInt(FULLSCREEN_KEY, INT_MIN);
    if (stored != 0 && stored != 1) {
        engine::Log::Warning(std::string("The stored setting ") + FULLSCREEN_KEY +
                             " is neither 0 nor 1; the game opens in a window.");
        // Repairs the entry, so the warning is not repeated at the next read.
        PreferenceStore::SetInt(FULLSCREEN_KEY, 0);
        return false;
    }
    return stored == 1;
}

bool DisplayMode::IsFullscreen(engine::IRenderBackend* backend) {
    return HasWindow(backend) ? backend->IsFullscreen() : StoredFullscreen();
}

void DisplayMode::SetFullscreen(bool fullscreen, engine::IRenderBackend* backend) {
    // Compared before the write below, which would otherwise make the two equal every time. The
    // window is still set when the choice is unchanged, but listeners are not called.
    const bool changed = fullscreen != StoredFullscreen();
    PreferenceStore::SetInt(FULLSCREEN_KEY, fullscreen ? 1 : 0);
    if (HasWindow(backend)) backend->SetFullscreen(fullscreen);
    if (changed) OnChanged().Invoke(fullscreen);
}

// Flips what the window shows, which may differ from the stored choice.
void DisplayMode::ToggleFullscreen(engine::IRenderBackend* backend) { SetFullscreen(!IsFullscreen(backend), backend); }

void DisplayMode::ApplyStored(engine::IRenderBackend* backend) {
    if (HasWindow(backend)) backend->SetFullscreen(StoredFullscreen());
}

engine::Event<bool>& DisplayMode::OnChanged() {
    static engine::Event<bool> changed;
    return changed;
}
