#pragma once

namespace engine {
class Button;
}

// The main menu's way into the motel: the motel button loads "BreedingScene" through
// the scene loader's curtain (no loading screen).
class MotelEntrance {
public:
    static constexpr const char* BUTTON_NAME = "MotelButton";

    // Binds `button` for as long as it lives.
    static void Bind(engine::Button* button);
    static void EnterMotel();
};
