#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

// A scene load in progress. Progress climbs to 0.9 while loading and waits there
// while activation is held; activating unloads the previous scene, builds the new one
// and brings Progress to 1.
class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    // True when the scene name was not registered (the operation is done at once).
    bool Failed() const { return failed_; }
    bool AllowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    const std::string& SceneName() const { return sceneName_; }

    // Raised once when the load has finished (after the scene-loaded notification).
    Event<AsyncOperation&>& OnCompleted() { return onCompleted_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0.0f;
    int framesLoaded_ = 0;
    bool done_ = false;
    bool failed_ = false;
    bool allowSceneActivation_ = true;
    Event<AsyncOperation&> onCompleted_;
};

using SceneBuilder = std::function<void(Scene&)>;

// Registered scenes, the loaded ones, and the per-frame calls into their components.
// One instance for the process (the engine creates it); scenes are loaded in single
// mode: loading one unloads every other except the scene of kept objects.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager* Instance() { return instance_; }

    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Registered names in registration order; the first is where the game starts.
    const std::vector<std::string>& SceneNames() const { return sceneOrder_; }

    // Starts loading a scene; it is built on a later frame.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Unloads the current scene and builds `name` now (start-up and tests).
    Scene* LoadScene(const std::string& name);

    Scene* ActiveScene() const { return active_.get(); }
    // The scene of objects kept across loads (always loaded).
    Scene* PersistentScene() const { return persistent_.get(); }
    std::vector<Scene*> LoadedScenes() const;

    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Scene* scene : LoadedScenes()) {
            for (T* item : scene->FindObjectsOfType<T>(includeInactive)) found.push_back(item);
        }
        return found;
    }
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto found = FindObjectsOfType<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    // Raised after a scene has been built and activated.
    static Event<Scene*>& OnSceneLoaded();

    // Something the run was asked to make (a transcript, a file) could not be made: the
    // process exits with a failure status when the run ends. Already logged by the caller.
    void ReportRunFailure() { runFailed_ = true; }
    bool RunFailed() const { return runFailed_; }

    // Frame phases, called by the frame loop in this order.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void ProcessDestroys();
    void ProcessLoads();
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationQuit();
    // Unloads every scene, the kept objects too (at exit).
    void UnloadAll();

private:
    friend class Component;
    friend class GameObject;

    void AddLive(Component* component);
    void RemoveLive(Component* component);
    void AddPendingStart(Component* component);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void Activate(AsyncOperation& operation);
    void UnloadActive();

    static SceneManager* instance_;
    bool runFailed_ = false;

    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::string> sceneOrder_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::shared_ptr<AsyncOperation>> loads_;

    std::vector<Component*> live_;
    bool liveDirty_ = false;
    std::vector<WeakRef<Component>> pendingStarts_;
    std::vector<WeakRef<GameObject>> destroyObjects_;
    std::vector<WeakRef<Component>> destroyComponents_;
};

} // namespace engine
