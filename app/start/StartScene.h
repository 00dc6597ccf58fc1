#pragma once

namespace engine {
class Scene;
}

// The first scene of the game, built by code as its editor would have authored it: the
// app's services (and with them the kept app root), the intro video (PVSceneBehaviour),
// the camera, the motel at dusk with the
// heart over its sign, the title canvas (the game's name) and the start canvas (a
// full-screen start button, the blinking "tap to start", the percentage bar), and the
// start screen behaviour that runs them.
class StartScene {
public:
    static constexpr const char* SCENE_NAME = "StartScene";
    // The names designers and tests press or look for.
    static constexpr const char* START_BUTTON_NAME = "StartButton";
    // The intro plays over the start screen.
    static constexpr int INTRO_CANVAS_ORDER = 40;

    static void Build(engine::Scene& scene);
};
