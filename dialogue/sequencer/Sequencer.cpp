/*
 * Starts, updates and ends the commands of played sequences. Play sorts a sequence's calls by
 * start time into a run and starts those already due; Update then updates the running commands,
 * advances the run's clock and starts what has become due. A run is done when nothing is pending
 * or running, or when it is stopped. Commands may call back into the sequencer, so the entry
 * points that change runs are bracketed by Enter and Leave, and finished objects wait in the
 * retired lists until the outermost Leave destroys them.
 */
#include "dialogue/sequencer/Sequencer.h"

#include <algorithm>
#include <exception>

#include "dialogue/lua/LuaValue.h"
#include "dialogue/sequencer/DialogueDebug.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace dialogue {
namespace {

// Start times are compared with this slack so that steps such as 10 x 0.1 s reach 1 s.
constexpr double TIME_EPSILON = 1e-5;
constexpr std::string_view END_TAG = "{{end}}";

std::string OriginSuffix(const SequenceContext& context) {
    return context.origin.empty() ? std::string() : " (" + context.origin + ")";
}

} // namespace

Sequencer::Sequencer(const SequencerCommandRegistry& registry) : registry_(&registry) {}

Sequencer::~Sequencer() {
    // Nothing runs on destruction: required commands might touch a scene that is gone.
    runs_.clear();
    retiredRuns_.clear();
    retiredCommands_.clear();
}

SequenceHandle Sequencer::Play(std::string_view sequence, const SequenceContext& context) {
    ParsedSequence parsed = SequenceParser::Parse(sequence);
    // Syntax errors only warn; the commands that could be read still play.
    for (const SequenceSyntaxError& error : parsed.errors) {
        DialogueDebug::Warning(engine::Format("Parlance: Sequencer: cannot read \"{0}\": {1}{2}", error.text,
                                              error.message, OriginSuffix(context)));
    }
    return Play(parsed, context);
}

SequenceHandle Sequencer::Play(const ParsedSequence& sequence, const SequenceContext& context) {
    Enter();
    auto run = std::make_unique<Run>();
    run->handle = nextHandle_++;
    run->context = context;
    run->pending.reserve(sequence.commands.size());
    for (const SequenceCommandCall& call : sequence.commands) {
        double at = call.startsAtEnd ? context.endSeconds : call.startSeconds;
        run->pending.push_back({std::max(0.0, at), call});
    }
    std::stable_sort(run->pending.begin(), run->pending.end(),
                     [](const Pending& a, const Pending& b) { return a.at < b.at; });
    // runs_ may grow while commands start, but each Run has its own allocation, so this pointer
    // holds.
    Run* started = run.get();
    // Copied now because Leave may destroy the run: a sequence whose commands all finish in Start
    // is over before Play returns.
    SequenceHandle handle = run->handle;
    runs_.push_back(std::move(run));
    StartDue(*started);
    SweepFinished(*started);
    FinishIfDone(*started);
    Leave();
    return handle;
}

void Sequencer::Stop(SequenceHandle handle) {
    Enter();
    if (Run* run = Find(handle)) StopRun(*run);
    Leave();
}

void Sequencer::StopAll() {
    Enter();
    // Counted first, so a sequence that a command plays while being stopped is left running.
    std::size_t count = runs_.size();
    for (std::size_t i = 0; i < count && i < runs_.size(); ++i) StopRun(*runs_[i]);
    Leave();
}

void Sequencer::Update(float deltaSeconds) {
    Enter();
    // Sequences played during this step begin their clock with the next step.
    std::size_t count = runs_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Run& run = *runs_[i];
        if (run.done || run.stopping) continue;
        // Before StartDue, so a command started in this step is not also updated in it.
        UpdateRunning(run, deltaSeconds);
        // An Update may have stopped its own sequence.
        if (run.stopping) continue;
        run.elapsed += deltaSeconds;
        StartDue(run);
        SweepFinished(run);
        FinishIfDone(run);
    }
    Leave();
}

bool Sequencer::IsPlaying(SequenceHandle handle) const {
    const Run* run = Find(handle);
    // A done run can stay in runs_ until the outermost Leave, so finding it is not enough.
    return run != nullptr && !run->done;
}

std::size_t Sequencer::PlayingCount() const {
    return static_cast<std::size_t>(
        std::count_if(runs_.begin(), runs_.end(), [](const std::unique_ptr<Run>& run) { return !run->done; }));
}

double Sequencer::ElapsedSeconds(SequenceHandle handle) const {
    const Run* run = Find(handle);
    return run != nullptr && !run->done ? run->elapsed : -1.0;
}

void Sequencer::RequestContinue(SequenceHandle from) {
    if (const Run* run = Find(from); run != nullptr && run->stopping) return;
    onContinue_.Invoke(from);
}

Sequencer::Run* Sequencer::Find(SequenceHandle handle) const {
    if (handle == 0) return nullptr;
    for (const auto& run : runs_) {
        if (run->handle == handle) return run.get();
    }
    return nullptr;
}

void Sequencer::StartDue(Run& run) {
    while (!run.stopping && run.nextPending < run.pending.size() &&
           run.pending[run.nextPending].at <= run.elapsed + TIME_EPSILON) {
        const SequenceCommandCall& call = run.pending[run.nextPending].call;
        // Advanced before the command starts: its Start may stop this sequence, and StopRun would
        // otherwise run the same required command again.
        ++run.nextPending;
        StartCommand(run, call);
    }
}

