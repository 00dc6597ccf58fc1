/*
 * Passes control between nested coroutines and keeps the shared RoutineState in step. Its leaf is
 * the innermost coroutine, the one to resume. A nested co_await moves leaf down to the child, the
 * child's end moves it back to the parent, and a wait stores its condition and leaves the
 * coroutine suspended.
 */
#include "engine/routines/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineRunner.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& promise = h.promise();
    if (promise.continuation) {
        if (promise.state) promise.state->leaf = promise.continuation;
        // Returning the handle resumes the parent directly, without a deeper call stack.
        return promise.continuation;
    }
    if (promise.state) {
        promise.state->done = true;
        promise.state->leaf = {};
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine stopped on an exception: ") + e.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown exception");
    }
    // Unwind the whole routine, not just this nested part.
    if (state) state->done = true;
    // Without a continuation, FinalAwaiter treats this part as the outermost: it clears leaf and
    // the waiting parents are never resumed.
    continuation = {};
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    RoutineState* state = parent.promise().state;
    // Set before the child runs, so that its own waits and nested children reach the same state.
    child.promise().state = state;
    child.promise().continuation = parent;
    if (state) state->leaf = child;
    return child;
}

void RoutineWaitAwaiter::await_suspend(Routine::Handle handle) noexcept {
    RoutineState* state = handle.promise().state;
    if (!state) return;
    // Relative waits become absolute times here, when the wait begins.
    if (auto* scaled = std::get_if<WaitScaledUntil>(&wait)) {
        // Until now the field held a duration: 3 seconds begun at time 10.5 becomes 13.5.
        scaled->time += Time::TimeSinceStart();
    } else if (auto* real = std::get_if<WaitRealUntil>(&wait)) {
        real->time += Time::UnscaledTime();
    }
    state->wait = std::move(wait);
    state->waitFrame = Time::FrameCount();
    state->leaf = handle;
}

RoutineWaitAwaiter WaitForSeconds(float seconds) { return {WaitScaledUntil{seconds}}; }
RoutineWaitAwaiter WaitForSecondsRealtime(float seconds) { return {WaitRealUntil{seconds}}; }
RoutineWaitAwaiter NextFrame() { return {WaitNextFrame{}}; }
RoutineWaitAwaiter EndOfFrame() { return {WaitEndOfFrame{}}; }
// Holds the other routine's state weakly, so waiting doesn't keep it alive.
RoutineWaitAwaiter WaitFor(const RoutineHandle& other) { return {WaitRoutine{other.State()}}; }

bool RoutineHandle::Running() const {
    auto state = state_.lock();
    return state && !state->done;
}

} // namespace engine
