/*
 * Turns JSON into controllers, clips and clip overrides; the result is either complete or null
 * with a message in the caller's `problem`. The public functions run the readers inside Guarded.
 * Small typed readers (Number, Name, Array and the like) check one value each, and larger ones
 * build tracks, cues, clips and states from them. A `where` path travels down with the values, so
 * a failure deep inside can say where it happened. AnimatorControllerReader resolves names to
 * indices as it goes, so its sections run in order of dependence: parameters and clips, then
 * states, then transitions.
 */
#include "engine/animator/AnimatorJson.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <set>

#include "engine/animator/Animator.h"
#include "engine/core/Format.h"
#include "engine/storage/Json.h"

namespace engine {

namespace {

// Thrown inside the reader only; the public functions turn it into `problem`.
struct BadContent {
    std::string message;
};

// Ends the read by throwing; an empty `where` means the top-level value and adds no prefix. Being
// noreturn, it lets ReadInterpolation end without a return, and readers can use a pointer right
// after the check that it is not null.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw BadContent {where.empty() ? what : where + ": " + what};
}

// Builds the path shown in messages: "states" with index 2 gives "states[2]", and "name" under
// that gives "states[2].name".
std::string At(const std::string& where, std::string_view key) {
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}
std::string At(const std::string& where, std::size_t index) { return where + "[" + std::to_string(index) + "]"; }

// Refuses keys outside the list, so a misspelt optional key such as "exittime" is an error and
// does not silently leave the default in place. Keys that must be present are checked by the
// callers.
void RequireObject(const JsonValue& json, const std::string& where, std::initializer_list<std::string_view> keys) {
    if (!json.is_object()) Fail(where, "expected an object");
    for (auto& [key, value] : json.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) Fail(At(where, key), "unknown key");
    }
}

// Null when the key is absent, which is how callers tell an omitted key from a given one. The
// pointer leads into `object`, so it is valid only while that lives unchanged.
const JsonValue* Member(const JsonValue& object, std::string_view key) {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

float Number(const JsonValue& json, const std::string& where) {
    if (!json.is_number()) Fail(where, "expected a number");
    double value = json.get<double>();
    // Checked as a double, before the cast: 1e300 is a finite double but lies outside float's
    // range, where the conversion has no defined result.
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) Fail(where, "number out of range");
    return static_cast<float>(value);
}

float NonNegative(const JsonValue& json, const std::string& where) {
    float value = Number(json, where);
    if (value < 0.0f) Fail(where, "must not be negative");
    return value;
}

int Integer(const JsonValue& json, const std::string& where) {
    if (!json.is_number_integer()) Fail(where, "expected a whole number");
    // Unsigned values are compared as unsigned: 18446744073709551615 read as a long long would
    // become -1 and pass for an int. After this check the cast below loses nothing.
    bool fits = json.is_number_unsigned()
                    ? json.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max())
                    : json.get<long long>() >= std::numeric_limits<int>::min() &&
                          json.get<long long>() <= std::numeric_limits<int>::max();
    if (!fits) Fail(where, "expected a 32-bit whole number");
    return static_cast<int>(json.get<long long>());
}

bool Boolean(const JsonValue& json, const std::string& where) {
    if (!json.is_boolean()) Fail(where, "expected true or false");
    return json.get<bool>();
}

std::string Text(const JsonValue& json, const std::string& where) {
    if (!json.is_string()) Fail(where, "expected a text");
    return json.get<std::string>();
}

std::string Name(const JsonValue& json, const std::string& where) {
    std::string name = Text(json, where);
    if (name.empty()) Fail(where, "must not be empty");
    return name;
}

// Returns its argument so that check and use fit in one expression. In a loop condition it runs
// before the first element is read, so a value that is not a list fails before it is indexed.
const JsonValue& Array(const JsonValue& json, const std::string& where) {
    if (!json.is_array()) Fail(where, "expected a list");
    return json;
}

