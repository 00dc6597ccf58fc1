#pragma once

#include <vector>

// The keyboard of a response menu: Up and Down move the highlighted choice, Enter takes
// it, 1 to 9 (top row or keypad) take the n-th choice. Read from the engine's input
// keys, so every question in a frame hears the same presses and keys pressed while no
// menu shows never choose in a later one. Held keys repeat only the arrows.
class ResponseMenuKeys {
public:
    enum class Key { Up, Down, Submit, Number };
    struct Press {
        Key key = Key::Submit;
        // 1..9 for Key::Number.
        int number = 0;
        bool operator==(const Press&) const = default;
    };

    // The presses of this frame, oldest first.
    static std::vector<Press> Presses();
    // Scripted press for tests, seen by the next frame.
    static void Inject(Press press);
};
