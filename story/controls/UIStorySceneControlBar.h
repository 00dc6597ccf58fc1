#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class StoryMenuBehaviour;
class StorySceneController;
class UIOverlay;
class UIToggleButton;
namespace engine {
class Button;
}

// The bar of icon buttons at the top right of the story screen: auto-advance (a toggle
// showing IsAuto), skip to the next choice, settings, back to the main menu, and the
// story menu. The first skip of every story scene asks for confirmation; later skips in
// the same scene go at once. Going back to the menu always asks. While the bar is enabled,
// the back key with nothing open closes the story menu, else goes back to the menu
// (UIController::OnEmptyBack).
//
// The settings button shows `settingPanel`, and is hidden while no panel is assigned.
// Every field is a non-owning reference into the scene.
class UIStorySceneControlBar : public engine::Component {
public:
    static constexpr const char* PLAYER_PREFS_KEY_SKIP_DIALOGUE = "FIRST_SKIP_DIALOGUE";
    static constexpr const char* SKIP_CONFIRM_KEY = "UI_SKIP_DIALOGUE_CONFIRM";
    static constexpr const char* BACK_MENU_CONFIRM_KEY = "UI_BACK_MENU_CONFIRM";

    // Settings.
    StorySceneController* storySceneController = nullptr;
    UIToggleButton* autoButton = nullptr;
    engine::Button* skipButton = nullptr;
    engine::Button* settingButton = nullptr;
    engine::Button* backMenuButton = nullptr;
    UIOverlay* settingPanel = nullptr;
    engine::Button* storyMenuButton = nullptr;
    StoryMenuBehaviour* storyMenu = nullptr;

    void ToggleAutoDialogue();
    void ShowSetting();
    void BackMenu();
    void SkipDialogue();
    void LoadControlBarSetting();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    void Skip();
    // A question is on screen already (a second press asks nothing more).
    static bool IsAsking();

    std::vector<engine::Connection> connections;
};