// `components` carries the track's value width from key to key: 0 means not known yet, and the
// first key sets it. After a first value of [0, 1, 0] it is 3, and a later plain 5 (width 1)
// fails.
AnimationTrack::Key ReadKey(const JsonValue& json, const std::string& where, int& components) {
    RequireObject(json, where, {"time", "value"});
    const JsonValue* time = Member(json, "time");
    const JsonValue* value = Member(json, "value");
    if (!time) Fail(where, "missing \"time\"");
    if (!value) Fail(where, "missing \"value\"");
    AnimationTrack::Key key;
    key.time = NonNegative(*time, At(where, "time"));
    int count = 1;
    if (value->is_array()) {
        count = static_cast<int>(value->size());
        // The count is bounded before the loop writes to key.value by index. A plain number counts
        // as one component, the same as a list of one.
        if (count < 1 || count > 4) Fail(At(where, "value"), "expected 1 to 4 numbers");
        for (int i = 0; i < count; ++i) key.value[i] = Number((*value)[i], At(At(where, "value"), i));
    } else {
        key.value[0] = Number(*value, At(where, "value"));
    }
    if (components == 0) components = count;
    if (count != components) Fail(At(where, "value"), Format("expected {0} numbers like the first key", components));
    return key;
}

AnimationInterpolation ReadInterpolation(const JsonValue& json, const std::string& where) {
    std::string name = Text(json, where);
    if (name == "linear") return AnimationInterpolation::Linear;
    if (name == "step") return AnimationInterpolation::Step;
    if (name == "smooth") return AnimationInterpolation::Smooth;
    Fail(where, "expected \"linear\", \"step\" or \"smooth\", found \"" + name + "\"");
}

AnimationTrack ReadTrack(const JsonValue& json, const std::string& where) {
    RequireObject(json, where, {"path", "property", "interpolation", "keys"});
    AnimationTrack track;
    if (auto* path = Member(json, "path")) track.path = Text(*path, At(where, "path"));
    auto* property = Member(json, "property");
    if (!property) Fail(where, "missing \"property\"");
    track.property = Name(*property, At(where, "property"));
    if (auto* mode = Member(json, "interpolation")) track.interpolation = ReadInterpolation(*mode, At(where, "interpolation"));
    auto* keys = Member(json, "keys");
    if (!keys) Fail(where, "missing \"keys\"");
    std::string keysAt = At(where, "keys");
    if (Array(*keys, keysAt).empty()) Fail(keysAt, "a track needs at least one key");
    int components = 0;
    for (std::size_t i = 0; i < keys->size(); ++i) {
        track.keys.push_back(ReadKey((*keys)[i], At(keysAt, i), components));
        // Only a step back in time fails; two keys at the same time are accepted and stay in the
        // order written.
        if (i > 0 && track.keys[i].time < track.keys[i - 1].time) Fail(At(keysAt, i), "keys must be in time order");
    }
    track.components = components;
    return track;
}

AnimationCue ReadCue(const JsonValue& json, const std::string& where) {
    RequireObject(json, where, {"time", "function", "int", "float", "string"});
    AnimationCue cue;
    auto* time = Member(json, "time");
    auto* function = Member(json, "function");
    if (!time) Fail(where, "missing \"time\"");
    if (!function) Fail(where, "missing \"function\"");
    cue.time = NonNegative(*time, At(where, "time"));
    cue.function = Name(*function, At(where, "function"));
    if (auto* v = Member(json, "int")) cue.intParameter = Integer(*v, At(where, "int"));
    if (auto* v = Member(json, "float")) cue.floatParameter = Number(*v, At(where, "float"));
    if (auto* v = Member(json, "string")) cue.stringParameter = Text(*v, At(where, "string"));
    return cue;
}

