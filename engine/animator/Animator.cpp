/*
 * Plays a controller's state machine and writes the sampled values onto an object tree. Each Step
 * first runs time through RunStep, which splits it at exit times and transition ends, then writes
 * the pose with ApplyValues, and last calls the cue receivers, which therefore see the finished
 * pose. Playback lives in current_, with next_ in use only while transition_ is 0 or more.
 * Parameter values sit in values_, index for index with the controller's parameters, so ResetState
 * rebuilds them when the controller changes. Unknown names and wrong types are reported through
 * WarnOnce and then ignored.
 */
#include "engine/animator/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/animator/AnimatorOverrideController.h"
#include "engine/animator/AnimatorProperties.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// State changes one step may make; more means transitions that loop without time
// passing (A -> B -> A on conditions that stay true).
constexpr int MAX_CHANGES_PER_STEP = 32;
// Sub-steps one step may take, a backstop against time that will not advance.
constexpr int MAX_ITERATIONS_PER_STEP = 256;
// Infinity compares greater than any finite step, so "no exit ahead" needs no special case where
// RunStep limits its advance.
constexpr double NEVER = std::numeric_limits<double>::infinity();

// The name getters return references, so the empty result has to be an object that outlives the
// call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

} // namespace

// 32-bit FNV-1a over the bytes of the name. Going through unsigned char gives the same hash
// whether or not plain char is signed, and the unsigned multiplication wraps by definition. The
// cast can yield a negative int, so a negative id is a valid hash and not an error mark.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// ---- controller and state ----------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Warnings already given belong to the old controller; the new one may report the same keys
    // again.
    warned_.clear();
    ResetState();
}

void Animator::ApplyOverride(const AnimatorOverrideController& overrides) {
    if (!controller_) {
        Log::Warning(Describe() + ": an override needs a controller to apply to");
        return;
    }
    // Goes through SetController, so applying an override also restarts the default state and puts
    // the parameters back to their defaults.
    SetController(controller_->WithOverrides(overrides));
}

// Drops any transition, restores the default parameters and enters the default state. It writes
// nothing to the object tree, which keeps its last pose until the next step.
void Animator::ResetState() {
    transition_ = -1;
    transitionElapsed_ = 0.0;
    next_ = {};
    values_.clear();
    if (!controller_) {
        current_ = {};
        return;
    }
    for (const AnimatorParameter& parameter : controller_->Parameters()) {
        // One entry per parameter in the controller's order: the index found by Parameter, and the
        // one stored in a condition, is used directly on values_.
        values_.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
    }
    Enter(current_, controller_->DefaultState(), 0.0f);
}

void Animator::Enter(Playback& playback, int state, float normalizedTime) {
    // Has to be set first, because StateOf on the next line looks the length up through it.
    playback.state = state;
    // A normalized time of 0.25 in a state 2 seconds long starts at 0.5; negative values start at
    // 0.
    playback.time = std::max(0.0f, normalizedTime) * static_cast<double>(StateOf(playback).Length());
    // Makes the first Advance include a cue lying exactly on the entry time, which the half-open
    // interval would otherwise leave out.
    playback.fresh = true;
}

// Needs a controller and a valid state index, neither of which is checked here. Callers test
// controller_ first and read next_ only during a transition.
const AnimatorState& Animator::StateOf(const Playback& playback) const {
    return controller_->States()[static_cast<std::size_t>(playback.state)];
}

// Jumps straight to a state, dropping a transition in progress without finishing it. An unknown
// name leaves playback as it was. The new pose appears with the next step, and a cue receiver may
// call this because the step's own playback is over by then.
void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!controller_) {
        WarnOnce("no controller", Format("{0} has no controller; cannot play '{1}'", Describe(), stateName));
        return;
    }
    int state = controller_->FindState(stateName);
    if (state < 0) {
        WarnOnce("state " + std::string(stateName), Format("{0}: no state '{1}'", Describe(), stateName));
        return;
    }
    transition_ = -1;
    transitionElapsed_ = 0.0;
    next_ = {};
    Enter(current_, state, std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
}

const std::string& Animator::CurrentStateName() const {
    return controller_ ? StateOf(current_).name : Empty();
}

