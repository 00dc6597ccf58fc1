#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator/AnimationCue.h"
#include "engine/animator/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

struct AnimatorOverrideController;
struct AnimatorProperty;

// Plays an AnimatorController on its object's tree: one state at a time (two while a
// transition blends them), moved by parameters (triggers, bools, floats, ints) that
// game code sets, by exit times and by Play. Each frame it advances the state by the
// frame time (scaled or unscaled), takes every transition that became due on the
// way, writes the clip's values to the objects the tracks name (a state left during
// the step first writes its values at the moment it was left) and then calls the
// receivers of the cues passed (in time order, each at most once per frame and loop).
// docs/animator.md has the data format and the rules.
//
// The controller is shared, read-only data; the animator keeps its own state and
// parameter values. It steps in LateUpdate, after the frame's updates, routines and
// tweens have set their parameters. Disabling the animator stops it; unless
// KeepStateOnDisable is set, it also drops its state (back to the default state at
// time 0, parameters back to their defaults). Values already written stay as they are.
//
// Bad calls never crash: an unknown state, parameter or a parameter of another type
// is logged once per name and ignored, as are tracks whose object or property is
// missing.
class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    // The base state's position, for wait steps and checks.
    struct StateInfo {
        std::string name;
        int nameHash = 0;
        // Plays of the state so far: 0.5 halfway through the first, 2.25 a quarter into
        // the third loop (a state that does not loop goes on counting past 1).
        float normalizedTime = 0.0f;
        float length = 0.0f; // seconds of one play
        float speed = 1.0f;
        bool loop = false;
    };

    using CueReceiver = std::function<void(const AnimationCue&)>;

    // The hash that names parameters and states as numbers (32-bit FNV-1a of the name).
    static int StringToHash(std::string_view name);

    // Starts playing `controller` (null: nothing) from its default state, with its
    // parameters at their defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    // Replaces the controller with a copy playing the override's clips (see
    // AnimatorController::WithOverrides); starts over like SetController.
    void ApplyOverride(const AnimatorOverrideController& overrides);

    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;

    // Jumps to the state at once (a running transition is dropped), at the normalised
    // time given; its values are written by the next step.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);

    // The current state's name, or "" without a controller. While a transition runs
    // the current state is still its source; it becomes the destination when the
    // transition completes.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view stateName) const;
    StateInfo CurrentStateInfo() const;
    bool IsInTransition() const { return transition_ >= 0; }
    // The destination of the running transition, or "".
    const std::string& NextStateName() const;

    // Multiplies the time the animator advances by; negative values count as 0.
    float Speed() const { return speed_; }
    void SetSpeed(float speed);
    UpdateMode GetUpdateMode() const { return updateMode_; }
    void SetUpdateMode(UpdateMode mode) { updateMode_ = mode; }
    bool KeepStateOnDisable() const { return keepStateOnDisable_; }
    void SetKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // The receiver of the cues whose function is `function`; an empty receiver removes
    // it. A cue without a receiver is logged once per function name.
    void SetCueReceiver(const std::string& function, CueReceiver receiver);

    // Advances by `seconds` (times Speed) as a frame would: LateUpdate calls it with
    // the frame's time; tests and skip-ahead code may call it directly. Not from a cue.
    void Step(float seconds);

    // Steps after the frame's updates, routines and tweens, so every parameter set in
    // the frame counts in that frame.
    void LateUpdate() override;
    void OnDisable() override;

private:
    // One state being played: which, how far (seconds of state time), and whether it
    // was just entered (its cues at exactly `time` are still owed).
    struct Playback {
        int state = -1;
        double time = 0.0;
        bool fresh = true;
    };
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct ReachedCue {
        double order = 0.0; // when in the step it was reached
        AnimationCue cue;
    };
    struct Sample {
        const AnimationTrack* track = nullptr;
        const AnimatorProperty* property = nullptr;
        std::array<float, 4> value {};
    };

    void ResetState();
    void Enter(Playback& playback, int state, float normalizedTime);
    const AnimatorState& StateOf(const Playback& playback) const;

    // Parameter index for a set/get, or -1 (logged once) when unknown or of another type.
    int Parameter(std::string_view name, AnimatorParameterType type) const;
    int Parameter(int id, AnimatorParameterType type) const;
    int CheckType(int index, std::string_view shownName, AnimatorParameterType type) const;
    void SetFlag(int index, bool value);

    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool ExitDue(const AnimatorTransition& transition, double from, double to, bool crossedOnly) const;
    // The transition to take now, or -1. With `crossedOnly` only looping exit times
    // passed in (from, to] count; otherwise transitions without exit time and exit
    // times already reached.
    int DueTransition(double from, double to, bool crossedOnly) const;
    // Seconds of animator time until the next exit time can come due (and the state
    // time at which it does), or infinity when none can.
    double TimeToNextExit(double& stateTimeAt) const;
    void BeginTransition(int index);
    void Advance(Playback& playback, double seconds, double elapsedBefore, std::vector<ReachedCue>& cues,
                 const double* snapTo);
    void RunStep(double seconds, std::vector<ReachedCue>& cues);

    void CollectSamples(const Playback& playback, std::vector<Sample>& out) const;
    void ApplyValues();
    bool Write(const Sample& sample);
    void WarnOnce(const std::string& key, const std::string& text) const;
    std::string Describe() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParameterValue> values_;
    Playback current_;
    Playback next_;
    int transition_ = -1;
    double transitionElapsed_ = 0.0;
    float speed_ = 1.0f;
    UpdateMode updateMode_ = UpdateMode::Normal;
    bool keepStateOnDisable_ = false;
    bool stepping_ = false;
    std::map<std::string, CueReceiver> receivers_;
    std::vector<Sample> leaving_; // values of the states left during the current step
    mutable std::set<std::string> warned_;
};

} // namespace engine
