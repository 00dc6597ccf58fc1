/*
 * Feeds F11 presses to DisplayMode; an injected press goes through engine input and so takes the
 * same path as a real one.
 */
#include "app/settings/FullscreenKey.h"

#include "app/settings/DisplayMode.h"
#include "engine/input/Input.h"

void FullscreenKey::InjectPress() { engine::Input::InjectKeyDown(engine::Key::F11); }

void FullscreenKey::Awake() { DisplayMode::ApplyStored(); }

void FullscreenKey::Update() {
    if (engine::Input::GetKeyDown(engine::Key::F11)) DisplayMode::ToggleFullscreen();
}
