#pragma once

namespace engine {
class RectTransform;
class Scene;
class Transform;
} // namespace engine
class BackdoorBehaviour;

// The hidden designer entrance as the main menu carries it: a transparent "LogoButton"
// over the game's logo, the hidden "DesignButton" beside it, and the password pop-up
// ("DesignerPasswordInput" showing dots, "DesignerPasswordConfirmButton",
// "DesignerPasswordCloseButton"), wired to a BackdoorBehaviour.
class BackdoorPrefab {
public:
    static constexpr const char* LOGO_BUTTON_NAME = "LogoButton";
    static constexpr const char* DESIGN_BUTTON_NAME = "DesignButton";
    static constexpr const char* PASSWORD_PANEL_NAME = "DesignerPasswordPanel";
    static constexpr const char* PASSWORD_INPUT_NAME = "DesignerPasswordInput";
    static constexpr const char* CONFIRM_BUTTON_NAME = "DesignerPasswordConfirmButton";
    static constexpr const char* CLOSE_BUTTON_NAME = "DesignerPasswordCloseButton";
    // Above the main menu's tour canvas, below the system canvas of the dialogs.
    static constexpr int PASSWORD_CANVAS_ORDER = 60;

    // `logo`: the logo's rect; the pop-up goes on a canvas of its own in `scene`.
    static BackdoorBehaviour* Build(engine::Scene& scene, engine::RectTransform* logo);
};
