#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Button;
}

// The motel's way back: the back button, and the back key while no overlay or menu is
// open, load the main menu straight away (no loading screen).
class UIBreedingScene : public engine::Component {
public:
    static constexpr const char* MAIN_MENU_SCENE = "MainMenuScene";

    // Configured field.
    engine::Button* backButton = nullptr;

    void BackToMainMenu();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Connection> connections_;
};
