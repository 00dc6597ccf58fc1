/*
 * Keeps a scene's objects in two lists that must agree: objects_ owns them, and roots_ points at
 * the transforms without a parent, in sibling order. Creating, deleting and moving objects update
 * both lists along with the parent links. Activation and teardown walk copies of the root list,
 * because the callbacks they set off can change the real one.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() { DestroyAllObjects(); }

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(std::move(name), this);
    GameObject* raw = object.get();
    objects_.push_back(std::move(object));
    // The object already belongs to this scene, so a foreign parent is dropped and the object
    // becomes a root.
    if (parent && parent->gameObject()->scene() != this) {
        Log::Error("A child must be created in its parent's scene: " + raw->Name());
        parent = nullptr;
    }
    Transform* transform = raw->transform();
    transform->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(transform);
    transform->MarkLayoutChanged();
    raw->RefreshHierarchyActivity();
    return raw;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (Transform* root : roots_) roots.push_back(root->gameObject());
    return roots;
}

// Names may repeat: a root that matches but lacks the rest of the path is passed over for the next
// one. For "A/B/C" the head is "A", and "B/C" goes to Transform::Find.
GameObject* Scene::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* root : roots_) {
        if (root->gameObject()->Name() != head) continue;
        if (slash == std::string_view::npos) return root->gameObject();
        if (Transform* found = root->Find(path.substr(slash + 1))) return found->gameObject();
    }
    return nullptr;
}

void Scene::Activate() {
    if (activated_) return;
    // Set before the callbacks, so a nested call returns at once.
    activated_ = true;
    std::vector<Transform*> roots = roots_;
    for (Transform* root : roots) root->gameObject()->RefreshHierarchyActivity();
    std::vector<GameObject*> kept = std::move(keptWhileBuilding_);
    keptWhileBuilding_.clear();
    for (GameObject* object : kept) object->RefreshHierarchyActivity();
}

void Scene::DestroyAllObjects() {
    std::vector<Transform*> roots = roots_;
    for (Transform* root : roots) {
        // An earlier root's callbacks may have destroyed this one, whose own callbacks must not
        // run again.
        if (!root->gameObject()->IsDestroyed()) root->gameObject()->RunDestroyCallbacks();
    }
    activated_ = false;
    roots_.clear();
    objects_.clear(); // the callbacks above already ran; only memory is left

}

void Scene::DeleteObject(GameObject* object) {
    // Copied, because each recursive call erases its object from the real child list.
    std::vector<Transform*> children = object->transform()->Children();
    for (Transform* child : children) DeleteObject(child->gameObject());
    Transform* transform = object->transform();
    if (Transform* parent = transform->Parent()) {
        parent->MarkLayoutChanged();
        std::erase(parent->children_, transform);
    } else {
        std::erase(roots_, transform);
    }
    std::erase_if(objects_, [object](const auto& owned) { return owned.get() == object; });
}

// Children go first. Parent links stay as they are: what changes is the owner, the scene pointer
// and, for an object without a parent, the root list.
void Scene::MoveObjectTo(GameObject* object, Scene* target) {
    std::vector<Transform*> children = object->transform()->Children();
    for (Transform* child : children) MoveObjectTo(child->gameObject(), target);
    auto it = std::find_if(objects_.begin(), objects_.end(), [object](const auto& owned) { return owned.get() == object; });
    if (it == objects_.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
    if (!object->transform()->Parent()) {
        std::erase(roots_, object->transform());
        target->roots_.push_back(object->transform());
    }
    object->scene_ = target;
    target->objects_.push_back(std::move(owned));
}

} // namespace engine
