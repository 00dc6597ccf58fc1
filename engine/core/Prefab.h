#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

// A template object: what an editor would save as a reusable object tree, written as
// code that builds the tree under a given root. Instantiating builds a fresh copy; the
// copy's components wake (Awake, OnEnable) only after the whole tree exists, exactly as
// a scene's objects do, so builders may wire references between parts in any order.
//
// Prefabs are shared, immutable values (content models hold them by shared pointer);
// the registry names the game's prefabs so content files can refer to them.
class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab(std::string name, Builder build, bool startsActive = true);

    const std::string& Name() const { return name_; }

    // A copy named after the prefab, under `parent` (or a root of `scene` when null), at
    // the given world position and rotation. Null only when the builder is empty.
    GameObject* Instantiate(Scene& scene, Transform* parent = nullptr, Vector3 position = {},
                            Quaternion rotation = Quaternion::Identity()) const;
    GameObject* Instantiate(Transform& parent) const;

private:
    GameObject* Build(Scene& scene, Transform* parent, const std::function<void(Transform&)>& place) const;

    std::string name_;
    Builder build_;
    bool startsActive_;
};

using PrefabPtr = std::shared_ptr<const Prefab>;

// The game's prefabs by name. Register at start-up; lookups of unknown names give null.
class PrefabRegistry {
public:
    static PrefabPtr Register(std::string name, Prefab::Builder build, bool startsActive = true);
    static PrefabPtr Find(const std::string& name);
    static void Clear();
};

} // namespace engine
