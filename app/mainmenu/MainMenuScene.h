#pragma once

#include <string>

namespace engine {
class Scene;
}

// "MainMenuScene", built by code as its editor would have authored it: the app's services,
// the motel at dusk behind a cover portrait, the left column of core buttons (the start
// button alone for a new player; start, chapters, gallery, motel and side stories once
// chapter 1 section 1 is finished), the settings and quit buttons, the settings pop-up,
// the side story screen and the version label.
class MainMenuScene {
public:
    static constexpr const char* SCENE_NAME = "MainMenuScene";
    static constexpr const char* START_BUTTON_NAME = "StartGameButton";
    static constexpr const char* SETTINGS_BUTTON_NAME = "SettingsButton";
    static constexpr const char* QUIT_BUTTON_NAME = "QuitButton";
    static constexpr const char* CHARACTER_SWITCH_BUTTON_NAME = "CharacterSwitchButton";
    static constexpr const char* TICKET_BUTTON_NAME = "TicketButton";
    static constexpr const char* SIDE_STORY_BUTTON_NAME = "SideStoryButton";

    // `openPanel`: a panel to open when the menu starts (empty: none).
    static void Build(engine::Scene& scene, const std::string& openPanel = {});
};