bool Animator::IsInState(std::string_view stateName) const {
    return controller_ && StateOf(current_).name == stateName;
}

Animator::StateInfo Animator::CurrentStateInfo() const {
    StateInfo info;
    if (!controller_) return info;
    const AnimatorState& state = StateOf(current_);
    info.name = state.name;
    info.nameHash = state.hash;
    info.length = state.Length();
    // Not wrapped: 5 seconds into a state 2 seconds long gives 2.5, two full plays and a half.
    info.normalizedTime = static_cast<float>(current_.time / state.Length());
    info.speed = state.speed;
    info.loop = state.Loops();
    return info;
}

const std::string& Animator::NextStateName() const {
    return controller_ && transition_ >= 0 ? StateOf(next_).name : Empty();
}

// Negative, infinite and NaN speeds all become 0, which pauses time while steps still check
// transitions.
void Animator::SetSpeed(float speed) { speed_ = speed > 0.0f && std::isfinite(speed) ? speed : 0.0f; }

void Animator::SetCueReceiver(const std::string& function, CueReceiver receiver) {
    // An empty function unregisters the receiver.
    if (receiver) {
        receivers_[function] = std::move(receiver);
    } else {
        receivers_.erase(function);
    }
}

// ---- parameters ----------------------------------------------------------------------

int Animator::CheckType(int index, std::string_view shownName, AnimatorParameterType type) const {
    AnimatorParameterType actual = controller_->Parameters()[static_cast<std::size_t>(index)].type;
    // The index passes through on a match. On a mismatch the caller gets -1, which makes setters
    // do nothing and getters return false or 0.
    if (actual == type) return index;
    WarnOnce("type " + std::string(shownName), Format("{0}: parameter '{1}' is a {2}, not a {3}", Describe(), shownName,
                                                      TypeName(actual), TypeName(type)));
    return -1;
}

// Resolves a name to an index into values_, or -1 after a warning. The setters and getters all go
// through this or the overload by id, so the type is checked on each access.
int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    if (!controller_) {
        WarnOnce("no controller", Format("{0} has no controller; parameter '{1}' ignored", Describe(), name));
        return -1;
    }
    int index = controller_->FindParameter(name);
    if (index < 0) {
        WarnOnce("parameter " + std::string(name), Format("{0}: no parameter '{1}'", Describe(), name));
        return -1;
    }
    return CheckType(index, name, type);
}

int Animator::Parameter(int id, AnimatorParameterType type) const {
    std::string shown = Format("#{0}", id);
    if (!controller_) {
        WarnOnce("no controller", Format("{0} has no controller; parameter {1} ignored", Describe(), shown));
        return -1;
    }
    int index = controller_->FindParameterByHash(id);
    if (index < 0) {
        WarnOnce("parameter " + shown, Format("{0}: no parameter with hash {1}", Describe(), id));
        return -1;
    }
    // Once the parameter is found its real name is known, so a type warning shows that instead of
    // the hash.
    return CheckType(index, controller_->Parameters()[static_cast<std::size_t>(index)].name, type);
}

// Bools and triggers share the `b` field; the type check in Parameter is what keeps the two apart.
void Animator::SetFlag(int index, bool value) {
    if (index >= 0) values_[static_cast<std::size_t>(index)].b = value;
}

// A trigger stays set until ResetTrigger, a state reset or a transition that tests it. Setting it
// twice before then counts once.
void Animator::SetTrigger(std::string_view name) { SetFlag(Parameter(name, AnimatorParameterType::Trigger), true); }
void Animator::SetTrigger(int id) { SetFlag(Parameter(id, AnimatorParameterType::Trigger), true); }
void Animator::ResetTrigger(std::string_view name) { SetFlag(Parameter(name, AnimatorParameterType::Trigger), false); }
void Animator::ResetTrigger(int id) { SetFlag(Parameter(id, AnimatorParameterType::Trigger), false); }
void Animator::SetBool(std::string_view name, bool value) { SetFlag(Parameter(name, AnimatorParameterType::Bool), value); }
void Animator::SetBool(int id, bool value) { SetFlag(Parameter(id, AnimatorParameterType::Bool), value); }

