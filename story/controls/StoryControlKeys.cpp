#include "story/controls/StoryControlKeys.h"

#include "engine/input/Input.h"

using engine::Input;
using engine::KeyPress;

namespace {

// Whether a press of this frame means the shortcut. Modified presses are other
// shortcuts (Ctrl+A is no auto); "?" is Shift+/ on most layouts.
bool Means(StoryControlKeys::Key shortcut, const KeyPress& press) {
    if (press.repeat || press.modifiers.command) return false;
    switch (shortcut) {
    case StoryControlKeys::Key::Auto: return press.key == engine::Key::A;
    case StoryControlKeys::Key::Log: return press.key == engine::Key::L;
    case StoryControlKeys::Key::Help:
        return press.key == engine::Key::F1 || press.key == engine::Key::Question ||
               (press.key == engine::Key::Slash && press.modifiers.shift);
    }
    return false;
}

engine::Key KeyOf(StoryControlKeys::Key shortcut) {
    switch (shortcut) {
    case StoryControlKeys::Key::Auto: return engine::Key::A;
    case StoryControlKeys::Key::Log: return engine::Key::L;
    case StoryControlKeys::Key::Help: return engine::Key::F1;
    }
    return engine::Key::F1;
}

} // namespace

bool StoryControlKeys::GetKeyDown(Key key) {
    for (const KeyPress& press : Input::KeyPresses()) {
        if (Means(key, press)) return true;
    }
    return false;
}

bool StoryControlKeys::IsSkipHeld() { return Input::GetKey(engine::Key::LeftCtrl) || Input::GetKey(engine::Key::RightCtrl); }

float StoryControlKeys::WheelDelta() { return Input::ScrollDelta(); }

void StoryControlKeys::InjectPress(Key key) { Input::InjectKeyDown(KeyOf(key)); }

void StoryControlKeys::InjectSkipHeld(bool held) {
    if (held) Input::InjectKeyDown(engine::Key::LeftCtrl, {false, true});
    else Input::InjectKeyUp(engine::Key::LeftCtrl);
}

void StoryControlKeys::InjectWheel(float notches) { Input::InjectScroll(notches); }
