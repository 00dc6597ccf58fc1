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

GameObject* Prefab::Instantiate(Scene& scene, Transform* parent, Vector3 position, Quaternion rotation) const {
    if (!build_) return nullptr;
    GameObject* root = scene.CreateGameObject(name_, parent);
    // Built asleep, woken whole: nothing wakes before its siblings exist.
    root->SetActive(false);
    root->transform()->SetPosition(position);
    root->transform()->SetRotation(rotation);
    build_(*root);
    root->SetActive(startsActive_);
    return root;
}

GameObject* Prefab::Instantiate(Transform& parent) const {
    GameObject* copy = Instantiate(*parent.gameObject()->scene(), &parent);
    if (copy) {
        copy->transform()->SetLocalPosition({});
        copy->transform()->SetLocalRotation(Quaternion::Identity());
    }
    return copy;
}

PrefabPtr PrefabRegistry::Register(std::string name, Prefab::Builder build, bool startsActive) {
    auto prefab = std::make_shared<const Prefab>(name, std::move(build), startsActive);
    Registry()[std::move(name)] = prefab;
    return prefab;
}

PrefabPtr PrefabRegistry::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

void PrefabRegistry::Clear() { Registry().clear(); }

} // namespace engine