void Sequencer::StartCommand(Run& run, const SequenceCommandCall& call) {
    std::unique_ptr<SequencerCommand> command = registry_->Create(call.word);
    if (!command) {
        // A known word for which Create gives no command is skipped without a warning.
        if (!registry_->IsKnownWord(call.word)) {
            DialogueDebug::Warning(engine::Format("Parlance: Sequencer: unknown command word '{0}' in \"{1}\"{2}",
                                                  call.word, call.text, OriginSuffix(run.context)));
        }
        return;
    }
    command->word_ = call.word;
    command->parameters_ = call.parameters;
    // A parameter may name the line's end time too, as in Delay({{end}}).
    for (std::string& parameter : command->parameters_) {
        for (std::size_t at = parameter.find(END_TAG); at != std::string::npos; at = parameter.find(END_TAG, at)) {
            std::string seconds = LuaValue::NumberText(run.context.endSeconds);
            parameter.replace(at, END_TAG.size(), seconds);
            // Continues the search after the inserted number, so replaced text is not scanned
            // again.
            at += seconds.size();
        }
    }
    command->speaker_ = run.context.speaker;
    command->listener_ = run.context.listener;
    command->speakerLife_ = run.context.speakerLife;
    command->listenerLife_ = run.context.listenerLife;
    command->speakerTracked_ = run.context.speakerTracked;
    command->listenerTracked_ = run.context.listenerTracked;
    command->sequencer_ = this;
    command->sequence_ = run.handle;
    SequencerCommand* started = command.get();
    // Stored before Start, so that a Start that stops its own sequence finds the command in
    // `running`; it is then moved to the retired list, and `started` stays valid.
    run.running.push_back(std::move(command));
    try {
        started->Start();
    } catch (const std::exception& exception) {
        engine::Log::Error(engine::Format("Parlance: Sequencer: {0} failed: {1}", call.text, exception.what()));
        // A command that failed to start must not keep the sequence playing.
        started->Finish();
    }
}

void Sequencer::UpdateRunning(Run& run, float deltaSeconds) {
    std::size_t count = run.running.size();
    // The bounds and `stopping` are checked again each round because an Update can stop this run,
    // which empties `running`.
    for (std::size_t i = 0; i < count && i < run.running.size() && !run.stopping; ++i) {
        SequencerCommand* command = run.running[i].get();
        if (command->IsFinished()) continue;
        try {
            command->Update(deltaSeconds);
        } catch (const std::exception& exception) {
            engine::Log::Error(engine::Format("Parlance: Sequencer: {0} failed: {1}", command->Word(), exception.what()));
            command->Finish();
        }
    }
}

void Sequencer::StopRun(Run& run) {
    if (run.stopping || run.done) return;
    // Set before anything runs: nested stops return at once, StartDue starts no more, and
    // RequestContinue ignores this run.
    run.stopping = true;
    while (run.nextPending < run.pending.size()) {
        const SequenceCommandCall& call = run.pending[run.nextPending].call;
        ++run.nextPending;
        // With A at 1, required B at 5 and C at 6, a stop at 2 starts B now and drops C.
        if (call.required) StartCommand(run, call);
    }
    for (std::size_t i = 0; i < run.running.size(); ++i) {
        SequencerCommand* command = run.running[i].get();
        if (command->IsFinished() || command->stopped_) continue;
        command->stopped_ = true;
        try {
            command->OnStopped();
        } catch (const std::exception& exception) {
            engine::Log::Error(engine::Format("Parlance: Sequencer: {0} failed: {1}", command->Word(), exception.what()));
        }
    }
    // Moved rather than destroyed, since the stop may come from inside one of these commands.
    for (auto& command : run.running) retiredCommands_.push_back(std::move(command));
    run.running.clear();
    run.done = true;
}

void Sequencer::SweepFinished(Run& run) {
    auto finished = std::stable_partition(run.running.begin(), run.running.end(),
                                          [](const std::unique_ptr<SequencerCommand>& c) { return !c->IsFinished(); });
    for (auto it = finished; it != run.running.end(); ++it) retiredCommands_.push_back(std::move(*it));
    run.running.erase(finished, run.running.end());
}

void Sequencer::FinishIfDone(Run& run) {
    if (!run.stopping && run.nextPending >= run.pending.size() && run.running.empty()) run.done = true;
}

void Sequencer::Leave() {
    if (--depth_ > 0) return;
    // Idle again: nothing of ours is on the call stack, so retired objects can go.
    ++depth_;
    // The depth is held at 1 during the cleanup, so a destructor that calls back into the
    // sequencer cannot start a second one.
    for (auto& run : runs_) {
        if (run->done) retiredRuns_.push_back(std::move(run));
    }
    std::erase_if(runs_, [](const std::unique_ptr<Run>& run) { return run == nullptr; });
    // Taken into locals first: objects retired by those destructors go to the member lists, not
    // into a vector being cleared.
    std::vector<std::unique_ptr<SequencerCommand>> commands = std::move(retiredCommands_);
    std::vector<std::unique_ptr<Run>> runs = std::move(retiredRuns_);
    retiredCommands_.clear();
    retiredRuns_.clear();
    commands.clear();
    runs.clear();
    --depth_;
}

} // namespace dialogue
