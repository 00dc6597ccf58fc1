/*
 * Runs a scene change as one routine on the registered loader. The static LoadSceneAsync finds
 * that loader, turns away overlapping requests and starts LoadRoutine, which steps through
 * curtain, loading screen, load and curtain again. Awake fills the shared registrations that the
 * static getters read, so a loader must have woken before transitions or a loading screen can be
 * used.
 */
#include "app/scenes/SceneLoader.h"

#include <memory>

#include "app/scenes/LoadingSceneBehaviour.h"
#include "app/scenes/SceneTransitionBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

using engine::WeakRef;

namespace {

struct Registered {
    WeakRef<SceneLoader> loader;
    WeakRef<SceneTransitionBehaviour> transitions;
    WeakRef<LoadingSceneBehaviour> loadingScreen;
};

// A function-local static, built on first use, so no start-up order between source files matters.
Registered& Registrations() {
    static Registered registered;
    return registered;
}

} // namespace

SceneLoader* SceneLoader::Instance() { return Registrations().loader.Get(); }

SceneTransitionBehaviour* SceneLoader::Transitions() { return Registrations().transitions.Get(); }

LoadingSceneBehaviour* SceneLoader::LoadingScreen() { return Registrations().loadingScreen.Get(); }

void SceneLoader::Awake() {
    Registered& registered = Registrations();
    // An empty or dead registration is filled again by the next loader to wake, but not by one
    // that is already quitting.
    if (!registered.loader && !isQuitting) {
        engine::SceneManager* scenes = engine::SceneManager::Instance();
        SceneLoader* first = scenes ? scenes->FindObjectOfType<SceneLoader>() : nullptr;
        registered.loader = first ? first : this;
    }
    if (!registered.transitions) registered.transitions = gameObject()->GetComponent<SceneTransitionBehaviour>();
    if (!registered.loadingScreen) {
        // Looks at direct children only and stops at the first one with the right name, even if it
        // lacks the behaviour.
        for (engine::Transform* child : transform()->Children()) {
            if (child->gameObject()->Name() != LOADING_CANVAS_NAME) continue;
            registered.loadingScreen = child->gameObject()->GetComponent<LoadingSceneBehaviour>();
            break;
        }
    }
}

void SceneLoader::OnEnable() {
    // Every scene is named in the log as it finishes loading, however it was loaded.
    sceneLoaded = engine::SceneManager::OnSceneLoaded().Subscribe([this](engine::Scene* scene) {
        // Only the registered loader writes the line, so a duplicate loader does not log the scene
        // twice.
        if (Instance() == this && scene) engine::Log::Info(scene->Name() + " loaded.");
    });
}

void SceneLoader::OnDisable() { sceneLoaded.Disconnect(); }

void SceneLoader::OnApplicationQuit() { isQuitting = true; }

void SceneLoader::LoadSceneAsync(const std::string& sceneName, bool useLoadingScene, Enumerator enumerator) {
    SceneLoader* loader = Instance();
    if (!loader) {
        engine::Log::Warning("There is no scene loader; " + sceneName + " loads without transitions.");
        if (engine::SceneManager* scenes = engine::SceneManager::Instance()) scenes->LoadSceneAsync(sceneName);
        return;
    }
    // One load at a time: a second tap on a button that changes scenes must not race the first.
    if (loader->IsLoading()) {
        engine::Log::Warning("A scene load is running already; " + sceneName + " is not loaded.");
        return;
    }
    // The handle kept here is what IsLoading checks, so it has to be stored for the overlap test
    // above to work.
    loader->loading = loader->StartRoutine(loader->LoadRoutine(sceneName, useLoadingScene, std::move(enumerator)));
}

// The parameters are taken by value because the routine outlives the call that started it; a
// reference to the caller's string could dangle after the first wait.
engine::Routine SceneLoader::LoadRoutine(std::string sceneName, bool useLoadingScene, Enumerator enumerator) {
    if (SceneTransitionBehaviour* transitions = Transitions()) co_await transitions->LeaveScene();
    // The screen opens after the leave transition has ended, so it appears behind a closed
    // curtain.
    LoadingSceneBehaviour* screen = useLoadingScene ? LoadingScreen() : nullptr;
    if (useLoadingScene && !screen) engine::Log::Warning("There is no loading screen; " + sceneName + " loads without it.");
    if (screen) screen->StartLoading();
    if (enumerator) co_await enumerator();

    std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::Instance()->LoadSceneAsync(sceneName);
    // Holds the new scene back until the player continues; without a loading screen it activates
    // as soon as it is ready.
    if (screen) operation->SetAllowSceneActivation(false);
    auto continued = [screen = WeakRef<LoadingSceneBehaviour>(screen)] { return !screen || screen->IsContinue(); };
    while (!operation->IsDone()) {
        // With activation held back the operation is not done yet, so progress of 0.9 counts as
        // ready. IsContinue stays true until the next StartLoading, so another pass through here
        // does not wait for a second press.
        if (screen && operation->Progress() >= 0.9f) {
            screen->ReadyToContinue();
            co_await engine::WaitUntil(continued);
            operation->SetAllowSceneActivation(true);
        }
        co_await engine::NextFrame();
    }
    // A loaded scene is logged by name when it activates (OnEnable's subscription).
    if (operation->Failed()) engine::Log::Error("The scene " + sceneName + " is not in this build; staying where we are.");
    // Reached after a failed load too, so the loading screen closes and the curtain opens again on
    // the current scene.
    if (screen) screen->LoadingComplete();
    // Started on the transitions and not awaited: this routine ends at once, and a new load is
    // accepted while the enter transition still plays.
    if (SceneTransitionBehaviour* transitions = Transitions()) transitions->StartRoutine(transitions->EnterScene());
}
