#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/sequencer/SequenceParser.h"
#include "dialogue/sequencer/SequencerCommand.h"
#include "dialogue/sequencer/SequencerCommandRegistry.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

namespace dialogue {

// Identifies one played sequence; 0 is no sequence.
using SequenceHandle = unsigned long long;

// What the commands of one sequence see.
struct SequenceContext {
    // The objects bound to the line's speaker and listener (may be null). When a life
    // token is given, a command sees null once the object is destroyed.
    engine::GameObject* speaker = nullptr;
    engine::GameObject* listener = nullptr;
    std::weak_ptr<void> speakerLife;
    std::weak_ptr<void> listenerLife;
    bool speakerTracked = false;
    bool listenerTracked = false;
    // The time "@{{end}}" stands for, in seconds after the sequence begins.
    float endSeconds = 0.0f;
    // Where the sequence comes from, for warnings ("conversation 3, entry 5").
    std::string origin;
};

// Runs sequence texts. Each Play starts a sequence with its own clock at 0: commands due
// at 0 start at once, inside Play, in the order written; the others start in the Update
// that reaches their time (commands due at the same time start in the order written).
// The sequencer advances only through Update(deltaSeconds), which the frame loop drives
// (a tests steps it by exact amounts); a command started in an Update gets its first
// Update call in the next one. A sequence ends when every command has started and
// finished.
//
// "{{end}}" inside a parameter is replaced by the end time in seconds ("Delay({{end}})").
//
// Stopping a sequence (its line ended) runs its `required` commands that have not
// started yet at once, then tells every command still running that it was stopped
// (OnStopped). An unknown word logs a warning when its time comes and is skipped.
//
// Commands may play and stop sequences, and continue the conversation, from inside their
// own Start and Update: command objects are destroyed only after the sequencer has
// returned to its caller.
class Sequencer {
public:
    explicit Sequencer(const SequencerCommandRegistry& registry = SequencerCommandRegistry::Global());
    ~Sequencer();
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;

    SequenceHandle Play(std::string_view sequence, const SequenceContext& context = {});
    SequenceHandle Play(const ParsedSequence& sequence, const SequenceContext& context = {});
    void Stop(SequenceHandle handle);
    void StopAll();
    void Update(float deltaSeconds);

    bool IsPlaying(SequenceHandle handle) const;
    std::size_t PlayingCount() const;
    // Seconds since the sequence began, or -1 when it is not playing.
    double ElapsedSeconds(SequenceHandle handle) const;

    // Raised when a Continue() runs, with the sequence it belongs to.
    engine::Event<SequenceHandle>& OnContinue() { return onContinue_; }
    // Called by Continue(); ignored for a sequence that is being stopped.
    void RequestContinue(SequenceHandle from);

    const SequencerCommandRegistry& Registry() const { return *registry_; }

private:
    struct Pending {
        double at = 0.0;
        SequenceCommandCall call;
    };
    struct Run {
        SequenceHandle handle = 0;
        SequenceContext context;
        double elapsed = 0.0;
        std::vector<Pending> pending; // by start time, then text order
        std::size_t nextPending = 0;
        std::vector<std::unique_ptr<SequencerCommand>> running;
        bool stopping = false;
        bool done = false;
    };

    Run* Find(SequenceHandle handle) const;
    void StartDue(Run& run);
    void StartCommand(Run& run, const SequenceCommandCall& call);
    void UpdateRunning(Run& run, float deltaSeconds);
    void StopRun(Run& run);
    void SweepFinished(Run& run);
    void FinishIfDone(Run& run);
    void Enter() { ++depth_; }
    void Leave();

    const SequencerCommandRegistry* registry_;
    std::vector<std::unique_ptr<Run>> runs_;
    // Objects that went away while the sequencer was busy; destroyed when it is idle.
    std::vector<std::unique_ptr<SequencerCommand>> retiredCommands_;
    std::vector<std::unique_ptr<Run>> retiredRuns_;
    int depth_ = 0;
    SequenceHandle nextHandle_ = 1;
    engine::Event<SequenceHandle> onContinue_;
};

} // namespace dialogue
