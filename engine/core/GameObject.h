#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A named node of a scene's tree. It owns its components (the first is always its
// Transform) and, through the scene, its children. Create objects with
// Scene::CreateGameObject or GameObject::CreateChild; remove them with Destroy, which
// takes effect at the end of the frame so that an object may destroy itself.
class GameObject : public Object {
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    // A new child object under this one, in this object's scene.
    GameObject* CreateChild(std::string name);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Adds a component. Adding a Transform subtype (such as a rect transform) replaces
    // the object's transform, keeping its parent, children and local values.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        if constexpr (std::is_base_of_v<Transform, T>) {
            ReplaceTransform(std::move(component));
        } else {
            Attach(std::move(component));
        }
        return raw;
    }

    // The first component of type T (a class or an interface it implements), or null.
    // Answers are remembered per type until a component is added or goes: the UI asks
    // the same objects for the same types many times a frame, and each dynamic_cast
    // walks the class tree.
    template <typename T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const ComponentLookup& lookup : componentLookups_) {
            if (lookup.type == type) return static_cast<T*>(lookup.found);
        }
        T* found = nullptr;
        for (auto& component : components_) {
            if (component->destroyPending_) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                found = typed;
                break;
            }
        }
        componentLookups_.push_back({type, static_cast<void*>(found)});
        return found;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& component : components_) {
            if (component->destroyPending_) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        }
        return found;
    }

    // Depth-first, this object first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform_->Children()) {
            if (T* found = child->gameObject()->template GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }

    // This object first, then each ancestor.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->Parent()) {
            if (T* found = t->gameObject()->template GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Deferred destruction of an object (with its children) or of one component.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    bool DestroyPending() const { return destroyPending_; }

    // Moves the object (a root object) into the scene of objects kept across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    // App notifications, sent by the frame loop to this object and its children.
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationQuit();

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    friend class SceneManager;

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* own : GetComponents<T>()) found.push_back(own);
        for (Transform* child : transform_->Children()) {
            child->gameObject()->template CollectInChildren<T>(found, includeInactive);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> replacement);
    void RefreshHierarchyActivity();
    void MarkDestroyPending();
    // Runs OnDisable/OnDestroy of every component here and below, children first.
    void RunDestroyCallbacks();
    void DestroyComponentNow(Component* component);

    std::string name_;
    Scene* scene_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    struct ComponentLookup {
        const std::type_info* type;
        void* found;
    };
    // GetComponent's remembered answers; cleared whenever the component list changes.
    mutable std::vector<ComponentLookup> componentLookups_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
};

} // namespace engine
