#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

struct RoutineState;

// A waiting routine: a C++20 coroutine that suspends on the waits below and is
// resumed by the frame loop. Write one as a function returning Routine and start it
// with Component::StartRoutine; it then runs at once up to its first wait.
//
//   Routine Blink() {
//       while (true) {
//           co_await WaitForSeconds(3.0f);   // game time: stops when the time scale is 0
//           ShowClosedEyes();
//           co_await NextFrame();
//       }
//   }
//
// A Routine value owns its coroutine: destroying it before it is started, or
// destroying the started routine's state, kills it. `co_await OtherRoutine()` runs
// another routine inline and continues when it ends.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // `co_await child` inside another routine: runs the child now, continues after it.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() & { return {handle_}; }
    NestedAwaiter operator co_await() && { return {handle_}; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// What a suspended routine waits for.
struct WaitNone {};
struct WaitScaledUntil { double time; };
struct WaitRealUntil { double time; };
struct WaitNextFrame {};
struct WaitEndOfFrame {};
struct WaitCondition { std::function<bool()> ready; };
struct WaitRoutine { std::weak_ptr<RoutineState> other; };
using RoutineWait =
    std::variant<WaitNone, WaitScaledUntil, WaitRealUntil, WaitNextFrame, WaitEndOfFrame, WaitCondition, WaitRoutine>;

// The awaitable behind every wait: records the wait on the routine and suspends.
struct RoutineWaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) noexcept;
    void await_resume() const noexcept {}
};

class RoutineHandle;

// Waits `seconds` of scaled game time (never ends while the time scale is 0).
RoutineWaitAwaiter WaitForSeconds(float seconds);
// Waits `seconds` of unscaled time, whatever the time scale.
RoutineWaitAwaiter WaitForSecondsRealtime(float seconds);
// Resumes in the next frame, after the components' Update.
RoutineWaitAwaiter NextFrame();
// Resumes after this frame has been drawn.
RoutineWaitAwaiter EndOfFrame();

// A condition that is safe to hand to WaitUntil/WaitWhile inside a co_await: a named
// one (an lvalue), or a temporary with nothing to destroy (a lambda that captures only
// `this`, pointers, numbers or references). g++ 12 destroys a lambda temporary of a
// co_await expression twice, from a stale copy, so a temporary that captures a
// WeakRef, shared_ptr, string or function by value would corrupt what it holds
// (a weak count underflows and frees a life token still in use). Name such a lambda
// first:
//
//   auto ended = [watched] { return !watched || watched->IsInState("End"); };
//   co_await WaitUntil(ended);
template <typename Condition>
concept WaitableCondition =
    std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<std::remove_cvref_t<Condition>>;

// Resumes in the first frame (from the next on) in which `ready` returns true.
template <WaitableCondition Ready>
RoutineWaitAwaiter WaitUntil(Ready&& ready) {
    return {WaitCondition{std::function<bool()>(std::forward<Ready>(ready))}};
}
// Resumes in the first frame (from the next on) in which `busy` returns false.
template <WaitableCondition Busy>
RoutineWaitAwaiter WaitWhile(Busy&& busy) {
    return {WaitCondition{[busy = std::function<bool()>(std::forward<Busy>(busy))] { return !busy(); }}};
}
// Resumes once another started routine has ended or been stopped.
RoutineWaitAwaiter WaitFor(const RoutineHandle& other);

// Refers to a started routine; copyable, does not own it. Running() turns false when
// the routine ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool Running() const;
    const std::weak_ptr<RoutineState>& State() const { return state_; }

private:
    std::weak_ptr<RoutineState> state_;
};

} // namespace engine
