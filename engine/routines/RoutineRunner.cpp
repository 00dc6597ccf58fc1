/*
 * Runs coroutines for their runners: Start takes one up to its first wait, and ResumeAll later
 * passes over the registered runners and resumes the routines whose wait is over. IsReady judges a
 * wait for the current phase, while NextWake reads the same waits to tell how long a loop may
 * sleep. Resumed code may start or stop routines and change the registry, so a pass works on
 * snapshots, nulled slots and done flags.
 */
#include "engine/routines/RoutineRunner.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"

namespace engine {
namespace {

// Every live runner, so the frame loop can resume them. Slots of runners that go
// away mid-phase are nulled and compacted after the phase.
struct RunnerRegistry {
    std::vector<RoutineRunner*> runners;
    // A depth, not a flag, so a pass started inside another one does not end the protection early.
    int iterating = 0;
    bool dirty = false;
};
RunnerRegistry& Registry() {
    static RunnerRegistry registry;
    return registry;
}

// Slack for sums of float frame times that land a hair short of the target.
constexpr double TIME_SLACK = 1e-5;

} // namespace

RoutineState::~RoutineState() {
    if (root) root.destroy();
}

RoutineRunner::RoutineRunner() { Registry().runners.push_back(this); }

RoutineRunner::~RoutineRunner() {
    StopAll();
    auto& registry = Registry();
    auto it = std::find(registry.runners.begin(), registry.runners.end(), this);
    if (it != registry.runners.end()) {
        // Erasing during a pass would shift the later runners: with index 1 of A, B, C in
        // progress, losing A would move C to 1 and the pass would skip it.
        if (registry.iterating > 0) {
            *it = nullptr;
            registry.dirty = true;
        } else {
            registry.runners.erase(it);
        }
    }
}

RoutineHandle RoutineRunner::Start(Routine routine) {
    if (!routine.Valid()) return {};
    auto state = std::make_shared<RoutineState>();
    state->root = routine.Release();
    state->root.promise().state = state.get();
    state->leaf = state->root;
    state->wait = WaitNone{};
    routines_.push_back(state);
    RoutineHandle handle(state);

    // A routine runs at once up to its first wait.
    std::shared_ptr<RoutineState> keep = state;
    keep->leaf.resume();
    // The flag is set when the routine was stopped during its own resume; root.done() is true when
    // it ran to its end.
    if (keep->done || keep->root.done()) {
        keep->done = true;
        std::erase(routines_, keep);
    }
    return handle;
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    auto state = handle.State().lock();
    if (!state) return;
    // Snapshots and routines waiting on this one may still reach the state, so the flag tells them
    // it is over.
    state->done = true;
    std::erase(routines_, state);
}

void RoutineRunner::StopAll() {
    for (auto& state : routines_) state->done = true;
    routines_.clear();
}

std::size_t RoutineRunner::RunningCount() const { return routines_.size(); }

bool RoutineRunner::IsReady(RoutineState& state, Phase phase) {
    bool laterFrame = Time::FrameCount() > state.waitFrame;
    if (phase == Phase::EndOfFrame) {
        // No later frame is asked for, so a wait begun in this frame's Update phase ends in the
        // same frame.
        return std::holds_alternative<WaitEndOfFrame>(state.wait);
    }
    return std::visit(
        [&](auto& wait) -> bool {
            using W = std::decay_t<decltype(wait)>;
            if constexpr (std::is_same_v<W, WaitEndOfFrame>) {
                return false;
            } else if constexpr (std::is_same_v<W, WaitScaledUntil>) {
                // With a target of 1.0, a sum of 0.999995 passes, as the slack lifts it to
                // 1.000005.
                return laterFrame && Time::TimeSinceStart() + TIME_SLACK >= wait.time;
            } else if constexpr (std::is_same_v<W, WaitRealUntil>) {
                return laterFrame && Time::UnscaledTime() + TIME_SLACK >= wait.time;
            } else if constexpr (std::is_same_v<W, WaitCondition>) {
                return laterFrame && (!wait.ready || wait.ready());
            } else if constexpr (std::is_same_v<W, WaitRoutine>) {
                auto other = wait.other.lock();
                // A routine whose state is gone counts as finished, so its waiter is not stuck.
                return laterFrame && (!other || other->done);
            } else {
                return laterFrame;
            }
        },
        state.wait);
}

void RoutineRunner::Resume(Phase phase) {
    // Routines started during this pass wait for the next one.
    std::vector<std::shared_ptr<RoutineState>> snapshot = routines_;
    for (auto& state : snapshot) {
        if (state->done || !state->leaf) continue;
        if (!IsReady(*state, phase)) continue;
        // Reset before the resume, so that it can't wipe the next wait the routine sets while it
        // runs.
        state->wait = WaitNone{};
        state->leaf.resume();
        if (state->done || state->root.done()) {
            state->done = true;
            std::erase(routines_, state);
        }
    }
}

RoutineRunner::Wake RoutineRunner::NextWake() {
    Wake wake{false, std::numeric_limits<double>::infinity()};
    const float scale = Time::TimeScale();
    for (RoutineRunner* runner : Registry().runners) {
        if (!runner) continue;
        for (const auto& state : runner->routines_) {
            if (state->done) continue;
            std::visit(
                [&](const auto& wait) {
                    using W = std::decay_t<decltype(wait)>;
                    if constexpr (std::is_same_v<W, WaitScaledUntil>) {
                        // Converted to real time: 3 seconds left at scale 0.5 take 6. At scale 0
                        // the wait can't end, so it names no time.
                        if (scale > 0.0f) wake.seconds = std::min(wake.seconds, (wait.time - Time::TimeSinceStart()) / scale);
                    } else if constexpr (std::is_same_v<W, WaitRealUntil>) {
                        wake.seconds = std::min(wake.seconds, wait.time - Time::UnscaledTime());
                    } else if constexpr (std::is_same_v<W, WaitNextFrame> || std::is_same_v<W, WaitEndOfFrame> ||
                                         std::is_same_v<W, WaitNone>) {
                        wake.nextFrame = true;
                    }
                },
                state->wait);
        }
    }
    wake.seconds = std::max(wake.seconds, 0.0);
    return wake;
}

void RoutineRunner::ResumeAll(Phase phase) {
    auto& registry = Registry();
    ++registry.iterating;
    // Runners added during the pass lie beyond this count and wait for the next pass.
    std::size_t count = registry.runners.size();
    for (std::size_t i = 0; i < count && i < registry.runners.size(); ++i) {
        if (RoutineRunner* runner = registry.runners[i]) runner->Resume(phase);
    }
    // Only the outermost pass compacts, since an inner one would move slots under the outer index.
    if (--registry.iterating == 0 && registry.dirty) {
        std::erase(registry.runners, nullptr);
        registry.dirty = false;
    }
}

} // namespace engine
