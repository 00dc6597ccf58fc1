#include "story/controls/StoryControlKeys.h"

#include <SDL.h>

#include <array>

#include "engine/core/Time.h"

namespace {

constexpr std::size_t KEY_COUNT = 3;

// One key's press, timed as the continue keys' are: the frame count when it arrived, and
// the frame in which it was taken (every question in that frame hears it).
struct KeyPress {
    long pressFrame = -10;
    bool taken = true;
    long downFrame = -10;
};

std::array<KeyPress, KEY_COUNT> presses;
bool skipHeld = false;
// Wheel turns since the last frame that asked, and what that frame was given.
float wheelPending = 0.0f;
long wheelPendingFrame = -10;
float wheelTaken = 0.0f;
long wheelTakenFrame = -10;

int Watch(void*, SDL_Event* event) {
    StoryControlKeys::Translate(*event);
    return 0;
}

KeyPress& PressOf(StoryControlKeys::Key key) { return presses[static_cast<std::size_t>(key)]; }

bool IsCtrl(SDL_Keycode key) { return key == SDLK_LCTRL || key == SDLK_RCTRL; }

} // namespace

void StoryControlKeys::Install() {
    SDL_DelEventWatch(Watch, nullptr);
    SDL_AddEventWatch(Watch, nullptr);
}

void StoryControlKeys::Uninstall() { SDL_DelEventWatch(Watch, nullptr); }

void StoryControlKeys::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        if (IsCtrl(key)) skipHeld = true;
        if (event.key.repeat) return;
        // Modified presses are other shortcuts (Ctrl+A is no auto).
        const bool ctrl = (event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0;
        const bool shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
        if (key == SDLK_a && !ctrl) InjectPress(Key::Auto);
        else if (key == SDLK_l && !ctrl) InjectPress(Key::Log);
        else if (key == SDLK_F1 || key == SDLK_QUESTION || (key == SDLK_SLASH && shift)) InjectPress(Key::Help);
        break;
    }
    case SDL_KEYUP:
        if (IsCtrl(event.key.keysym.sym)) skipHeld = false;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) skipHeld = false;
        break;
    case SDL_MOUSEWHEEL: {
        float notches = event.wheel.preciseY != 0.0f ? event.wheel.preciseY : static_cast<float>(event.wheel.y);
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        InjectWheel(notches);
        break;
    }
    default: break;
    }
}

bool StoryControlKeys::GetKeyDown(Key key) {
    KeyPress& press = PressOf(key);
    const long frame = engine::Time::FrameCount();
    if (!press.taken && press.pressFrame >= frame - 1) press.downFrame = frame;
    press.taken = true;
    return press.downFrame == frame;
}

bool StoryControlKeys::IsSkipHeld() { return skipHeld; }

float StoryControlKeys::WheelDelta() {
    const long frame = engine::Time::FrameCount();
    if (wheelTakenFrame != frame) {
        wheelTaken = wheelPendingFrame >= frame - 1 ? wheelPending : 0.0f;
        wheelPending = 0.0f;
        wheelTakenFrame = frame;
    }
    return wheelTaken;
}

void StoryControlKeys::InjectPress(Key key) {
    KeyPress& press = PressOf(key);
    press.pressFrame = engine::Time::FrameCount();
    press.taken = false;
}

void StoryControlKeys::InjectSkipHeld(bool held) { skipHeld = held; }

void StoryControlKeys::InjectWheel(float notches) {
    const long frame = engine::Time::FrameCount();
    if (wheelPendingFrame < frame - 1) wheelPending = 0.0f;
    wheelPending += notches;
    wheelPendingFrame = frame;
}

void StoryControlKeys::Reset() {
    presses = {};
    skipHeld = false;
    wheelPending = 0.0f;
    wheelPendingFrame = -10;
    wheelTaken = 0.0f;
    wheelTakenFrame = -10;
}
