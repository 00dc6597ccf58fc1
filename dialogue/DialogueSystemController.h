#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace dialogue {

class DialogueSystem;

// The dialogue runtime's object in a scene: steps the runtime's sequencer once per frame
// (scaled game time) and stops the running conversation when the object is disabled.
// The runtime itself (DialogueManager::Instance() unless another is given) outlives it.
class DialogueSystemController : public engine::Component {
public:
    DialogueSystemController();
    explicit DialogueSystemController(DialogueSystem& system);

    // Null once the system is gone.
    DialogueSystem* System() const { return systemLife_.expired() ? nullptr : system_; }

    void Update() override;
    void OnDisable() override;

private:
    DialogueSystem* system_;
    std::weak_ptr<void> systemLife_;
};

} // namespace dialogue
