#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

class LoadingSceneBehaviour;
class SceneTransitionBehaviour;

// Every move between the game's scenes: the leave transition, optionally the loading
// screen (the next scene activates only when the player presses continue), the load,
// then the enter transition. It lives on the kept app root ("MainApp"), so its load
// routine survives the scene it replaces.
//
// The loader, its transitions and its loading screen are registered statically (the
// first of each found); the registrations are checked references, so a destroyed one is
// never used. Without a loader (a bare test world) a load goes straight to the scene
// manager, with a warning.
class SceneLoader : public engine::Component {
public:
    static constexpr const char* LOADING_CANVAS_NAME = "Loading Canvas";
    // An optional waiting routine run before the load starts.
    using Enumerator = std::function<engine::Routine()>;

    static SceneLoader* Instance();
    static SceneTransitionBehaviour* Transitions();
    static LoadingSceneBehaviour* LoadingScreen();

    static void LoadSceneAsync(const std::string& sceneName, bool useLoadingScene, Enumerator enumerator = {});

    bool IsQuitting() const { return isQuitting; }
    // True while a load routine of this loader runs.
    bool IsLoading() const { return loading.Running(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    engine::Routine LoadRoutine(std::string sceneName, bool useLoadingScene, Enumerator enumerator);

    bool isQuitting = false;
    engine::RoutineHandle loading;
    engine::Connection sceneLoaded;
};
