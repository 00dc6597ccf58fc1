/*
 * Builds object trees from stored builder functions and keeps named prefabs in one process-wide
 * map. Both Instantiate forms go through Build and differ in the placement function they pass.
 */
#include "engine/core/Prefab.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

std::map<std::string, PrefabPtr, std::less<>>& Registry() {
    static std::map<std::string, PrefabPtr, std::less<>> prefabs;
    return prefabs;
}

} // namespace

Prefab::Prefab(std::string name, Builder build, bool startsActive)
    : name_(std::move(name)), build_(std::move(build)), startsActive_(startsActive) {}

GameObject* Prefab::Build(Scene& scene, Transform* parent, const std::function<void(Transform&)>& place) const {
    if (!build_) return nullptr;
    GameObject* root = scene.CreateGameObject(name_, parent);
    // Built asleep, placed, then woken whole: nothing wakes before its siblings exist,
    // and Awake may move the copy from where it was placed.
    root->SetActive(false);
    place(*root->transform());
    build_(*root);
    // With startsActive_ false the copy is returned still asleep, and its components wait for a
    // later SetActive(true).
    root->SetActive(startsActive_);
    return root;
}

// Position and rotation are in world space; the root already has its parent when they are applied.
GameObject* Prefab::Instantiate(Scene& scene, Transform* parent, Vector3 position, Quaternion rotation) const {
    return Build(scene, parent, [&](Transform& transform) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
    });
}

// Places the copy at its parent's origin with no rotation of its own; the local scale is left as
// created.
GameObject* Prefab::Instantiate(Transform& parent) const {
    return Build(*parent.gameObject()->scene(), &parent, [](Transform& transform) {
        transform.SetLocalPosition({});
        transform.SetLocalRotation(Quaternion::Identity());
    });
}

PrefabPtr PrefabRegistry::Register(std::string name, Prefab::Builder build, bool startsActive) {
    auto prefab = std::make_shared<const Prefab>(name, std::move(build), startsActive);
    // Registering a name again replaces the entry; holders of the earlier pointer keep the old
    // prefab.
    Registry()[std::move(name)] = prefab;
    return prefab;
}

PrefabPtr PrefabRegistry::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

void PrefabRegistry::Clear() { Registry().clear(); }

} // namespace engine
