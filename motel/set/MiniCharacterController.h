#pragma once

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
}
class MiniCharacterMovement;

// A walking figure's mind: after its start delay it picks a new place in its roaming
// area every `patrolFrequency` seconds, running to far ones and walking to near ones.
// Stopped (a tap on it), it stands still, plays its hurt reaction, and after
// `hurtRecoveryDuration` goes back to patrolling, its next move one second later.
class MiniCharacterController : public engine::Component {
public:
    enum class State { PATROL = 0, HURT = 1 };
    static constexpr const char* HURT_TRIGGER = "Hurt";

    // Settings.
    engine::Animator* animator = nullptr;
    MiniCharacterMovement* movement = nullptr;
    float startDelay = 1.0f;
    float patrolFrequency = 8.0f;
    float hurtRecoveryDuration = 1.5f;

    State CurrentState() const { return state; }

    // Unless already hurt: hurt, standing still, with the animator's "Hurt".
    void StopMotion();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Patrol();
    void Step(float deltaTime);
    void Move();

    State state = State::PATROL;
    bool isDestroyed = false;
    float patrolTimer = 0.0f;
    float hurtTimer = 0.0f;
};
