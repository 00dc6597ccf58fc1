#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

// A banner played by an animator: hidden and still when created, Prepare() wakes the
// animator and shows the root object, Show() fires the animator's "Show" trigger.
// Both references are non-owning, into the behaviour's own tree.
class UIShowHideBehaviour : public engine::Component {
public:
    static constexpr const char* SHOW_TRIGGER = "Show";

    // Configured fields.
    engine::GameObject* uiRoot = nullptr;
    engine::Animator* animator = nullptr;

    void Prepare();
    void Show();

    void Awake() override;
};
