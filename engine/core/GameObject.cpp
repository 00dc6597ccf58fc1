/*
 * Manages one scene node: its components, its activity and its destruction. Activity flows down
 * the tree through RefreshHierarchyActivity, which combines an object's own flag with its parent's
 * state and has the components run the callbacks they owe. Destroy marks and queues; the callbacks
 * and the removal come later, in RunDestroyCallbacks and DestroyComponentNow. Changes to the
 * component list also empty the lookup cache, or GetComponent would hand out stale answers.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

// The transform is installed without Attach, so no callback runs here and the object starts out
// inactive in the hierarchy.
GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components go in reverse order of addition; the transform (first) goes last.
    while (!components_.empty()) {
        // A component's destructor can call GetComponent and refill the cache, so it is emptied
        // before each removal.
        componentLookups_.clear();
        components_.pop_back();
    }
    componentLookups_.clear();
}

GameObject* GameObject::CreateChild(std::string name) { return scene_->CreateGameObject(std::move(name), transform_); }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshHierarchyActivity();
}

// Stops where the result is unchanged, which prunes whole subtrees: a child switched off itself
// stays off when its parent wakes, and nothing below it is visited. The parent's flag is read, not
// recomputed, so it must be current first.
void GameObject::RefreshHierarchyActivity() {
    Transform* parent = transform_->Parent();
    bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : scene_->IsActivated();
    bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Components may add components or children while being woken: walk by index.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->RefreshActivity();
        // The nested call has already walked the object with the newer state; carrying on would
        // repeat the walk with the old one.
        if (activeInHierarchy_ != now) return; // a callback changed activity again
    }
    // A copy, since callbacks below may add or move children.
    std::vector<Transform*> children = transform_->Children();
    for (Transform* child : children) child->gameObject()->RefreshHierarchyActivity();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    // Cleared before the refresh because Awake may look components up, and a remembered null for
    // this type would hide the new one.
    componentLookups_.clear();
    transform_->MarkLayoutChanged();
    raw->RefreshActivity();
}

// Swaps the transform while the object keeps its place in the tree. Links from children, siblings
// and the object move to the replacement before the old transform is freed, or they would dangle.
// The old one gets no OnDisable or OnDestroy call here.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* old = transform_;
    replacement->gameObject_ = this;
    replacement->localPosition_ = old->localPosition_;
    replacement->localRotation_ = old->localRotation_;
    replacement->localScale_ = old->localScale_;
    replacement->parent_ = old->parent_;
    replacement->children_ = old->children_;
    for (Transform* child : replacement->children_) child->parent_ = replacement.get();
    auto& siblings = old->SiblingList();
    std::replace(siblings.begin(), siblings.end(), old, replacement.get());
    transform_ = replacement.get();
    // The old transform leaves every per-frame list before it is freed.
    if (old->live_) {
        old->live_ = false;
        if (SceneManager* manager = SceneManager::Instance()) manager->RemoveLive(old);
    }
    // Weak references to the old transform go null; they do not follow the replacement.
    old->ExpireLife();
    components_.front() = std::move(replacement);
    componentLookups_.clear();
    transform_->MarkDirty();
    transform_->MarkLayoutChanged();
    transform_->RefreshActivity();
}

void GameObject::Destroy(GameObject* object) {
    // Marking covers the whole subtree, so destroying a descendant afterwards returns here and is
    // not queued a second time.
    if (!object || object->destroyPending_) return;
    object->MarkDestroyPending();
    if (SceneManager* manager = SceneManager::Instance()) manager->QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    if (component == component->gameObject()->transform()) {
        Log::Error("A transform cannot be destroyed on its own; destroy its game object instead");
        return;
    }
    component->destroyPending_ = true;
    // GetComponent skips pending components, so from here on it no longer finds this one, though
    // the object still owns it.
    component->gameObject()->componentLookups_.clear();
    component->gameObject()->transform()->MarkLayoutChanged();
    if (SceneManager* manager = SceneManager::Instance()) manager->QueueDestroy(component);
}

void GameObject::MarkDestroyPending() {
    destroyPending_ = true;
    for (Transform* child : transform_->Children()) child->gameObject()->MarkDestroyPending();
}

// For an active parent P with an active child C, the order is P disabled, C disabled, C destroyed,
// P destroyed.
void GameObject::RunDestroyCallbacks() {
    // Disable top-down as a deactivation would, then destroy children first.
    bool wasActive = activeInHierarchy_;
    activeInHierarchy_ = false;
    if (wasActive) {
        for (auto& component : components_) component->RefreshActivity();
    }
    std::vector<Transform*> children = transform_->Children();
    for (Transform* child : children) child->gameObject()->RunDestroyCallbacks();
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
        Component* component = it->get();
        if (component->awoken_ && !component->IsDestroyed()) component->OnDestroy();
        component->ExpireLife();
    }
    ExpireLife();
}

void GameObject::DestroyComponentNow(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& owned) { return owned.get() == component; });
    if (it == components_.end()) return;
    if (component->live_) {
        component->live_ = false;
        component->StopAllRoutines();
        if (SceneManager* manager = SceneManager::Instance()) manager->RemoveLive(component);
        component->OnDisable();
    }
    if (component->awoken_) component->OnDestroy();
    component->ExpireLife();
    // OnDestroy may have added components: find it again before erasing.
    it = std::find_if(components_.begin(), components_.end(),
                      [component](const auto& owned) { return owned.get() == component; });
    components_.erase(it);
    componentLookups_.clear();
    transform_->MarkLayoutChanged();
}

// Passing a child moves its entire tree, with a warning; a root already in the persistent scene is
// left alone.
void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    SceneManager* manager = SceneManager::Instance();
    if (!manager) return;
    Transform* root = object->transform()->Root();
    if (root != object->transform()) {
        Log::Warning("Objects are kept across scene loads only as a whole tree; keeping the root of " +
                     object->Name());
    }
    Scene* persistent = manager->PersistentScene();
    Scene* from = root->gameObject()->scene();
    if (from == persistent) return;
    from->MoveObjectTo(root->gameObject(), persistent);
    if (!from->IsActivated()) from->keptWhileBuilding_.push_back(root->gameObject());
}

void GameObject::SendApplicationFocus(bool hasFocus) {
    if (!activeInHierarchy_) return;
    // By index, because a handler that adds a component may reallocate the list. Disabled
    // components are notified too, as awoken_ is the sole test.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->awoken_) components_[i]->OnApplicationFocus(hasFocus);
    }
    std::vector<Transform*> children = transform_->Children();
    for (Transform* child : children) child->gameObject()->SendApplicationFocus(hasFocus);
}

void GameObject::SendApplicationQuit() {
    if (!activeInHierarchy_) return;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->awoken_) components_[i]->OnApplicationQuit();
    }
    std::vector<Transform*> children = transform_->Children();
    for (Transform* child : children) child->gameObject()->SendApplicationQuit();
}

} // namespace engine
