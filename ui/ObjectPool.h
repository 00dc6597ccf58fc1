#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Hands out reusable copies of a template. Copies are built by the template (the code
// an editor's prefab would be: it builds the object under `parent`, preferably inactive
// so its fields are all set before it wakes) as children of the pool's object, get a
// Poolable, and are never destroyed by the pool. A copy is in use from Take until its
// object is deactivated (Poolable::Recycle does that one frame later); then it is free
// again. Take reuses the most recently freed copy first.
//
// The pool holds non-owning references; a copy destroyed by someone else (its scene
// unloaded) is forgotten.
class ObjectPool : public engine::Component {
public:
    using Template = std::function<engine::GameObject*(engine::Transform* parent)>;

    // Configured fields.
    Template templateObject;

    // A copy, activated, as its component of type T (null, logged, when the template
    // does not build one or its copy lacks a T).
    template <typename T>
    T* Take() {
        engine::GameObject* copy = TakeObject();
        if (!copy) return nullptr;
        T* component = copy->GetComponent<T>();
        if (!component) WarnMissingComponent(typeid(T).name());
        return component;
    }

    std::size_t InUseCount();
    std::size_t FreeCount();
    const std::vector<engine::WeakRef<engine::GameObject>>& InUse() const { return enablePool; }
    const std::vector<engine::WeakRef<engine::GameObject>>& Free() const { return disablePool; }

private:
    engine::GameObject* TakeObject();
    engine::GameObject* MakeCopy();
    void OnCopyRecycled(engine::GameObject* copy);
    void Prune();
    void WarnMissingComponent(const char* typeName) const;

    std::vector<engine::WeakRef<engine::GameObject>> enablePool;
    std::vector<engine::WeakRef<engine::GameObject>> disablePool;
    std::vector<engine::Connection> recycleConnections_;
};
