#include "app/settings/FullscreenKey.h"

#include <atomic>

#include <SDL.h>

#include "app/settings/DisplayMode.h"

namespace {

std::atomic<bool> pressed {false};

int Watch(void*, SDL_Event* event) {
    FullscreenKey::Translate(*event);
    return 0;
}

} // namespace

void FullscreenKey::Translate(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_F11) InjectPress();
}

void FullscreenKey::InjectPress() { pressed = true; }

void FullscreenKey::Awake() { DisplayMode::ApplyStored(); }

void FullscreenKey::OnEnable() {
    // A press from before this root woke is no press for it. The watch stays when
    // disabled (it only notes presses); adding it again never makes two.
    pressed = false;
    SDL_DelEventWatch(Watch, nullptr);
    SDL_AddEventWatch(Watch, nullptr);
}

void FullscreenKey::Update() {
    if (pressed.exchange(false)) DisplayMode::ToggleFullscreen();
}
