#pragma once

#include <memory>

namespace engine {
class AnimatorController;
class Transform;
} // namespace engine
class MiniCharacterController;
class MiniCharacterModel;

// Builds a walking figure from its model under a parent: the root (at the point between
// its feet) carries the animator, the movement, the mind, the visual and the tap target;
// its child "Rig" (which the animator bobs and hops) holds the eight parts, each placed
// at its joint, and its child "Shadow" lies on the ground under them. The timing and speeds here are the figures' authored values.
class MiniCharacterPrefab {
public:
    static constexpr const char* RIG_NAME = "Rig";
    static constexpr float WALK_VELOCITY = 1.2f;
    static constexpr float RUN_VELOCITY = 3.2f;
    static constexpr float HURT_RECOVERY_DURATION = 1.6f;

    static MiniCharacterController* Instantiate(const MiniCharacterModel& model, engine::Transform& parent,
                                                std::shared_ptr<const engine::AnimatorController> animatorController);
};
