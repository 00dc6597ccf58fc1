#pragma once

namespace engine {
class GameObject;
}

// The scene-changing parts of the kept app root, built by code as an editor would have
// authored them: the MainApp marker, the SceneLoader with its SceneTransitionBehaviour
// (a "Transition Canvas" whose "Curtain" fades in before a scene change and out after
// it, through the "App/Animators/SceneTransition.controller" animator) and the
// "Loading Canvas" with its LoadingSceneBehaviour (hint portraits of the cast).
class AppRootPrefab {
public:
    static constexpr const char* TRANSITION_CONTROLLER = "App/Animators/SceneTransition.controller";
    // Above every screen and the dialogs; the loading screen over the curtain that
    // closed before it.
    static constexpr int LOADING_CANVAS_ORDER = 600;
    static constexpr int TRANSITION_CANVAS_ORDER = 500;

    static void Build(engine::GameObject& root);
};
