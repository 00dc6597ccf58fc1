#pragma once

#include <memory>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

// One started routine: the root coroutine, the one to resume next (the innermost
// nested routine) and what it waits for.
struct RoutineState {
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    RoutineWait wait;
    long waitFrame = 0; // frame in which the current wait began
    bool done = false;

    ~RoutineState();
};

// The routines of one component. Every live runner is known to the frame loop,
// which resumes them in two phases per frame (after Update, and at the end of the frame).
class RoutineRunner {
public:
    RoutineRunner();
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    RoutineHandle Start(Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll();
    std::size_t RunningCount() const;

    enum class Phase { Update, EndOfFrame };
    // Resumes the routines of every live runner whose wait is over.
    static void ResumeAll(Phase phase);

    // When the routines next need a frame: `nextFrame` while one waits for the next
    // frame or the end of one; else `seconds` of real time from now until the earliest
    // timed wait ends (infinity for none). Conditions and waits on other routines name
    // no time: a loop that sleeps polls them at its own idle rate.
    struct Wake {
        bool nextFrame = false;
        double seconds = 0.0;
    };
    static Wake NextWake();

private:
    void Resume(Phase phase);
    static bool IsReady(RoutineState& state, Phase phase);

    std::vector<std::shared_ptr<RoutineState>> routines_;
};

} // namespace engine
