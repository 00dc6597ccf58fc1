#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// A loaded scene: it owns every object in it. Objects are built by the scene's
// builder function (what an editor would have authored); while the builder runs the
// scene is not yet activated, so components get Awake and OnEnable only after the
// whole scene exists and every configured field has been set.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsActivated() const { return activated_; }

    // A new root object (or a child of `parent`, which must be in this scene).
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    const std::vector<Transform*>& RootTransforms() const { return roots_; }
    std::vector<GameObject*> RootObjects() const;
    std::size_t ObjectCount() const { return objects_.size(); }
    // The root object with this name, or a path "Root/Child".
    GameObject* Find(std::string_view path) const;

    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Transform* root : roots_) {
            for (T* item : root->gameObject()->template GetComponentsInChildren<T>(includeInactive)) {
                found.push_back(item);
            }
        }
        return found;
    }

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;

    // Activates the scene: Awake and OnEnable for every active object, in tree order.
    void Activate();
    // Destroys every object now (OnDisable and OnDestroy run), used when unloading.
    void DestroyAllObjects();
    // Deletes an object and its children from this scene (callbacks already ran).
    void DeleteObject(GameObject* object);
    // Moves an object and its children (already re-parented) into another scene.
    void MoveObjectTo(GameObject* object, Scene* target);

    std::string name_;
    bool activated_ = false;
    // Trees moved to the kept scene while this scene was still being built: they wake
    // with this scene, after the whole of it exists.
    std::vector<GameObject*> keptWhileBuilding_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
};

} // namespace engine
