/*
 * Moves a texture offset along in a routine that runs between ScrollStart() and ScrollStop(). The
 * isStopped flag guards both, so a second start adds no second routine. Each turn publishes the
 * offset before waiting, and readers see that value until the next turn.
 */
#include "ui/backdrop/TextureScrollBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void TextureScrollBehaviour::Awake() { image = gameObject()->GetComponent<engine::Image>(); }

void TextureScrollBehaviour::OnDisable() {
    // The frame loop stops the routine with the component; the offset stays where it was.
    isStopped = true;
}

void TextureScrollBehaviour::ScrollStart() {
    if (!isStopped) return;
    routine = StartRoutine(ScrollRoutine());
    // Taken from the handle, so a routine that is not running leaves the behaviour stopped and
    // ready to start.
    isStopped = !routine.Running();
}

void TextureScrollBehaviour::ScrollStop() {
    if (isStopped) return;
    offset = {0.0f, 0.0f};
    // Reset here too, as no routine is left to publish the zero.
    appliedOffset = offset;
    StopRoutine(routine);
    isStopped = true;
}

engine::Routine TextureScrollBehaviour::ScrollRoutine() {
    offset = {0.0f, 0.0f};
    while (true) {
        appliedOffset = offset;
        if (stepSeconds <= 0.0f) {
            offset = offset + engine::Vector2 {scrollSpeedX, scrollSpeedY} * engine::Time::DeltaTime();
            co_await engine::NextFrame();
            continue;
        }
        const double from = engine::Time::TimeSinceStart();
        co_await engine::WaitForSeconds(stepSeconds);
        // The real time is used because a wait can overrun its step: at speed 0.05, a wait of 0.12
        // s moves the offset by 0.006.
        const auto elapsed = static_cast<float>(engine::Time::TimeSinceStart() - from);
        offset = offset + engine::Vector2 {scrollSpeedX, scrollSpeedY} * elapsed;
    }
}
