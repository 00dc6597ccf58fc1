#pragma once

#include <vector>

union SDL_Event;

// The keyboard of a response menu: Up and Down move the highlighted choice, Enter takes
// it, 1 to 9 (top row or keypad) take the n-th choice. Like the continue keys, these are
// read from SDL's event stream through an event watch: a press seen while the platform
// events are pumped at the start of a frame counts for that frame (one between frames
// for the next); presses nobody asked about by then are dropped, so keys pressed while
// no menu shows never choose in a later one. Held keys repeat only the arrows.
class ResponseMenuKeys {
public:
    enum class Key { Up, Down, Submit, Number };
    struct Press {
        Key key = Key::Submit;
        // 1..9 for Key::Number.
        int number = 0;
        bool operator==(const Press&) const = default;
    };

    // Adds the SDL event watch (again after SDL restarted its event loop; never twice).
    static void Install();
    static void Uninstall();
    // The presses of this frame, oldest first; every question in a frame hears the same.
    static const std::vector<Press>& Presses();
    // What one SDL event means here (a menu key going down, or nothing).
    static void Translate(const SDL_Event& event);
    // Scripted press for tests, seen by the next frame.
    static void Inject(Press press);
    static void Reset();
};
