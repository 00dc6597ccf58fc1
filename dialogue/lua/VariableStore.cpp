/*
 * Holds variables and actors in vectors, which keep their order, with hash indexes that map a name
 * or id to a position. Single elements are never erased, only everything at once in Clear, so
 * stored positions stay valid as the vectors grow. LoadFromDatabase fills the store, and
 * SetVariable and SetActorField then change it. Each write also keeps two shared counters current:
 * the bytes of text held and the revision.
 */
#include "dialogue/lua/VariableStore.h"

#include "dialogue/database/DialogueDatabase.h"

namespace dialogue {

// A linear scan over the actor's fields; the title has to match exactly, including case.
const VariableStore::ActorField* VariableStore::ActorRecord::Find(std::string_view title) const {
    for (const ActorField& field : fields) {
        if (field.title == title) return &field;
    }
    return nullptr;
}

VariableStore::ActorField* VariableStore::ActorRecord::Find(std::string_view title) {
    for (ActorField& field : fields) {
        if (field.title == title) return &field;
    }
    return nullptr;
}

void VariableStore::Clear() {
    variables_.clear();
    variableIndex_.clear();
    actors_.clear();
    actorIndex_.clear();
    actorIdIndex_.clear();
    bytes_ = 0;
    // The revision goes up and is not reset to zero, so a caller that compares it with a
    // remembered number notices the clearing.
    ++revision_;
}

void VariableStore::LoadFromDatabase(const DialogueDatabase& database) {
    Clear();
    for (const Variable& variable : database.variables) {
        std::string name = variable.Name();
        if (variableIndex_.count(name) != 0) continue; // the first of a repeated name wins
        SetVariable(name, LuaValue::FromField(variable.InitialValue(), variable.InitialValueType()));
    }
    for (const Actor& actor : database.actors) {
        ActorRecord record;
        record.id = actor.id;
        record.name = actor.Name();
        for (const Field& field : actor.fields) {
            // The first field of a repeated title wins, as with variables. Skipping it here also
            // keeps its bytes out of the count.
            if (record.Find(field.title) != nullptr) continue;
            record.fields.push_back({field.title, LuaValue::FromField(field.value, field.type), false});
            bytes_ += field.title.size() + record.fields.back().value.Text().size();
        }
        // The position is taken before the push, so it is the one the record will get. emplace
        // leaves an existing key alone: of two actors with the same name or id, lookups find the
        // first, though both stay in the list.
        std::size_t index = actors_.size();
        actorIndex_.emplace(record.name, index);
        actorIdIndex_.emplace(record.id, index);
        // Moved last, because the index entries above still read the record's name and id.
        actors_.push_back(std::move(record));
    }
    ++revision_;
}

// Null means the variable does not exist, while a pointer to a nil value means it exists and was
// cleared. The pointer goes into the vector, so creating another variable can invalidate it.
const LuaValue* VariableStore::FindVariable(std::string_view name) const {
    auto found = variableIndex_.find(name);
    return found == variableIndex_.end() ? nullptr : &variables_[found->second].second;
}

// Returns a copy, so it survives later writes, but a missing variable and a nil one look the same.
LuaValue VariableStore::GetVariable(std::string_view name) const {
    const LuaValue* value = FindVariable(name);
    return value ? *value : LuaValue();
}

void VariableStore::SetVariable(std::string_view name, LuaValue value) {
    auto found = variableIndex_.find(name);
    // The new text is counted before the value is moved away, and the old text is taken off
    // afterwards. Replacing "abc" with "hello" adds 5 and removes 3, so the count grows by 2. Nil,
    // booleans and numbers count as 0.
    bytes_ += value.Text().size();
    if (found != variableIndex_.end()) {
        bytes_ -= variables_[found->second].second.Text().size();
        variables_[found->second].second = std::move(value);
    } else {
        bytes_ += name.size();
        // The current size is the position that the next line fills, so the two steps belong
        // together in this order.
        variableIndex_.emplace(std::string(name), variables_.size());
        variables_.emplace_back(std::string(name), std::move(value));
    }
    ++revision_;
}

const VariableStore::ActorRecord* VariableStore::FindActor(std::string_view name) const {
    auto found = actorIndex_.find(name);
    return found == actorIndex_.end() ? nullptr : &actors_[found->second];
}

const VariableStore::ActorRecord* VariableStore::FindActor(int id) const {
    auto found = actorIdIndex_.find(id);
    return found == actorIdIndex_.end() ? nullptr : &actors_[found->second];
}

VariableStore::ActorRecord* VariableStore::FindActorForWrite(std::string_view name) {
    auto found = actorIndex_.find(name);
    return found == actorIndex_.end() ? nullptr : &actors_[found->second];
}

const LuaValue* VariableStore::FindActorField(std::string_view actorName, std::string_view title) const {
    const ActorRecord* actor = FindActor(actorName);
    if (actor == nullptr) return nullptr;
    const ActorField* field = actor->Find(title);
    return field ? &field->value : nullptr;
}

bool VariableStore::SetActorField(std::string_view actorName, std::string_view title, LuaValue value) {
    ActorRecord* actor = FindActorForWrite(actorName);
    if (actor == nullptr) return false;
    bytes_ += value.Text().size();
    if (ActorField* field = actor->Find(title)) {
        bytes_ -= field->value.Text().size();
        field->value = std::move(value);
        field->changed = true;
    } else {
        // A title is counted only when its field is added; overwriting the field later changes
        // just the value's share. Adding may move the actor's fields in memory, which invalidates
        // pointers from FindActorField.
        bytes_ += title.size();
        actor->fields.push_back({std::string(title), std::move(value), true});
    }
    ++revision_;
    return true;
}

bool VariableStore::WouldExceedLimit(std::string_view name, std::string_view title, const LuaValue& value) const {
    // Counts the write as if name, title and value were all new, so overwriting a long text is
    // judged by more than it would really add. Landing exactly on the limit is allowed. The
    // setters do not check this themselves, so the caller has to ask before writing.
    std::size_t added = name.size() + title.size() + value.Text().size();
    return bytes_ + added > MAX_SCRIPT_BYTES;
}

std::string VariableStore::ActorDisplayName(int actorID, std::string_view languageCode) const {
    const ActorRecord* actor = FindActor(actorID);
    if (actor == nullptr) return {};
    const ActorField* displayName = actor->Find("Display Name");
    // Only a changed field outranks the localized one. If it was set to nil or empty text, it is
    // passed over and the search goes on.
    if (displayName && displayName->changed && !displayName->value.AsText().empty()) {
        return displayName->value.AsText();
    }
    if (!languageCode.empty()) {
        // For the language code "de" this looks up the title "Display Name de".
        std::string localizedTitle = "Display Name " + std::string(languageCode);
        const ActorField* localized = actor->Find(localizedTitle);
        if (localized && !localized->value.AsText().empty()) return localized->value.AsText();
    }
    if (displayName && !displayName->value.AsText().empty()) return displayName->value.AsText();
    const ActorField* name = actor->Find("Name");
    return name ? name->value.AsText() : std::string();
}

} // namespace dialogue
