/*
 * Turns a walk or run request into one tween of the figure's local position. WalkTo and RunTo
 * differ only in the velocity they hand to MoveTo, which drops the tween in progress, turns the
 * figure, sets the animator's speed and starts the new tween. The tween pointer is the shared
 * state: completion, StopMovement and OnDestroy each clear it, and IsMoving reads it.
 */
#include "motel/set/MiniCharacterMovement.h"

#include "engine/animator/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/TransformTweens.h"

using namespace engine;

namespace {

float PlanarDistance(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

} // namespace

void MiniCharacterMovement::WalkTo(Vector3 position) { MoveTo(position, walkVelocity); }

void MiniCharacterMovement::RunTo(Vector3 position) { MoveTo(position, runVelocity); }

bool MiniCharacterMovement::IsPositionFar(Vector3 position) const {
    return PlanarDistance(transform()->LocalPosition(), position) >= FAR_DISTANCE;
}

Vector3 MiniCharacterMovement::GetRandomBoundaryPosition() const {
    const float x = Random::Range(positionBoundaryX.x, positionBoundaryX.y);
    const float y = Random::Range(positionBoundaryY.x, positionBoundaryY.y);
    return {x, y, 0.0f};
}

void MiniCharacterMovement::StopMovement() {
    if (movement) movement->Kill();
    movement.reset();
    SetSpeed(0.0f);
}

bool MiniCharacterMovement::IsMoving() const { return movement && movement->IsActive() && !movement->IsComplete(); }

void MiniCharacterMovement::OnDestroy() {
    if (movement) movement->Kill();
    movement.reset();
}

void MiniCharacterMovement::MoveTo(Vector3 position, float velocity) {
    if (movement) movement->Kill();
    movement.reset();
    FaceTowards(position.x);
    const float distance = PlanarDistance(transform()->LocalPosition(), position);
    // The time follows from the distance, so the velocity is an average over the eased move: 2.4
    // units at 1.2 take 2 seconds. A velocity of zero or less gives a duration of 0 instead of a
    // division by zero.
    const float duration = velocity > 0.0f ? distance / velocity : 0.0f;
    SetSpeed(velocity);
    movement = Tweens::LocalMove(*transform(), position, duration);
    // The callback holds this, so a tween must not outlive the component; OnDestroy kills it.
    movement->SetEase(Ease::InOutSine).OnComplete([this] {
        movement.reset();
        SetSpeed(0.0f);
    });
}

// The figures are drawn facing left: a target to the right takes a half turn about the
// vertical axis, one to the left none, and one straight above or below keeps the facing.
void MiniCharacterMovement::FaceTowards(float targetX) {
    const float x = transform()->LocalPosition().x;
    if (targetX > x)
        transform()->SetLocalRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    else if (targetX < x)
        transform()->SetLocalRotation(Quaternion::Identity());
}

void MiniCharacterMovement::SetSpeed(float speed) {
    if (animator) animator->SetFloat(SPEED_PARAMETER, speed);
}