bool Animator::GetBool(std::string_view name) const {
    int index = Parameter(name, AnimatorParameterType::Bool);
    return index >= 0 && values_[static_cast<std::size_t>(index)].b;
}
bool Animator::GetBool(int id) const {
    int index = Parameter(id, AnimatorParameterType::Bool);
    return index >= 0 && values_[static_cast<std::size_t>(index)].b;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int index = Parameter(name, AnimatorParameterType::Float); index >= 0) values_[static_cast<std::size_t>(index)].f = value;
}
void Animator::SetFloat(int id, float value) {
    if (int index = Parameter(id, AnimatorParameterType::Float); index >= 0) values_[static_cast<std::size_t>(index)].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    int index = Parameter(name, AnimatorParameterType::Float);
    return index >= 0 ? values_[static_cast<std::size_t>(index)].f : 0.0f;
}
float Animator::GetFloat(int id) const {
    int index = Parameter(id, AnimatorParameterType::Float);
    return index >= 0 ? values_[static_cast<std::size_t>(index)].f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int index = Parameter(name, AnimatorParameterType::Int); index >= 0) values_[static_cast<std::size_t>(index)].i = value;
}
void Animator::SetInteger(int id, int value) {
    if (int index = Parameter(id, AnimatorParameterType::Int); index >= 0) values_[static_cast<std::size_t>(index)].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    int index = Parameter(name, AnimatorParameterType::Int);
    return index >= 0 ? values_[static_cast<std::size_t>(index)].i : 0;
}
int Animator::GetInteger(int id) const {
    int index = Parameter(id, AnimatorParameterType::Int);
    return index >= 0 ? values_[static_cast<std::size_t>(index)].i : 0;
}

// ---- transitions ---------------------------------------------------------------------

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        auto index = static_cast<std::size_t>(condition.parameter);
        const ParameterValue& value = values_[index];
        bool isFloat = controller_->Parameters()[index].type == AnimatorParameterType::Float;
        float number = isFloat ? value.f : static_cast<float>(value.i);
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If: holds = value.b; break;
        case AnimatorConditionMode::IfNot: holds = !value.b; break;
        case AnimatorConditionMode::Greater: holds = number > condition.threshold; break;
        case AnimatorConditionMode::Less: holds = number < condition.threshold; break;
        // Compares whole numbers, with the threshold's fraction cut off: 2.7 matches an integer
        // value of 2.
        case AnimatorConditionMode::Equals: holds = value.i == static_cast<int>(condition.threshold); break;
        case AnimatorConditionMode::NotEqual: holds = value.i != static_cast<int>(condition.threshold); break;
        }
        if (!holds) return false;
    }
    return true;
}

// Answers two different questions. With `crossedOnly` false it asks what is due right now, before
// time moves; with it true, whether a repeating exit point lies in (from, to]. Each kind of
// transition answers in one mode only, so a looping state does not leave merely because its exit
// fraction was passed in some earlier loop.
bool Animator::ExitDue(const AnimatorTransition& transition, double from, double to, bool crossedOnly) const {
    if (!transition.hasExitTime) return !crossedOnly;
    const AnimatorState& state = StateOf(current_);
    double length = state.Length();
    double exitAt = transition.exitTime * length;
    bool repeats = state.Loops() && transition.exitTime < 1.0f;
    // An exit that does not repeat stays due once passed, so a condition that becomes true later
    // can still take it.
    if (!repeats) return !crossedOnly && current_.time >= exitAt;
    if (!crossedOnly) return false;
    // The exit fraction's first repetition after `from`.
    double at = exitAt + std::ceil((from - exitAt) / length) * length;
    if (at <= from) at += length;
    return at <= to;
}

// Returns the index of the first transition that may be taken, or -1. Any-state transitions are
// tried before the state's own, and within each list the order decides.
int Animator::DueTransition(double from, double to, bool crossedOnly) const {
    auto due = [&](int index) {
        const AnimatorTransition& transition = controller_->Transitions()[static_cast<std::size_t>(index)];
        // Without this, an any-state transition whose conditions stay true would restart its own
        // target state again and again.
        if (transition.from == AnimatorTransition::ANY_STATE && transition.to == current_.state &&
            !transition.canTransitionToSelf) {
            return false;
        }
        return ExitDue(transition, from, to, crossedOnly) && ConditionsHold(transition);
    };
    for (int index : controller_->AnyStateTransitions()) {
        if (due(index)) return index;
    }
    for (int index : StateOf(current_).transitions) {
        if (due(index)) return index;
    }
    return -1;
}

