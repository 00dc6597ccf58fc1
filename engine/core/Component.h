#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {

class GameObject;
class Transform;
class RoutineRunner;

// One behaviour attached to one game object. The object owns its components.
//
// Lifecycle, in this order (docs/engine.md has the whole frame):
//   Awake()      once, when the component is added to an object that is active in the
//                hierarchy, or when the object first becomes active;
//   OnEnable()   after Awake, and whenever it becomes enabled and active in the hierarchy;
//   Start()      once, before the first Update of a frame in which it is enabled;
//   Update(), LateUpdate()  every frame while enabled and active;
//   OnDisable()  whenever it stops being enabled and active (also before OnDestroy);
//   OnDestroy()  once, when it or its object is destroyed (deferred to the end of the frame);
//   OnApplicationFocus(bool), OnApplicationQuit()  app notifications, to every component
//                of every loaded scene, enabled or not, whose object is active.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Routines: owned by this component, resumed by the frame loop, and stopped when it
    // is disabled or destroyed. Starting one on an inactive component logs an error and
    // returns an empty handle, as a routine there would never run.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class SceneManager;

    // Runs the calls owed after a change of enabled state or hierarchy activity.
    void RefreshActivity();
    void RunAwakeIfNeeded();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; // OnEnable has run without a matching OnDisable
    bool destroyPending_ = false;
    int liveIndex_ = -1; // slot in the scene manager's list of live components
    std::unique_ptr<RoutineRunner> routines_;
};

} // namespace engine
