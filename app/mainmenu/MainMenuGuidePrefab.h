#pragma once

namespace engine {
class Scene;
class Transform;
} // namespace engine
class TutorialMainMenu;

// The main menu's start sequence and the parts it shows, built by code as an editor would
// have authored them: the tour (a dimmer among the menu's areas, and on its own canvas the
// two arrows by the start button, the pointing finger and the next button, played by the
// "App/Animators/TutorialMainMenu.controller" animator), the two review prompts with the
// favourite character's picture, the tracking consent, and PreMainMenuBehaviour tying
// them together.
class MainMenuGuidePrefab {
public:
    static constexpr const char* TUTORIAL_CONTROLLER = "App/Animators/TutorialMainMenu.controller";
    static constexpr const char* NEXT_BUTTON_NAME = "TutorialNextButton";
    // Over the menu, under the dialogs that explain each step.
    static constexpr int TUTORIAL_CANVAS_ORDER = 50;

    // The menu's areas the tour brings forward; all are children of one canvas, beside
    // `dimmer`.
    struct Areas {
        engine::Transform* dimmer = nullptr;
        engine::Transform* consumableBar = nullptr;
        engine::Transform* mainUI = nullptr;
        engine::Transform* coreButtons = nullptr;
        engine::Transform* characterUI = nullptr;
    };

    static TutorialMainMenu* Build(engine::Scene& scene, engine::Transform* menuCanvas, const Areas& areas);
};
