#include "ui/dialogue/DialogueContinueKeys.h"

#include <SDL.h>

#include "engine/core/Time.h"

namespace {

// The frame count when the last press arrived. Presses arrive between frames (tests) or
// while a frame's platform events are pumped, after its frame count went up, so a press
// counts for the frame numbered as it, or for the next one when it came in between.
long pressFrame = -10;
bool pressTaken = true;
// The frame in which the last press was taken: every question in that frame hears it.
long downFrame = -10;

int Watch(void*, SDL_Event* event) {
    DialogueContinueKeys::Translate(*event);
    return 0;
}

} // namespace

void DialogueContinueKeys::Install() {
    SDL_DelEventWatch(Watch, nullptr);
    SDL_AddEventWatch(Watch, nullptr);
}

void DialogueContinueKeys::Uninstall() { SDL_DelEventWatch(Watch, nullptr); }

void DialogueContinueKeys::Translate(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return;
    SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_SPACE || key == SDLK_RETURN || key == SDLK_KP_ENTER) InjectPress();
}

bool DialogueContinueKeys::GetKeyDown() {
    long frame = engine::Time::FrameCount();
    if (!pressTaken && pressFrame >= frame - 1) downFrame = frame;
    pressTaken = true;
    return downFrame == frame;
}

void DialogueContinueKeys::InjectPress() {
    pressFrame = engine::Time::FrameCount();
    pressTaken = false;
}

void DialogueContinueKeys::Reset() {
    pressFrame = -10;
    pressTaken = true;
    downFrame = -10;
}
