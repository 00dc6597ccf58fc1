/*
 * Turns the live dialogue state into JSON text and back. Write stores every variable, the changed
 * fields of actors and the entry statuses grouped by conversation. Apply reads and checks the
 * whole text first, then resets the system to its authored state and lays the saved parts over it.
 * From there on, a malformed part costs only itself: it is skipped, mostly with a warning, and the
 * rest is still applied.
 */
#include "dialogue/save/SavedState.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dialogue/DialogueSystem.h"
#include "dialogue/sequencer/DialogueDebug.h"
#include "engine/core/JsonTextLimits.h"
#include "engine/core/Log.h"
#include "engine/core/StringUtil.h"

namespace dialogue {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const LuaValue& value) {
    switch (value.GetType()) {
    case LuaValue::Type::Boolean: return Json(value.IsTrue());
    case LuaValue::Type::Number: {
        double number = value.AsNumber();
        // JSON has no way to write NaN or infinity, so they are saved as null and come back as
        // nil.
        if (!std::isfinite(number)) return Json(nullptr);
        // Whole numbers are written as integers, so 3.0 appears as 3. The bound is below 2^53, so
        // the digits are exact; larger numbers and fractions are written as doubles.
        if (number == std::trunc(number) && std::fabs(number) < 9.0e15) return Json(static_cast<long long>(number));
        return Json(number);
    }
    case LuaValue::Type::Text: return Json(value.Text());
    case LuaValue::Type::Nil: break;
    }
    return Json(nullptr);
}

// The reverse of ToJson. Objects and lists have no LuaValue counterpart, so they return false and
// leave the value untouched.
bool FromJson(const Json& json, LuaValue& value) {
    if (json.is_null()) {
        value = LuaValue();
    } else if (json.is_boolean()) {
        value = LuaValue(json.get<bool>());
    } else if (json.is_number()) {
        // Integers and decimals are both read as double, the only number type a LuaValue has.
        value = LuaValue(json.get<double>());
    } else if (json.is_string()) {
        value = LuaValue(json.get_ref<const std::string&>());
    } else {
        return false;
    }
    return true;
}

void Warn(const std::string& text) { DialogueDebug::Warning("Parlance: saved state: " + text); }

void ApplyVariables(DialogueSystem& system, const Json& variables) {
    if (!variables.is_object()) {
        // A missing member arrives here as null and is passed over silently; only a member of the
        // wrong type is worth a warning.
        if (!variables.is_null()) Warn("\"variables\" is not an object; skipped");
        return;
    }
    for (const auto& [name, json] : variables.items()) {
        LuaValue value;
        if (!FromJson(json, value)) {
            Warn("variable '" + name + "' does not hold a plain value; skipped");
            continue;
        }
        // A name that the database does not have is created, so variables made by scripts survive
        // a save and a load.
        system.Lua().Variables().SetVariable(name, std::move(value));
    }
}

void ApplyActors(DialogueSystem& system, const Json& actors) {
    if (!actors.is_array()) {
        if (!actors.is_null()) Warn("\"actors\" is not a list; skipped");
        return;
    }
    VariableStore& store = system.Lua().Variables();
    for (const Json& actor : actors) {
        // The order of the tests matters: reading a missing key from a const JSON object is
        // undefined, so contains has to come before each access.
        if (!actor.is_object() || !actor.contains("fields") || !actor["fields"].is_object()) {
            Warn("an actor record is malformed; skipped");
            continue;
        }
        const VariableStore::ActorRecord* record = nullptr;
        if (actor.contains("id") && actor["id"].is_number_integer()) {
            // The id is tried first, so an actor renamed in the database since the save is still
            // found. The name is the second chance, for a record with no id or with one that is
            // unknown.
            record = store.FindActor(actor["id"].get<int>());
        }
        if (record == nullptr && actor.contains("name") && actor["name"].is_string()) {
            record = store.FindActor(actor["name"].get_ref<const std::string&>());
        }
        if (record == nullptr) {
            Warn("an actor of the saved state is not in the database; skipped");
            continue;
        }
        std::string name = record->name;
        for (const auto& [title, json] : actor["fields"].items()) {
            LuaValue value;
            if (FromJson(json, value)) {
                // This marks the field as changed, so the next Write saves it again.
                store.SetActorField(name, title, std::move(value));
            } else {
                Warn("actor field '" + title + "' does not hold a plain value; skipped");
            }
        }
    }
}

// Anything in the list that is not an integer is left out without a warning, and the other ids
// still count.
void ApplyEntryList(EntryStatusStore& statuses, int conversationID, const Json& list, EntryStatusStore::Status status) {
    if (!list.is_array()) return;
    for (const Json& entry : list) {
        if (entry.is_number_integer()) statuses.Set(conversationID, entry.get<int>(), status);
    }
}

