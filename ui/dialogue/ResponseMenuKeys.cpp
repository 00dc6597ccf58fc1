/*
 * Translates the engine's key presses of this frame into menu presses and, for scripted input, a
 * menu press back into an engine key. Keys that mean nothing to the menu are dropped; the others
 * keep their order.
 */
#include "ui/dialogue/ResponseMenuKeys.h"

#include <optional>

#include "engine/input/Input.h"

namespace {

using MenuKey = ResponseMenuKeys::Key;

std::optional<ResponseMenuKeys::Press> PressOf(const engine::KeyPress& press) {
    using engine::Key;
    if (press.key == Key::Up) return ResponseMenuKeys::Press {MenuKey::Up};
    if (press.key == Key::Down) return ResponseMenuKeys::Press {MenuKey::Down};
    // The arrows are matched above this test, so a held arrow keeps moving while held Enter and
    // digits are dropped.
    if (press.repeat) return std::nullopt;
    if (press.key == Key::Return || press.key == Key::KeypadEnter) return ResponseMenuKeys::Press {MenuKey::Submit};
    const int key = static_cast<int>(press.key);
    if (key >= static_cast<int>(Key::Digit1) && key <= static_cast<int>(Key::Digit9)) {
        // Relies on the digit keys having consecutive codes: Digit3 is two past Digit1, so it
        // gives 2 + 1 = 3.
        return ResponseMenuKeys::Press {MenuKey::Number, key - static_cast<int>(Key::Digit1) + 1};
    }
    if (key >= static_cast<int>(Key::Keypad1) && key <= static_cast<int>(Key::Keypad9)) {
        return ResponseMenuKeys::Press {MenuKey::Number, key - static_cast<int>(Key::Keypad1) + 1};
    }
    return std::nullopt;
}

// The engine key that stands for a menu press (what a scripted press types).
engine::Key KeyOf(ResponseMenuKeys::Press press) {
    using engine::Key;
    switch (press.key) {
    case MenuKey::Up: return Key::Up;
    case MenuKey::Down: return Key::Down;
    case MenuKey::Submit: return Key::Return;
    // The reverse of PressOf for 1 to 9; number 3 gives Digit1 + 2.
    case MenuKey::Number: return static_cast<Key>(static_cast<int>(Key::Digit1) + press.number - 1);
    }
    return Key::Return;
}

} // namespace

std::vector<ResponseMenuKeys::Press> ResponseMenuKeys::Presses() {
    std::vector<Press> presses;
    for (const engine::KeyPress& key : engine::Input::KeyPresses()) {
        if (std::optional<Press> press = PressOf(key)) presses.push_back(*press);
    }
    return presses;
}

void ResponseMenuKeys::Inject(Press press) { engine::Input::InjectKeyDown(KeyOf(press)); }