// Returns the playback seconds until the nearest exit point of the current state's own
// transitions, and stores that point's state time in `stateTimeAt`. Only transitions whose
// conditions already hold count, since the others could not be taken there. When it returns NEVER,
// `stateTimeAt` is left untouched.
double Animator::TimeToNextExit(double& stateTimeAt) const {
    const AnimatorState& state = StateOf(current_);
    // Time stands still in such a state, and the division at the end needs a speed above 0.
    if (state.speed <= 0.0f) return NEVER;
    double length = state.Length();
    double now = current_.time;
    double best = NEVER;
    for (int index : state.transitions) {
        const AnimatorTransition& transition = controller_->Transitions()[static_cast<std::size_t>(index)];
        if (!transition.hasExitTime || !ConditionsHold(transition)) continue;
        double exitAt = transition.exitTime * length;
        double at = exitAt;
        if (state.Loops() && transition.exitTime < 1.0f) {
            at = exitAt + std::ceil((now - exitAt) / length) * length;
            if (at <= now) at += length;
        } else if (now >= exitAt) {
            continue; // already due; taken before time advances
        }
        best = std::min(best, at);
    }
    if (best == NEVER) return NEVER;
    stateTimeAt = best;
    // Converts state time to playback seconds: from 1 to 3 at speed 2 takes 1 second.
    return (best - now) / state.speed;
}

// Uses up the triggers the transition tested, then either switches states at once or starts a
// blend during which both states play.
void Animator::BeginTransition(int index) {
    const AnimatorTransition& transition = controller_->Transitions()[static_cast<std::size_t>(index)];
    for (const AnimatorCondition& condition : transition.conditions) {
        auto parameter = static_cast<std::size_t>(condition.parameter);
        // A trigger left set could fire another transition in the next round of RunStep.
        if (controller_->Parameters()[parameter].type == AnimatorParameterType::Trigger) values_[parameter].b = false;
    }
    if (transition.duration <= 0.0f) {
        // Must run before Enter overwrites current_, or the pose of the state being left would be
        // lost.
        CollectSamples(current_, leaving_);
        transition_ = -1;
        next_ = {};
        Enter(current_, transition.to, transition.offset);
    } else {
        transition_ = index;
        transitionElapsed_ = 0.0;
        Enter(next_, transition.to, transition.offset);
    }
}

// ---- stepping ------------------------------------------------------------------------