void ApplyEntries(DialogueSystem& system, const Json& entries) {
    if (!entries.is_array()) {
        if (!entries.is_null()) Warn("\"entries\" is not a list; skipped");
        return;
    }
    for (const Json& conversation : entries) {
        if (!conversation.is_object() || !conversation.contains("conversation") ||
            !conversation["conversation"].is_number_integer()) {
            Warn("an entry status record is malformed; skipped");
            continue;
        }
        int id = conversation["conversation"].get<int>();
        // Either list may be missing; the record then sets only the statuses it has.
        if (conversation.contains("offered")) {
            ApplyEntryList(system.EntryStatuses(), id, conversation["offered"], EntryStatusStore::Status::WasOffered);
        }
        if (conversation.contains("displayed")) {
            ApplyEntryList(system.EntryStatuses(), id, conversation["displayed"], EntryStatusStore::Status::WasDisplayed);
        }
    }
}

} // namespace

std::string SavedState::Write(const DialogueSystem& system) {
    const VariableStore& store = system.Lua().Variables();
    Json root = Json::object();
    root["version"] = VERSION;
    Json variables = Json::object();
    // Variables are all written, changed or not, so on loading their saved values replace the
    // authored ones, including nil for a cleared variable.
    for (const auto& [name, value] : store.Variables()) variables[name] = ToJson(value);
    root["variables"] = std::move(variables);

    Json actors = Json::array();
    for (const VariableStore::ActorRecord& actor : store.Actors()) {
        Json fields = Json::object();
        for (const VariableStore::ActorField& field : actor.fields) {
            // Only changed fields go into the save. A field nobody wrote to keeps following the
            // database, even if its authored value is edited after the save was made.
            if (field.changed) fields[field.title] = ToJson(field.value);
        }
        // An actor with no changed field gets no record at all.
        if (fields.empty()) continue;
        actors.push_back(Json{{"id", actor.id}, {"name", actor.name}, {"fields", std::move(fields)}});
    }
    root["actors"] = std::move(actors);

    Json entries = Json::array();
    // Points at the record being filled, inside the entries list. Adding a record can move the
    // list's elements, so the pointer is taken again right after each push.
    Json* current = nullptr;
    int currentConversation = 0;
    for (const auto& [key, status] : system.EntryStatuses().All()) {
        // A new record starts whenever the conversation id differs from the previous key's. With
        // the keys (1,2) displayed, (1,5) offered and (2,1) offered, conversation 1 gets displayed
        // [2] and offered [5], and conversation 2 gets offered [1].
        if (current == nullptr || key.first != currentConversation) {
            entries.push_back(Json{{"conversation", key.first}, {"offered", Json::array()}, {"displayed", Json::array()}});
            current = &entries.back();
            currentConversation = key.first;
        }
        (*current)[status == EntryStatusStore::Status::WasDisplayed ? "displayed" : "offered"].push_back(key.second);
    }
    root["entries"] = std::move(entries);
    // Invalid UTF-8 in a text is replaced rather than failing the whole save.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

// The member by reference (a null value when missing): copying a JSON value is recursive.
const Json& Member(const Json& object, const char* key) {
    // Static, so the reference stays valid after the return. Being null, it makes the Apply
    // functions treat a missing member as nothing to do.
    static const Json missing;
    auto found = object.find(key);
    return found != object.end() ? *found : missing;
}

// Why the text is not a saved state, or nothing when it is one (then in `root`).
std::optional<std::string> ReadRoot(std::string_view text, Json& root) {
    // The limits are checked on the raw text, before the parser builds anything from it.
    if (std::optional<std::string> problem = engine::JsonTextLimits::Check(text)) return "the text is " + *problem;
    // The last argument turns exceptions off: broken JSON gives a discarded value, which the next
    // line tests.
    root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) return std::string("not valid JSON");
    if (!root.is_object()) return std::string("not a JSON object");
    return std::nullopt;
}

} // namespace

bool SavedState::Apply(DialogueSystem& system, std::string_view text, std::string* problem) {
    // Blank text counts as an empty save, not as an error: the system goes back to its authored
    // state and the call succeeds.
    if (engine::IsBlank(text, engine::SPACES_AND_LINE_BREAKS)) {
        system.ResetToAuthoredState();
        return true;
    }
    Json root;
    if (std::optional<std::string> unreadable = ReadRoot(text, root)) {
        // The message goes either to the caller or to the log, not to both. Nothing has been reset
        // at this point, so the state is as it was before the call.
        if (problem != nullptr) *problem = "the saved dialogue state cannot be read: " + *unreadable;
        else engine::Log::Error("Parlance: the saved dialogue state cannot be read (" + *unreadable + "); the current state is kept");
        return false;
    }
    const Json& version = Member(root, "version");
    // A newer version is no reason to refuse the text, and a missing or non-integer version passes
    // without a warning.
    if (version.is_number_integer() && version.get<int>() > VERSION) {
        Warn("written by a newer version; reading what is known");
    }
    // Needed before the parts are applied, because the save lists only changed actor fields and
    // recorded entries. Without it, changes made since the save and absent from it would remain.
    system.ResetToAuthoredState();
    ApplyVariables(system, Member(root, "variables"));
    ApplyActors(system, Member(root, "actors"));
    ApplyEntries(system, Member(root, "entries"));
    return true;
}

} // namespace dialogue
