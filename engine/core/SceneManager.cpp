/*
 * Carries scenes from registration to unloading and drives their components through each frame. A
 * load request waits in loads_ until ProcessLoads has counted its frames and activation is
 * allowed; Activate then tears down the current scene, runs the registered builder, wakes the
 * result and announces it. Components listed in live_ get Start once before they receive updates.
 * Pending starts and destroys are held as weak references, so an entry whose target has gone is
 * skipped.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

SceneManager* SceneManager::instance_ = nullptr;

namespace {
// Frames a load spends "loading" before it may activate, so a loading bar moves.
constexpr int LOAD_FRAMES = 2;
constexpr float LOADED_PROGRESS = 0.9f;
} // namespace

SceneManager::SceneManager() {
    if (instance_) Log::Error("A second scene manager was created; the newest one is used");
    instance_ = this;
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    persistent_->Activate();
}

SceneManager::~SceneManager() {
    UnloadAll();
    // A newer manager may have taken over the pointer, which must then stay.
    if (instance_ == this) instance_ = nullptr;
}

Event<Scene*>& SceneManager::OnSceneLoaded() {
    static Event<Scene*> event;
    return event;
}

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    // Registering a name again replaces its builder but keeps its place in the order.
    if (!builders_.contains(name)) sceneOrder_.push_back(name);
    builders_[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) const { return builders_.contains(name); }

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    if (active_) scenes.push_back(active_.get());
    if (persistent_) scenes.push_back(persistent_.get());
    return scenes;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName_ = name;
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' cannot be loaded: no scene of that name is registered");
        operation->failed_ = true;
        operation->done_ = true;
        operation->progress_ = 1.0f;
        return operation;
    }
    loads_.push_back(operation);
    return operation;
}

Scene* SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' cannot be loaded: no scene of that name is registered");
        return nullptr;
    }
    // A local operation carries the name through the same Activate path, without the loading
    // frames.
    AsyncOperation operation;
    operation.sceneName_ = name;
    Activate(operation);
    return active_.get();
}

// Looks at the oldest request only; those behind it make no progress until it has left the list.
void SceneManager::ProcessLoads() {
    if (loads_.empty()) return;
    // Single mode: only the newest request matters once it activates; older ones
    // finish as part of it.
    std::shared_ptr<AsyncOperation> operation = loads_.front();
    if (operation->framesLoaded_ < LOAD_FRAMES) {
        ++operation->framesLoaded_;
        // With two load frames progress reads 0.45, then 0.9, and the third call is the earliest
        // that can activate.
        operation->progress_ = LOADED_PROGRESS * static_cast<float>(operation->framesLoaded_) / LOAD_FRAMES;
        return;
    }
    if (!operation->allowSceneActivation_) return;
    // Removed before activation, whose callbacks may queue further loads; the local pointer keeps
    // the operation alive meanwhile.
    loads_.erase(loads_.begin());
    Activate(*operation);
}

void SceneManager::UnloadActive() {
    if (!active_) return;
    // Keep the scene reachable while its objects' OnDestroy runs, then let it go.
    active_->DestroyAllObjects();
    active_.reset();
}

void SceneManager::Activate(AsyncOperation& operation) {
    UnloadActive();
    destroyObjects_.clear();
    destroyComponents_.clear();
    active_ = std::make_unique<Scene>(operation.sceneName_);
    builders_[operation.sceneName_](*active_);
    active_->Activate();
    // Set before either event, so listeners see a finished operation.
    operation.progress_ = 1.0f;
    operation.done_ = true;
    OnSceneLoaded().Invoke(active_.get());
    operation.onCompleted_.Invoke(operation);
}

void SceneManager::AddLive(Component* component) {
    // liveIndex_ is the component's slot in live_, negative when it has none, so adding twice
    // changes nothing.
    if (component->liveIndex_ >= 0) return;
    component->liveIndex_ = static_cast<int>(live_.size());
    live_.push_back(component);
}

void SceneManager::RemoveLive(Component* component) {
    if (component->liveIndex_ < 0) return;
    // The slot is blanked, not erased, because an update loop may be walking the list and later
    // indices would shift. With A, B and C in slots 0 to 2, removing B leaves C at 2 until
    // RunLateUpdates compacts the list and moves it to 1.
    live_[static_cast<std::size_t>(component->liveIndex_)] = nullptr;
    component->liveIndex_ = -1;
    liveDirty_ = true;
}

void SceneManager::AddPendingStart(Component* component) { pendingStarts_.emplace_back(component); }

void SceneManager::RunStarts() {
    // Starts may enable more components; those start in this pass too.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* component = pendingStarts_[i].Get();
        // A component that is not live is passed over but stays queued, so it can start in a later
        // pass.
        if (!component || component->started_ || !component->live_) continue;
        // Set before the call, so a second entry for the same component cannot start it again.
        component->started_ = true;
        component->Start();
    }
    std::erase_if(pendingStarts_, [](const WeakRef<Component>& ref) {
        Component* component = ref.Get();
        return !component || component->started_;
    });
}

void SceneManager::RunUpdates() {
    // The count is fixed up front: components added during this pass wait for the next one, while
    // removed ones leave a null behind.
    std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = live_[i];
        // A component that went live after RunStarts has not started yet and gets no update until
        // it has.
        if (component && component->started_) component->Update();
    }
}

void SceneManager::RunLateUpdates() {
    std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = live_[i];
        if (component && component->started_) component->LateUpdate();
    }
    if (liveDirty_) {
        std::erase(live_, nullptr);
        // Erasing the nulls shifts the survivors down, and RemoveLive relies on each index
        // matching its slot.
        for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = static_cast<int>(i);
        liveDirty_ = false;
    }
}

void SceneManager::QueueDestroy(GameObject* object) { destroyObjects_.emplace_back(object); }
void SceneManager::QueueDestroy(Component* component) { destroyComponents_.emplace_back(component); }

void SceneManager::ProcessDestroys() {
    // OnDestroy may destroy more: keep going until nothing is queued.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        // The queue is moved out first, so requests made by the callbacks land in an empty list
        // and are handled in the next round.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            if (Component* component = ref.Get()) component->gameObject()->DestroyComponentNow(component);
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects) {
            GameObject* object = ref.Get();
            if (!object) continue; // went with a destroyed parent
            Scene* scene = object->scene();
            // Callbacks run while the object and its children still exist; the memory goes
            // afterwards.
            object->RunDestroyCallbacks();
            scene->DeleteObject(object);
        }
    }
}

void SceneManager::SendApplicationFocus(bool hasFocus) {
    // Both loops walk copies, so a handler that re-parents an object does not disturb them.
    for (Scene* scene : LoadedScenes()) {
        for (GameObject* root : scene->RootObjects()) root->SendApplicationFocus(hasFocus);
    }
}

void SceneManager::SendApplicationQuit() {
    for (Scene* scene : LoadedScenes()) {
        for (GameObject* root : scene->RootObjects()) root->SendApplicationQuit();
    }
}

void SceneManager::UnloadAll() {
    loads_.clear();
    UnloadActive();
    if (persistent_) persistent_->DestroyAllObjects();
    persistent_->Activate();
    // Whatever the teardown callbacks queued refers to objects that are gone, so these lists are
    // just emptied.
    destroyObjects_.clear();
    destroyComponents_.clear();
    pendingStarts_.clear();
}

} // namespace engine