void Animator::LateUpdate() { Step(updateMode_ == UpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void Animator::OnDisable() {
    // Otherwise the playback position, parameters and a running transition are all kept for the
    // next enable.
    if (!keepStateOnDisable_) ResetState();
}

void Animator::Step(float seconds) {
    if (stepping_) {
        Log::Error(Describe() + ": Step called from inside its own step (a cue receiver?); ignored");
        return;
    }
    if (!controller_) return;
    stepping_ = true;
    // A property setter or a receiver may replace the controller; keep this one alive
    // while its tracks and cues are in use.
    std::shared_ptr<const AnimatorController> keep = controller_;
    // A step made by hand on an inactive animator still delivers its cues; only going from active
    // to inactive during the step cuts them off.
    bool wasLive = IsActiveAndEnabled();
    // Negative, NaN and infinite times count as 0, and such a step still checks transitions and
    // writes values.
    double playTime = std::isfinite(seconds) && seconds > 0.0f ? static_cast<double>(seconds) * speed_ : 0.0;
    std::vector<ReachedCue> cues;
    leaving_.clear();
    RunStep(playTime, cues);
    ApplyValues();
    // Cues are gathered state by state, and a looping clip lists them in clip order, so they have
    // to be sorted into the order they were reached. The stable sort keeps ties as collected.
    std::stable_sort(cues.begin(), cues.end(), [](const ReachedCue& a, const ReachedCue& b) { return a.order < b.order; });
    for (const ReachedCue& reached : cues) {
        if (wasLive && !IsActiveAndEnabled()) break; // switched off by an earlier cue or a track
        auto receiver = receivers_.find(reached.cue.function);
        if (receiver == receivers_.end()) {
            WarnOnce("cue " + reached.cue.function,
                     Format("{0}: no receiver for cue '{1}'", Describe(), reached.cue.function));
            continue;
        }
        CueReceiver call = receiver->second; // the receiver may replace itself
        call(reached.cue);
    }
    stepping_ = false;
}

// Spends the step's time in pieces, each ending at the next exit point or at the end of the
// running transition, so the result does not skip changes when a frame is long. With 1.0 to play
// and 0.3 of a transition left, the first round plays 0.3 and the next continues with 0.7 in the
// new state.
void Animator::RunStep(double remaining, std::vector<ReachedCue>& cues) {
    double played = 0.0; // animator seconds of this step already played: orders the cues
    int changes = 0;
    auto change = [&] {
        if (++changes <= MAX_CHANGES_PER_STEP) return true;
        WarnOnce("loop", Format("{0}: more than {1} state changes in one step; transitions loop without time passing",
                                Describe(), MAX_CHANGES_PER_STEP));
        return false;
    };
    for (int iteration = 0; iteration < MAX_ITERATIONS_PER_STEP; ++iteration) {
        // No new transition is looked for while one is running, so it cannot be interrupted; a
        // trigger set meanwhile waits for its end.
        if (transition_ < 0) {
            if (int due = DueTransition(current_.time, current_.time, false); due >= 0) {
                if (!change()) return;
                BeginTransition(due);
                continue;
            }
        }
        // Tested after the due check, so an exit reached at the very end of the step is still
        // taken in this step.
        if (remaining <= 0.0) return;

        double advance = remaining;
        bool finishesTransition = false;
        double exitAt = 0.0;
        bool reachesExit = false;
        if (transition_ >= 0) {
            double left = controller_->Transitions()[static_cast<std::size_t>(transition_)].duration - transitionElapsed_;
            if (left <= advance) {
                advance = std::max(0.0, left);
                finishesTransition = true;
            }
        } else if (double untilExit = TimeToNextExit(exitAt); untilExit <= advance) {
            advance = untilExit;
            reachesExit = true;
        }

        // The crossing test below needs the interval just played, and Advance overwrites its
        // start.
        double from = current_.time;
        Advance(current_, advance, played, cues, reachesExit ? &exitAt : nullptr);
        if (transition_ >= 0) {
            Advance(next_, advance, played, cues, nullptr);
            transitionElapsed_ += advance;
        }
        played += advance;
        remaining -= advance;

        if (finishesTransition) {
            // The outgoing state's last pose has to be sampled before current_ is replaced.
            CollectSamples(current_, leaving_);
            // The incoming state keeps the time it built up during the blend; it is not entered a
            // second time.
            current_ = next_;
            next_ = {};
            transition_ = -1;
            transitionElapsed_ = 0.0;
        } else if (reachesExit) {
            // Catches repeating exits, which count only when crossed. An exit that does not repeat
            // is found by the due check at the top of the next round.
            if (int due = DueTransition(from, current_.time, true); due >= 0) {
                if (!change()) return;
                BeginTransition(due);
            }
        }
    }
}

void Animator::Advance(Playback& playback, double seconds, double playedBefore, std::vector<ReachedCue>& cues,
                       const double* snapTo) {
    const AnimatorState& state = StateOf(playback);
    double from = playback.time;
    // Taking the exit time itself avoids a rounded sum that falls just short of it, in which case
    // the exit would not count as reached.
    playback.time = snapTo ? *snapTo : from + seconds * state.speed;
    if (state.clip) {
        std::vector<AnimationClip::ReachedCue> reached;
        state.clip->CollectCues(from, playback.time, playback.fresh, reached);
        for (const auto& cue : reached) {
            // Turns the cue's state time into seconds of this step: from 1 at speed 2, a cue at 2
            // comes 0.5 after `playedBefore`. That puts cues of states with different speeds on
            // one scale.
            double offset = state.speed > 0.0f ? (cue.stateTime - from) / state.speed : 0.0;
            cues.push_back({playedBefore + offset, *cue.cue});
        }
    }
    playback.fresh = false;
}

// ---- writing values ------------------------------------------------------------------

void Animator::CollectSamples(const Playback& playback, std::vector<Sample>& out) const {
    const AnimatorState& state = StateOf(playback);
    if (!state.clip) return;
    float clipTime = state.clip->ClipTime(playback.time);
    for (const AnimationTrack& track : state.clip->tracks) {
        const AnimatorProperty* property = AnimatorProperties::Find(track.property);
        if (!property) {
            WarnOnce("property " + track.property,
                     Format("{0}: no animatable property '{1}' (clip '{2}')", Describe(), track.property, state.clip->name));
            continue;
        }
        // Write hands the setter as many numbers as the track has, so a count that differs from
        // the property's is dropped here.
        if (property->components != track.components) {
            WarnOnce("size " + track.path + "|" + track.property,
                     Format("{0}: property '{1}' takes {2} numbers, clip '{3}' gives {4}", Describe(), track.property,
                            property->components, state.clip->name, track.components));
            continue;
        }
        out.push_back({&track, property, track.Sample(clipTime, property->discrete)});
    }
}

void Animator::ApplyValues() {
    // States left during the step first write their values at the moment they were left
    // (an entry passed in one big step still lands on its last pose).
    std::vector<Sample> leaving = std::move(leaving_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    leaving_.clear();
    for (const Sample& sample : leaving) Write(sample);

    std::vector<Sample> samples;
    CollectSamples(current_, samples);
    if (transition_ >= 0) {
        std::vector<Sample> incoming;
        CollectSamples(next_, incoming);
        double duration = controller_->Transitions()[static_cast<std::size_t>(transition_)].duration;
        // With a duration of 0.4 and 0.1 elapsed the weight is 0.25, so a value going from 10 to
        // 20 is written as 12.5. The duration is above 0, because BeginTransition switches at once
        // otherwise.
        float weight = static_cast<float>(std::clamp(transitionElapsed_ / duration, 0.0, 1.0));
        for (Sample& to : incoming) {
            // Tracks pair up by object path and property. One that only the incoming state has is
            // written at full strength from the start, and one that only the outgoing state has
            // keeps its value until the blend ends.
            auto same = std::find_if(samples.begin(), samples.end(), [&](const Sample& s) {
                return s.track->path == to.track->path && s.track->property == to.track->property;
            });
            if (same == samples.end()) {
                samples.push_back(to);
            } else if (to.property->discrete) {
                // Discrete values cannot be mixed, so they switch over halfway.
                if (weight >= 0.5f) same->value = to.value;
            } else {
                for (int i = 0; i < to.track->components; ++i) {
                    same->value[i] += (to.value[i] - same->value[i]) * weight;
                }
            }
        }
    }
    for (const Sample& sample : samples) Write(sample);
}

// Finds the track's object and passes the value to the property's setter. A missing object or a
// setter that refuses costs this one value; the other samples are still written.
bool Animator::Write(const Sample& sample) {
    const AnimationTrack& track = *sample.track;
    GameObject* target = gameObject();
    if (!track.path.empty()) {
        Transform* found = transform()->Find(track.path);
        if (!found) {
            WarnOnce("path " + track.path, Format("{0}: no object '{1}' to animate", Describe(), track.path));
            return false;
        }
        // An empty path means the animator's own object, whose active flag is refused below
        // because switching it off would stop the animator that plays the clip.
        target = found->gameObject();
    } else if (sample.property->discrete && track.property == "GameObject.active") {
        WarnOnce("own active", Describe() + ": a clip may not switch the animator's own object on or off");
        return false;
    }
    if (!sample.property->set(*target, std::span<const float>(sample.value.data(), static_cast<std::size_t>(track.components)))) {
        WarnOnce("target " + track.path + "|" + track.property,
                 Format("{0}: object '{1}' cannot take '{2}'", Describe(), target->Name(), track.property));
        return false;
    }
    return true;
}

void Animator::WarnOnce(const std::string& key, const std::string& text) const {
    // The insert succeeds only for a new key, so each key logs once until SetController clears the
    // set. Calls sharing a key, such as "no controller", share that single warning.
    if (warned_.insert(key).second) Log::Warning(text);
}

std::string Animator::Describe() const {
    // Also works without a game object, so a warning can be built in any state.
    return gameObject() ? "Animator on '" + gameObject()->Name() + "'" : std::string("Animator");
}

} // namespace engine
