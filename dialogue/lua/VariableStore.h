#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dialogue/lua/LuaValue.h"

namespace dialogue {

class DialogueDatabase;

// The live values behind the Lua tables `Variable` (by variable name) and `Actor` (by
// actor name, then field title). The database keeps only the authored values; this
// store starts from them (LoadFromDatabase) and then holds whatever scripts and the game
// write. It is the one place the saved-state text reads from and writes to. Variables
// and actors keep their database order; variables that scripts create are appended.
class VariableStore {
public:
    struct ActorField {
        std::string title;
        LuaValue value;
        // Written by a script or the game since the database was loaded.
        bool changed = false;
    };
    struct ActorRecord {
        int id = 0;
        std::string name;
        std::vector<ActorField> fields;

        const ActorField* Find(std::string_view title) const;
        ActorField* Find(std::string_view title);
    };

    // Empties the store.
    void Clear();
    // Replaces everything with the database's variables (their "Initial Value" read by
    // its type) and actors (every field read by its type, none marked changed).
    void LoadFromDatabase(const DialogueDatabase& database);

    // Variables.
    const LuaValue* FindVariable(std::string_view name) const;
    LuaValue GetVariable(std::string_view name) const;
    // Sets a variable, creating it when it does not exist. Nil keeps the name (so a saved
    // state can tell that a script cleared it).
    void SetVariable(std::string_view name, LuaValue value);
    const std::vector<std::pair<std::string, LuaValue>>& Variables() const { return variables_; }

    // Actors.
    const ActorRecord* FindActor(std::string_view name) const;
    const ActorRecord* FindActor(int id) const;
    const LuaValue* FindActorField(std::string_view actorName, std::string_view title) const;
    // Sets a field of an existing actor (adding the field when it is new) and marks it
    // changed. Returns false when there is no actor of that name.
    bool SetActorField(std::string_view actorName, std::string_view title, LuaValue value);
    const std::vector<ActorRecord>& Actors() const { return actors_; }

    // The name to show for an actor in a language: a "Display Name" written at run time
    // (by a script or the game), else "Display Name <code>", else "Display Name", else
    // "Name". Empty text for an unknown actor.
    std::string ActorDisplayName(int actorID, std::string_view languageCode) const;

    // Bytes of text the store holds (names, titles and text values), and the most that
    // scripts may make it hold: the Lua state's own memory bound does not cover copies
    // kept here, so the Lua tables refuse a write that would pass this.
    static constexpr std::size_t MAX_SCRIPT_BYTES = 16u * 1024u * 1024u;
    std::size_t TextBytes() const { return bytes_; }
    // Whether setting this value would take the store past MAX_SCRIPT_BYTES.
    bool WouldExceedLimit(std::string_view name, std::string_view title, const LuaValue& value) const;

    // Counts every change, so that callers can tell cheaply whether anything changed.
    std::uint64_t Revision() const { return revision_; }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Index = std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>>;

    ActorRecord* FindActorForWrite(std::string_view name);

    std::vector<std::pair<std::string, LuaValue>> variables_;
    Index variableIndex_;
    std::vector<ActorRecord> actors_;
    Index actorIndex_;
    std::unordered_map<int, std::size_t> actorIdIndex_;
    std::uint64_t revision_ = 0;
    std::size_t bytes_ = 0;
};

} // namespace dialogue
