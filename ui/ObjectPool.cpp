/*
 * Moves each copy between two lists, enablePool while it is in use and disablePool while it is
 * free. TakeObject reuses a free copy or has MakeCopy build one, and the copy's OnRecycle brings
 * it back through OnCopyRecycled. Taking and counting prune first, so destroyed copies are neither
 * handed out nor counted.
 */
#include "ui/ObjectPool.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "ui/Poolable.h"

using namespace engine;

namespace {

void Remove(std::vector<WeakRef<GameObject>>& list, const GameObject* object) {
    std::erase_if(list, [object](const WeakRef<GameObject>& entry) { return entry.Get() == object; });
}

} // namespace

void ObjectPool::Prune() {
    auto dead = [](const WeakRef<GameObject>& entry) { return entry.Get() == nullptr; };
    std::erase_if(enablePool, dead);
    std::erase_if(disablePool, dead);
    std::erase_if(recycleConnections_, [](const Connection& c) { return !c.Connected(); });
}

std::size_t ObjectPool::InUseCount() {
    Prune();
    return enablePool.size();
}

std::size_t ObjectPool::FreeCount() {
    Prune();
    return disablePool.size();
}

GameObject* ObjectPool::TakeObject() {
    Prune();
    if (disablePool.empty()) return MakeCopy();
    // Cannot be null: Prune has just dropped the dead entries.
    GameObject* copy = disablePool.back().Get();
    copy->SetActive(true);
    Remove(disablePool, copy);
    enablePool.emplace_back(copy);
    return copy;
}

GameObject* ObjectPool::MakeCopy() {
    if (!templateObject) {
        Log::Error(Format("ObjectPool on {0} has no template", gameObject()->Name()));
        return nullptr;
    }
    GameObject* copy = templateObject(transform());
    if (!copy) {
        Log::Error(Format("ObjectPool on {0}: the template built nothing", gameObject()->Name()));
        return nullptr;
    }
    auto* poolable = copy->GetComponent<Poolable>();
    if (!poolable) poolable = copy->AddComponent<Poolable>();
    // Subscribed once, when the copy is built, and kept through every reuse; subscribing on each
    // take would stack up handlers.
    recycleConnections_.push_back(poolable->OnRecycle.Subscribe([this, copy] { OnCopyRecycled(copy); }));
    enablePool.emplace_back(copy);
    // Comes last, so a copy that is deactivated while it wakes is already subscribed and listed.
    copy->SetActive(true);
    return copy;
}

// Clearing both lists first keeps a copy from being listed as free twice if it is deactivated
// again without having been taken.
void ObjectPool::OnCopyRecycled(GameObject* copy) {
    Remove(enablePool, copy);
    Remove(disablePool, copy);
    disablePool.emplace_back(copy);
}

void ObjectPool::WarnMissingComponent(const char* typeName) const {
    Log::Warning(Format("ObjectPool on {0}: the template's copy has no {1}", gameObject()->Name(), typeName));
}
