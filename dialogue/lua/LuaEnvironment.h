#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "dialogue/lua/LuaFunction.h"
#include "dialogue/lua/LuaRef.h"
#include "dialogue/lua/LuaSandbox.h"
#include "dialogue/lua/VariableStore.h"

namespace dialogue {

class DialogueDatabase;

// Where a piece of content Lua comes from, for the log line of its errors.
struct ScriptSite {
    int conversationID = -1;
    int entryID = -1;
};

// The dialogue runtime's Lua environment: a LuaSandbox with the story's tables installed
// and the entries' conditions and scripts compiled once and cached by their text.
//
// Scripts see two tables backed by the VariableStore:
//   Variable["Name"]                   read and write a story variable;
//   Actor["Name"]["Field Title"]       read and write a field of an actor (by actor name).
// Both hold only nil, booleans, numbers and texts; an unknown actor reads as nil; the two
// globals themselves cannot be replaced. A Lua error in content is logged (when the debug
// level includes errors) with the conversation and entry id, and the condition counts as
// false or the script as having stopped where it failed; it never reaches the caller.
class LuaEnvironment {
public:
    // A compiled condition or script; `function` is empty when the text does not compile.
    struct CompiledChunk {
        std::string code;
        LuaSandbox::ChunkKind kind = LuaSandbox::ChunkKind::Condition;
        std::optional<LuaRef> function;
        std::string error;
    };

    LuaEnvironment();
    explicit LuaEnvironment(LuaSandbox::Limits limits);
    LuaEnvironment(const LuaEnvironment&) = delete;
    LuaEnvironment& operator=(const LuaEnvironment&) = delete;
    ~LuaEnvironment();

    LuaSandbox& Sandbox() { return sandbox_; }
    VariableStore& Variables() { return variables_; }
    const VariableStore& Variables() const { return variables_; }

    // Resets the variables and actor fields to the database's authored values and runs
    // its global user script (which may define helper functions for conditions).
    void LoadDatabase(const DialogueDatabase& database);

    // True when the condition holds; an empty or blank condition is true, an error false.
    bool IsTrue(std::string_view condition, const ScriptSite& site = {});
    // Runs a script (nothing for an empty one); false when it failed.
    bool RunScript(std::string_view script, const ScriptSite& site = {});
    // The value of an expression, or nothing when it fails.
    std::optional<LuaValue> Evaluate(std::string_view expression, const ScriptSite& site = {});

    // The cached compilation of a text (compiled now if it is new). The reference stays
    // valid for the environment's life.
    const CompiledChunk& Compile(std::string_view code, LuaSandbox::ChunkKind kind);
    // Evaluates a compiled condition: the fast path for callers that keep the chunk.
    bool IsTrue(const CompiledChunk& condition, const ScriptSite& site = {});

    // Named C++ functions for scripts (the game adds "SetDisplayName" and the like).
    void RegisterFunction(const std::string& name, LuaFunction function) {
        sandbox_.RegisterFunction(name, std::move(function));
    }
    template <typename F>
    void RegisterTypedFunction(const std::string& name, F&& function) {
        sandbox_.RegisterFunction(name, MakeLuaFunction(std::forward<F>(function)));
    }
    void UnregisterFunction(const std::string& name) { sandbox_.UnregisterFunction(name); }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using ChunkCache = std::unordered_map<std::string, CompiledChunk, TextHash, std::equal_to<>>;

    void InstallTables();
    void ReportError(const CompiledChunk& chunk, const ScriptSite& site, const std::string& message) const;

    // Declared first so that it is destroyed last: every LuaRef below belongs to it.
    LuaSandbox sandbox_;
    VariableStore variables_;
    ChunkCache conditions_;
    ChunkCache scripts_;
};

} // namespace dialogue