// `name` is the fallback (the key in a "clips" object, the state's name or what ReadClip was
// given), and a "name" in the JSON replaces it.
std::shared_ptr<AnimationClip> ReadClipObject(const JsonValue& json, const std::string& name, const std::string& where) {
    RequireObject(json, where, {"name", "length", "loop", "tracks", "cues"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    if (auto* v = Member(json, "name")) clip->name = Name(*v, At(where, "name"));
    if (auto* v = Member(json, "loop")) clip->loop = Boolean(*v, At(where, "loop"));
    if (auto* tracks = Member(json, "tracks")) {
        std::string at = At(where, "tracks");
        for (std::size_t i = 0; i < Array(*tracks, at).size(); ++i) clip->tracks.push_back(ReadTrack((*tracks)[i], At(at, i)));
    }
    if (auto* cues = Member(json, "cues")) {
        std::string at = At(where, "cues");
        for (std::size_t i = 0; i < Array(*cues, at).size(); ++i) clip->cues.push_back(ReadCue((*cues)[i], At(at, i)));
        // Cues may be written in any order. The stable sort keeps cues of equal time in the order
        // written, and the length check below relies on the latest cue being last.
        std::stable_sort(clip->cues.begin(), clip->cues.end(), [](auto& a, auto& b) { return a.time < b.time; });
    }
    // The end of the last track or cue, used when no length is given: tracks ending at 0.8 and a
    // cue at 1.2 make a clip of 1.2 seconds.
    float end = 0.0f;
    for (auto& track : clip->tracks) end = std::max(end, track.EndTime());
    for (auto& cue : clip->cues) end = std::max(end, cue.time);
    if (auto* v = Member(json, "length")) {
        std::string at = At(where, "length");
        clip->length = Number(*v, at);
        if (clip->length <= 0.0f) Fail(at, "must be above 0");
        // Only cues are held to a given length; tracks may end after it.
        if (!clip->cues.empty() && clip->cues.back().time > clip->length) {
            Fail(at, Format("a cue at {0} lies beyond the clip's length", clip->cues.back().time));
        }
    } else {
        // A clip of one pose (every key at 0) still plays for a second.
        clip->length = end > 0.0f ? end : 1.0f;
    }
    return clip;
}

} // namespace

// Fills a controller from its JSON; a friend of AnimatorController.
struct AnimatorControllerReader {
    // The controller being filled, owned by the caller. Each section appends to its lists, and
    // later sections look names up in what is already there.
    AnimatorController& controller;

    void Parameters(const JsonValue& list, const std::string& where) {
        auto& parameters = controller.parameters_;
        for (std::size_t i = 0; i < Array(list, where).size(); ++i) {
            std::string at = At(where, i);
            const JsonValue& json = list[i];
            RequireObject(json, at, {"name", "type", "default"});
            AnimatorParameter parameter;
            auto* name = Member(json, "name");
            auto* type = Member(json, "type");
            if (!name) Fail(at, "missing \"name\"");
            if (!type) Fail(at, "missing \"type\"");
            parameter.name = Name(*name, At(at, "name"));
            parameter.hash = Animator::StringToHash(parameter.name);
            // Runs before the parameter is added, so it cannot match itself. Duplicates are
            // compared by hash because FindParameterByHash stops at the first match: a second
            // parameter of the same hash could not be reached through its number.
            if (controller.FindParameterByHash(parameter.hash) >= 0) {
                Fail(At(at, "name"), "a parameter named '" + parameter.name + "' (or of the same hash) already exists");
            }
            std::string typeName = Text(*type, At(at, "type"));
            auto* initial = Member(json, "default");
            std::string initialAt = At(at, "default");
            if (typeName == "float") {
                parameter.type = AnimatorParameterType::Float;
                if (initial) parameter.defaultFloat = Number(*initial, initialAt);
            } else if (typeName == "int") {
                parameter.type = AnimatorParameterType::Int;
                if (initial) parameter.defaultInt = Integer(*initial, initialAt);
            } else if (typeName == "bool") {
                parameter.type = AnimatorParameterType::Bool;
                if (initial) parameter.defaultBool = Boolean(*initial, initialAt);
            } else if (typeName == "trigger") {
                parameter.type = AnimatorParameterType::Trigger;
                if (initial) Fail(initialAt, "a trigger has no default");
            } else {
                Fail(At(at, "type"), "expected \"float\", \"int\", \"bool\" or \"trigger\", found \"" + typeName + "\"");
            }
            parameters.push_back(std::move(parameter));
        }
    }

    void Clips(const JsonValue& object, const std::string& where) {
        if (!object.is_object()) Fail(where, "expected an object of clips by name");
        for (auto& [name, json] : object.items()) {
            // ReadClipObject takes the fallback name unchecked, so an empty key is refused here.
            if (name.empty()) Fail(where, "a clip needs a name");
            controller.clips_.push_back(ReadClipObject(json, name, At(where, name)));
        }
    }

    // A string names a clip already in clips_; anything else is read as an inline clip and added
    // there. So a state can also name the inline clip of an earlier state, but not that of a later
    // one, which is not in the list yet.
    std::shared_ptr<const AnimationClip> StateClip(const JsonValue& json, const std::string& stateName,
                                                   const std::string& where) {
        if (json.is_string()) {
            std::string name = json.get<std::string>();
            for (auto& clip : controller.clips_) {
                if (clip->name == name) return clip;
            }
            Fail(where, "no clip named '" + name + "'");
        }
        // The state's name is the inline clip's fallback name, so it must be free: lookups by name
        // stop at the first clip that matches.
        if (controller.FindClip(stateName)) Fail(where, "an inline clip takes its state's name, and a clip '" + stateName + "' exists");
        auto clip = ReadClipObject(json, stateName, where);
        controller.clips_.push_back(clip);
        return clip;
    }

    void States(const JsonValue& list, const std::string& where) {
        if (Array(list, where).empty()) Fail(where, "a controller needs at least one state");
        auto& states = controller.states_;
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string at = At(where, i);
            const JsonValue& json = list[i];
            RequireObject(json, at, {"name", "clip", "speed"});
            AnimatorState state;
            auto* name = Member(json, "name");
            if (!name) Fail(at, "missing \"name\"");
            state.name = Name(*name, At(at, "name"));
            // Transitions tests "from" for "*" before it looks for a state, so a state of that
            // name could not be chosen as a source.
            if (state.name == "*") Fail(At(at, "name"), "\"*\" stands for any state and cannot name one");
            if (controller.FindState(state.name) >= 0) Fail(At(at, "name"), "a state named '" + state.name + "' already exists");
            state.hash = Animator::StringToHash(state.name);
            if (auto* clip = Member(json, "clip")) state.clip = StateClip(*clip, state.name, At(at, "clip"));
            if (auto* speed = Member(json, "speed")) state.speed = NonNegative(*speed, At(at, "speed"));
            states.push_back(std::move(state));
        }
    }

    int StateIndex(const JsonValue& json, const std::string& where) {
        std::string name = Name(json, where);
        int index = controller.FindState(name);
        if (index < 0) Fail(where, "no state named '" + name + "'");
        return index;
    }

    // Resolves the parameter first, since its type decides which modes and values are allowed. The
    // stored index fits only this controller's parameter list.
    AnimatorCondition Condition(const JsonValue& json, const std::string& where) {
        RequireObject(json, where, {"parameter", "mode", "value"});
        auto* name = Member(json, "parameter");
        if (!name) Fail(where, "missing \"parameter\"");
        std::string parameterName = Name(*name, At(where, "parameter"));
        AnimatorCondition condition;
        condition.parameter = controller.FindParameter(parameterName);
        if (condition.parameter < 0) Fail(At(where, "parameter"), "no parameter named '" + parameterName + "'");
        AnimatorParameterType type = controller.parameters_[static_cast<std::size_t>(condition.parameter)].type;
        bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;

        // Bools and triggers default to "if"; for a number the mode stays empty unless given, and
        // that fails below.
        std::string mode = flag ? "if" : "";
        if (auto* m = Member(json, "mode")) mode = Text(*m, At(where, "mode"));
        std::string modeAt = At(where, "mode");
        if (mode.empty()) Fail(where, "a condition on a number needs a \"mode\"");
        if (mode == "if") {
            condition.mode = AnimatorConditionMode::If;
        } else if (mode == "ifNot") {
            condition.mode = AnimatorConditionMode::IfNot;
        } else if (mode == "greater") {
            condition.mode = AnimatorConditionMode::Greater;
        } else if (mode == "less") {
            condition.mode = AnimatorConditionMode::Less;
        } else if (mode == "equals") {
            condition.mode = AnimatorConditionMode::Equals;
        } else if (mode == "notEqual") {
            condition.mode = AnimatorConditionMode::NotEqual;
        } else {
            Fail(modeAt, "unknown mode \"" + mode + "\"");
        }
        bool flagMode = condition.mode == AnimatorConditionMode::If || condition.mode == AnimatorConditionMode::IfNot;
        bool equality = condition.mode == AnimatorConditionMode::Equals || condition.mode == AnimatorConditionMode::NotEqual;
        // The first test pairs the flag modes with bools and triggers: a bool with "greater" gives
        // true against false and fails. The other two narrow it further, so a trigger with "ifNot"
        // and a float with "equals" fail, while an int with "equals" passes.
        if (flag != flagMode || (type == AnimatorParameterType::Trigger && condition.mode != AnimatorConditionMode::If) ||
            (type == AnimatorParameterType::Float && equality)) {
            Fail(modeAt, "mode \"" + mode + "\" does not fit parameter '" + parameterName + "'");
        }
        auto* value = Member(json, "value");
        if (flag) {
            if (value) Fail(At(where, "value"), "a condition on a bool or trigger has no value");
        } else {
            if (!value) Fail(where, "missing \"value\"");
            // An int parameter needs a whole number here: 2.5 fails for an int and is fine for a
            // float.
            condition.threshold = type == AnimatorParameterType::Int ? static_cast<float>(Integer(*value, At(where, "value")))
                                                                      : Number(*value, At(where, "value"));
        }
        return condition;
    }

    // Adds each transition to the one shared list and files its index either under its source
    // state or in the any-state list, in the order written.
    void Transitions(const JsonValue& list, const std::string& where) {
        for (std::size_t i = 0; i < Array(list, where).size(); ++i) {
            std::string at = At(where, i);
            const JsonValue& json = list[i];
            RequireObject(json, at, {"from", "to", "conditions", "exitTime", "duration", "offset", "canTransitionToSelf"});
            AnimatorTransition transition;
            auto* from = Member(json, "from");
            auto* to = Member(json, "to");
            if (!from) Fail(at, "missing \"from\"");
            if (!to) Fail(at, "missing \"to\"");
            bool any = from->is_string() && from->get<std::string>() == "*";
            transition.from = any ? AnimatorTransition::ANY_STATE : StateIndex(*from, At(at, "from"));
            transition.to = StateIndex(*to, At(at, "to"));
            if (auto* conditions = Member(json, "conditions")) {
                std::string conditionsAt = At(at, "conditions");
                for (std::size_t c = 0; c < Array(*conditions, conditionsAt).size(); ++c) {
                    transition.conditions.push_back(Condition((*conditions)[c], At(conditionsAt, c)));
                }
            }
            if (auto* exit = Member(json, "exitTime")) {
                if (any) Fail(At(at, "exitTime"), "a transition from any state has no exit time");
                transition.hasExitTime = true;
                transition.exitTime = NonNegative(*exit, At(at, "exitTime"));
            }
            // With exit times refused above, a condition is what is left to hold back a transition
            // from any state; without one it would have nothing to wait for.
            if (any && transition.conditions.empty()) Fail(at, "a transition from any state needs a condition");
            if (auto* v = Member(json, "duration")) transition.duration = NonNegative(*v, At(at, "duration"));
            if (auto* v = Member(json, "offset")) transition.offset = NonNegative(*v, At(at, "offset"));
            if (auto* v = Member(json, "canTransitionToSelf")) {
                transition.canTransitionToSelf = Boolean(*v, At(at, "canTransitionToSelf"));
            }
            // Taken before push_back, so it is the position the transition is about to get.
            // Indices stay valid when the vector grows, where pointers would not.
            int index = static_cast<int>(controller.transitions_.size());
            if (any) {
                controller.anyStateTransitions_.push_back(index);
            } else {
                controller.states_[static_cast<std::size_t>(transition.from)].transitions.push_back(index);
            }
            controller.transitions_.push_back(std::move(transition));
        }
    }

    void Read(const JsonValue& json) {
        RequireObject(json, "", {"parameters", "clips", "states", "transitions", "defaultState"});
        if (auto* v = Member(json, "parameters")) Parameters(*v, "parameters");
        if (auto* v = Member(json, "clips")) Clips(*v, "clips");
        auto* states = Member(json, "states");
        if (!states) Fail("", "missing \"states\"");
        States(*states, "states");
        if (auto* v = Member(json, "transitions")) Transitions(*v, "transitions");
        // Without this key defaultState_ keeps its initial 0, the first state, which exists
        // because States refuses an empty list.
        if (auto* v = Member(json, "defaultState")) controller.defaultState_ = StateIndex(*v, "defaultState");
    }
};

