/*
 * Runs a figure's patrol as a routine that steps a two-state machine once per frame. PATROL picks
 * a new target every patrolFrequency seconds; HURT pauses that until hurtRecoveryDuration has
 * passed.
 */
#include "motel/set/MiniCharacterController.h"

#include "engine/animator/Animator.h"
#include "engine/core/Time.h"
#include "motel/set/MiniCharacterMovement.h"

using namespace engine;

void MiniCharacterController::StopMotion() {
    // A second hit while hurt is ignored, so it neither restarts the animation nor prolongs the
    // pause.
    if (state == State::HURT) return;
    state = State::HURT;
    if (movement) movement->StopMovement();
    if (animator) animator->SetTrigger(HURT_TRIGGER);
}

void MiniCharacterController::Start() { StartRoutine(Patrol()); }

void MiniCharacterController::OnDestroy() { isDestroyed = true; }

Routine MiniCharacterController::Patrol() {
    co_await WaitForSeconds(startDelay);
    // The first move comes at once.
    patrolTimer = patrolFrequency;
    hurtTimer = 0.0f;
    while (!isDestroyed) {
        Step(Time::DeltaTime());
        co_await NextFrame();
    }
}

void MiniCharacterController::Step(float deltaTime) {
    if (state == State::PATROL) {
        if (patrolTimer >= patrolFrequency) {
            Move();
            patrolTimer = 0.0f;
        }
        patrolTimer += deltaTime;
        return;
    }
    if (hurtTimer >= hurtRecoveryDuration) {
        state = State::PATROL;
        // Cleared so that the next hurt doesn't start with the time already spent.
        hurtTimer = 0.0f;
        // The next move comes one second after the recovery.
        patrolTimer = patrolFrequency - 1.0f;
    }
    hurtTimer += deltaTime;
}

// Distance picks the gait: far targets are run to, near ones walked to.
void MiniCharacterController::Move() {
    if (!movement) return;
    const Vector3 target = movement->GetRandomBoundaryPosition();
    if (movement->IsPositionFar(target))
        movement->RunTo(target);
    else
        movement->WalkTo(target);
}
