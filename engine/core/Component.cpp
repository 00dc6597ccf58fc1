/*
 * Drives a component's lifecycle from one place: RefreshActivity compares whether the component
 * should be live with `live_` and, on a change, updates the scene manager's lists and calls the
 * matching hook. Awake comes before the first OnEnable, and routines run only between going live
 * and ceasing to be.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/routines/RoutineRunner.h"

namespace engine {

Component::Component() = default;
// Destroying the routine runner needs its complete type, which is included here.
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshActivity();
}

bool Component::IsActiveAndEnabled() const { return live_; }

void Component::RunAwakeIfNeeded() {
    if (awoken_) return;
    // Set before the call, so a refresh triggered inside Awake does not run it again.
    awoken_ = true;
    Awake();
}

void Component::RefreshActivity() {
    if (!gameObject_) return;
    bool objectActive = gameObject_->ActiveInHierarchy();
    // Depends on the object alone, so a disabled component on an active object still awakes.
    if (objectActive) RunAwakeIfNeeded();
    // Awake may have deactivated the object or disabled this component.
    bool shouldLive = gameObject_->ActiveInHierarchy() && enabled_ && !destroyPending_;
    // Also ends the outer call when Awake caused a nested refresh that already applied the change.
    if (shouldLive == live_) return;
    live_ = shouldLive;
    // Layouts count only live components (and, through their transforms, active objects).
    gameObject_->transform()->MarkLayoutChanged();
    SceneManager* manager = SceneManager::Instance();
    if (shouldLive) {
        if (manager) manager->AddLive(this);
        OnEnable();
        // OnEnable may have switched the component off again, so `live_` is checked anew.
        if (!started_ && live_ && manager) manager->AddPendingStart(this);
    } else {
        // `live_` is already false here, so OnDisable cannot start new routines after this stop.
        StopAllRoutines();
        if (manager) manager->RemoveLive(this);
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!live_) {
        Log::Error("A routine cannot start on a component whose object is inactive or that is disabled (" +
                   (gameObject_ ? gameObject_->Name() : std::string("?")) + ")");
        return {};
    }
    if (!routines_) routines_ = std::make_unique<RoutineRunner>();
    return routines_->Start(std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (routines_) routines_->Stop(handle);
}

void Component::StopAllRoutines() {
    if (routines_) routines_->StopAll();
}

} // namespace engine