namespace {

// Runs `body` and turns its exceptions into null plus a message, so `body` must return a type that
// can be made from nullptr, here a shared_ptr. On success `problem` is left as it was: test the
// pointer, not the text.
template <class Body>
auto Guarded(std::string& problem, Body body) -> decltype(body()) {
    try {
        return body();
    } catch (const BadContent& bad) {
        // BadContent does not derive from std::exception, so it needs its own handler; the second
        // one takes standard exceptions, such as a failed allocation.
        problem = bad.message;
    } catch (const std::exception& error) {
        problem = error.what();
    }
    return nullptr;
}

bool ParseText(std::string_view text, JsonValue& json, std::string& problem) {
    JsonResult parsed = Json::Parse(text, json);
    if (!parsed) problem = parsed.error;
    return parsed.ok;
}

} // namespace

// Takes JSON that is already parsed; ReadController ends here too. If reading fails halfway, the
// unfinished controller is released as the exception leaves the lambda.
std::shared_ptr<AnimatorController> AnimatorJson::ReadControllerJson(const JsonValue& json, std::string& problem) {
    return Guarded(problem, [&] {
        auto controller = std::make_shared<AnimatorController>();
        AnimatorControllerReader {*controller}.Read(json);
        return controller;
    });
}

std::shared_ptr<AnimatorController> AnimatorJson::ReadController(std::string_view text, std::string& problem) {
    JsonValue json;
    return ParseText(text, json, problem) ? ReadControllerJson(json, problem) : nullptr;
}

