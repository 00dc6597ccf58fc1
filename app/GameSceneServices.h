#pragma once

namespace engine {
class Scene;
}
class LocalizationController;
class UIController;
class UIDialogController;

// The services every scene of the game has, built the same way into each: the app's kept
// root (records, audio, the story database; GameRoot), the text icons, the language in
// force (the player's stored choice, else the device's language, chosen before any label
// is filled), and the "UIRoot" object with the event system, the UI controller (views,
// the back key, fixed texts) with its "SystemCanvas" for dialogs, the localisation
// controller, the button sounds and the dialog controller with its pools.
//
// Scenes call Build first, then add their own objects; the objects belong to the scene.
class GameSceneServices {
public:
    static constexpr const char* ROOT_NAME = "UIRoot";
    static constexpr const char* SYSTEM_CANVAS_NAME = "SystemCanvas";
    // The dialogs' canvas lies over every screen's.
    static constexpr int SYSTEM_CANVAS_ORDER = 100;

    struct Services {
        UIController* ui = nullptr;
        UIDialogController* dialogs = nullptr;
        LocalizationController* localization = nullptr;
    };

    static Services Build(engine::Scene& scene);
    // The services of a scene built with Build (members null where missing).
    static Services Find(const engine::Scene& scene);
};
