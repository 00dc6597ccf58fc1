#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tweens/ValueTween.h"

namespace engine {
class Animator;
}

// How a walking figure gets about: one straight move at a time to a target in its
// roaming area, eased in and out, facing the way it goes. The animator's "Speed" is the
// move's velocity while it runs and 0 otherwise (the walk cycle plays from it). Positions
// are local to the figures' parent; the roaming area is a min-max pair per axis.
class MiniCharacterMovement : public engine::Component {
public:
    static constexpr const char* SPEED_PARAMETER = "Speed";
    // A target this far away or farther is run to, a nearer one walked to.
    static constexpr float FAR_DISTANCE = 5.0f;

    // Settings.
    engine::Animator* animator = nullptr;
    float walkVelocity = 1.2f;
    float runVelocity = 3.2f;
    engine::Vector2 positionBoundaryX{-6.0f, 6.0f};
    engine::Vector2 positionBoundaryY{-3.6f, -1.3f};

    void WalkTo(engine::Vector3 position);
    void RunTo(engine::Vector3 position);
    bool IsPositionFar(engine::Vector3 position) const;
    // A point drawn uniformly in the roaming area (z 0).
    engine::Vector3 GetRandomBoundaryPosition() const;
    void StopMovement();
    bool IsMoving() const;

    void OnDestroy() override;

private:
    void MoveTo(engine::Vector3 position, float velocity);
    void FaceTowards(float targetX);
    void SetSpeed(float speed);

    engine::ValueTweenPtr<engine::Vector3> movement;
};