std::shared_ptr<AnimationClip> AnimatorJson::ReadClip(std::string_view text, const std::string& fallbackName,
                                                      std::string& problem) {
    JsonValue json;
    if (!ParseText(text, json, problem)) return nullptr;
    // The clip copies what it needs, so `json` can go when this returns. The empty `where` makes
    // paths start at the clip's own keys, as in "tracks[0].property".
    return Guarded(problem, [&] { return ReadClipObject(json, fallbackName, ""); });
}

std::shared_ptr<AnimatorOverrideController> AnimatorJson::ReadOverride(std::string_view text, std::string& problem) {
    JsonValue json;
    if (!ParseText(text, json, problem)) return nullptr;
    return Guarded(problem, [&] {
        RequireObject(json, "", {"clips"});
        auto overrides = std::make_shared<AnimatorOverrideController>();
        auto* clips = Member(json, "clips");
        if (!clips) Fail("", "missing \"clips\"");
        if (!clips->is_object()) Fail("clips", "expected an object of clips by name");
        for (auto& [name, clip] : clips->items()) {
            // The key names the controller's clip to replace, and WithOverrides searches for it;
            // the new clip may carry another name of its own through "name".
            overrides->clips.emplace_back(name, ReadClipObject(clip, name, At("clips", name)));
        }
        return overrides;
    });
}

} // namespace engine
