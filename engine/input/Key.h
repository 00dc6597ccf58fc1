#pragma once

namespace engine {

// The keyboard keys the game answers to (the platform's others are not passed on).
// The back key (Escape, Android back) is separate: Input::GetBackKeyDown.
enum class Key {
    Space,
    Return,
    KeypadEnter,
    Up,
    Down,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    A,
    L,
    Slash,
    Question,
    F1,
    F11,
    LeftCtrl,
    RightCtrl,
};

// Modifier keys held with a press.
struct KeyModifiers {
    bool shift = false;
    // Ctrl, Alt or the system key: the press is another shortcut.
    bool command = false;
};

// One key going down in a frame; `repeat` when the platform repeats a held key.
struct KeyPress {
    Key key = Key::Space;
    KeyModifiers modifiers;
    bool repeat = false;
};

} // namespace engine
