#include "ui/Poolable.h"

#include "engine/core/GameObject.h"

void Poolable::Recycle() { StartRoutine(DeactivateNextFrame()); }

engine::Routine Poolable::DeactivateNextFrame() {
    co_await engine::NextFrame();
    gameObject()->SetActive(false);
}

void Poolable::OnDisable() {
    // Only a deactivated copy is free again; one being destroyed is not.
    if (gameObject()->DestroyPending() || gameObject()->ActiveInHierarchy()) return;
    OnRecycle.Invoke();
}
