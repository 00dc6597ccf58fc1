/*
 * Connects story scripts to the C++ variable store and runs their conditions and scripts in the
 * sandbox. The Lua globals Variable and Actor are empty userdata: each access calls a metamethod,
 * which finds the environment in its first upvalue and reads or writes the store directly. Code
 * texts are compiled once and cached, by kind. Compile and run errors end in ReportError, and the
 * caller gets false or an empty optional instead of an exception.
 */
#include "dialogue/lua/LuaEnvironment.h"

#include <lua.hpp>

#include "dialogue/database/DialogueDatabase.h"
#include "dialogue/lua/LuaStack.h"
#include "dialogue/sequencer/DialogueDebug.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/StringUtil.h"

namespace dialogue {
namespace {

// Registry key of the metatable shared by the actor proxies; InstallStoryTables registers it and
// ActorIndex looks it up under the same name.
constexpr const char* ACTOR_FIELDS_METATABLE = "Parlance.ActorFields";

// Works only in closures that carry the environment as upvalue 1. The pointer is a plain address,
// so the environment must stay in place as long as its Lua state can call them.
LuaEnvironment* EnvironmentOf(lua_State* state) {
    return static_cast<LuaEnvironment*>(lua_touserdata(state, lua_upvalueindex(1)));
}

// Nil is included, so a script may assign nil to a variable or field; tables, functions and
// userdata are refused.
bool IsStorableType(int type) {
    return type == LUA_TNIL || type == LUA_TBOOLEAN || type == LUA_TNUMBER || type == LUA_TSTRING;
}

// The view points into memory owned by Lua and holds only while something in Lua still refers to
// the string. lua_tolstring would turn a number into a text in its stack slot, so callers check
// for a string key first.
std::string_view KeyText(lua_State* state, int index) {
    std::size_t length = 0;
    const char* text = lua_tolstring(state, index, &length);
    return {text, length};
}

// The C++ halves of the table writes: they build C++ objects, so they run to completion
// (catching everything) before the caller may raise a Lua error.
enum class Write { Done, NoActor, TooLarge, Failed };

Write StoreVariable(VariableStore& store, std::string_view name, lua_State* state, int index) noexcept {
    try {
        LuaValue value = LuaStack::Read(state, index);
        // The limit is tested before storing, so a write that is refused never reaches
        // SetVariable.
        if (store.WouldExceedLimit(name, {}, value)) return Write::TooLarge;
        store.SetVariable(name, std::move(value));
        return Write::Done;
    } catch (...) {
        return Write::Failed;
    }
}

Write StoreActorField(VariableStore& store, std::string_view actor, std::string_view title, lua_State* state,
                      int index) noexcept {
    try {
        LuaValue value = LuaStack::Read(state, index);
        if (store.WouldExceedLimit(actor, title, value)) return Write::TooLarge;
        // A script can keep a proxy after a database load has dropped its actor; a write through
        // it then ends as NoActor.
        return store.SetActorField(actor, title, std::move(value)) ? Write::Done : Write::NoActor;
    } catch (...) {
        return Write::Failed;
    }
}

// luaL_error does not return, so no C++ object that needs a destructor may be alive here or in the
// calling metamethods; the string views and the enum need none. Done returns 0, the number of Lua
// results.
int RaiseWriteError(lua_State* state, Write result, std::string_view actor) {
    switch (result) {
    case Write::Done: return 0;
    // The name points into a Lua string, so it ends with a zero byte.
    case Write::NoActor: return luaL_error(state, "there is no actor named '%s'", actor.empty() ? "" : actor.data());
    case Write::TooLarge:
        return luaL_error(state, "the story's variables and actor fields may hold at most %d bytes of text",
                          static_cast<int>(VariableStore::MAX_SCRIPT_BYTES));
    case Write::Failed: return luaL_error(state, "not enough memory");
    }
    return 0;
}

int VariableIndex(lua_State* state) {
    LuaEnvironment* environment = EnvironmentOf(state);
    // Reading with a key that is not a text gives nil, as an unknown name does, while writing with
    // such a key raises an error.
    if (lua_type(state, 2) != LUA_TSTRING) {
        lua_pushnil(state);
        return 1;
    }
    const LuaValue* value = environment->Variables().FindVariable(KeyText(state, 2));
    if (value == nullptr) {
        lua_pushnil(state);
    } else {
        LuaStack::Push(state, *value);
    }
    return 1;
}

int VariableNewIndex(lua_State* state) {
    LuaEnvironment* environment = EnvironmentOf(state);
    // The key is checked first because the message below and KeyText both rely on it being a text.
    if (lua_type(state, 2) != LUA_TSTRING) return luaL_error(state, "Variable names must be texts");
    if (!IsStorableType(lua_type(state, 3))) {
        return luaL_error(state, "Variable[\"%s\"] can hold only nil, booleans, numbers and texts, not a %s",
                          lua_tostring(state, 2), luaL_typename(state, 3));
    }
    return RaiseWriteError(state, StoreVariable(environment->Variables(), KeyText(state, 2), state, 3), {});
}

// __pairs of Variable: iterates over a snapshot table of the current values.
int VariablePairs(lua_State* state) {
    // Returns the three values a generic for loop expects: next, the snapshot and a nil start key.
    // As the loop walks a copy, the script may assign to Variable inside it; the new values show
    // up only in the next pairs call.
    const VariableStore& store = EnvironmentOf(state)->Variables();
    lua_getglobal(state, "next");
    lua_createtable(state, 0, static_cast<int>(store.Variables().size()));
    for (std::size_t i = 0; i < store.Variables().size(); ++i) {
        const auto& variable = store.Variables()[i];
        // A Lua table cannot hold nil, so variables that are nil do not turn up in the loop.
        if (variable.second.IsNil()) continue;
        lua_pushlstring(state, variable.first.data(), variable.first.size());
        LuaStack::Push(state, variable.second);
        lua_rawset(state, -3);
    }
    lua_pushnil(state);
    return 3;
}

int ActorIndex(lua_State* state) {
    LuaEnvironment* environment = EnvironmentOf(state);
    // The store is asked before the cache, so an actor that is gone reads as nil even if a proxy
    // for it was made earlier.
    if (lua_type(state, 2) != LUA_TSTRING || environment->Variables().FindActor(KeyText(state, 2)) == nullptr) {
        lua_pushnil(state);
        return 1;
    }
    // One proxy per actor name, cached in upvalue 2; it looks its fields up by name, so
    // it never goes stale when the database is loaded again.
    lua_pushvalue(state, 2);
    // On a hit the cached proxy is already on top of the stack as the result. Actor["Ann"]
    // therefore gives the same userdata each time, and two reads compare equal.
    if (lua_rawget(state, lua_upvalueindex(2)) != LUA_TNIL) return 1;
    lua_pop(state, 1);
    // The proxy has no bytes of its own, just one user value: the actor's name.
    lua_newuserdatauv(state, 0, 1);
    lua_pushvalue(state, 2);
    lua_setiuservalue(state, -2, 1);
    luaL_setmetatable(state, ACTOR_FIELDS_METATABLE);
    // Stores a copy of the proxy under its name; the rawset pops the key and the copy, which
    // leaves the original on top to be returned.
    lua_pushvalue(state, 2);
    lua_pushvalue(state, -2);
    lua_rawset(state, lua_upvalueindex(2));
    return 1;
}

// Raises an error for any assignment to Actor, nil included. The "?" stands in for keys that have
// no text form, such as a table.
int ActorNewIndex(lua_State* state) {
    return luaL_error(state, "actors cannot be replaced; set their fields with Actor[\"%s\"][\"Field\"] = value",
                      lua_tostring(state, 2) ? lua_tostring(state, 2) : "?");
}

// Argument 1 must be a proxy made by ActorIndex, since its first user value is read as the name.
std::string_view ProxyActorName(lua_State* state) {
    lua_getiuservalue(state, 1, 1);
    std::string_view name = KeyText(state, -1);
    lua_pop(state, 1); // the name stays alive: the proxy's user value holds it
    return name;
}

int ActorFieldIndex(lua_State* state) {
    LuaEnvironment* environment = EnvironmentOf(state);
    std::string_view actor = ProxyActorName(state);
    if (lua_type(state, 2) != LUA_TSTRING) {
        lua_pushnil(state);
        return 1;
    }
    const LuaValue* value = environment->Variables().FindActorField(actor, KeyText(state, 2));
    if (value == nullptr) {
        lua_pushnil(state);
    } else {
        LuaStack::Push(state, *value);
    }
    return 1;
}

int ActorFieldNewIndex(lua_State* state) {
    LuaEnvironment* environment = EnvironmentOf(state);
    std::string_view actor = ProxyActorName(state);
    if (lua_type(state, 2) != LUA_TSTRING) return luaL_error(state, "actor field titles must be texts");
    if (!IsStorableType(lua_type(state, 3))) {
        return luaL_error(state, "actor fields can hold only nil, booleans, numbers and texts, not a %s",
                          luaL_typename(state, 3));
    }
    // The actor's name goes along so that the NoActor message can show it.
    return RaiseWriteError(state, StoreActorField(environment->Variables(), actor, KeyText(state, 2), state, 3), actor);
}

int ActorFieldPairs(lua_State* state) {
    LuaEnvironment* environment = EnvironmentOf(state);
    std::string_view name = ProxyActorName(state);
    lua_getglobal(state, "next");
    lua_newtable(state);
    // If the actor no longer exists the snapshot stays empty, so the loop in the script runs zero
    // times without an error.
    if (const VariableStore::ActorRecord* actor = environment->Variables().FindActor(name)) {
        for (std::size_t i = 0; i < actor->fields.size(); ++i) {
            const VariableStore::ActorField& field = actor->fields[i];
            if (field.value.IsNil()) continue;
            lua_pushlstring(state, field.title.data(), field.title.size());
            LuaStack::Push(state, field.value);
            lua_rawset(state, -3);
        }
    }
    lua_pushnil(state);
    return 3;
}

// Expects the metatable on top of the stack and leaves it there; with the closure pushed above it,
// the table is at -2.
void SetClosure(lua_State* state, LuaEnvironment* environment, const char* name, lua_CFunction function) {
    lua_pushlightuserdata(state, environment);
    lua_pushcclosure(state, function, 1);
    lua_setfield(state, -2, name);
}

// With __metatable set to false, getmetatable gives a script false, and setmetatable refuses to
// replace the metatable. tostring uses __name as the prefix of its text. Expects the metatable on
// top, like SetClosure.
void SetProtection(lua_State* state, const char* name) {
    lua_pushstring(state, name);
    lua_setfield(state, -2, "__name");
    lua_pushboolean(state, 0);
    lua_setfield(state, -2, "__metatable");
}

// Runs in protected mode with the environment as argument 1.
int InstallStoryTables(lua_State* state) {
    auto* environment = static_cast<LuaEnvironment*>(lua_touserdata(state, 1));

    // An empty userdata has no slots that could hold a value, so every read and write reaches the
    // metamethods; in a plain table, __index and __newindex would be passed over for keys already
    // present.
    lua_newuserdatauv(state, 0, 0); // 2: Variable
    lua_createtable(state, 0, 5);
    SetClosure(state, environment, "__index", VariableIndex);
    SetClosure(state, environment, "__newindex", VariableNewIndex);
    SetClosure(state, environment, "__pairs", VariablePairs);
    SetProtection(state, "Variable");
    lua_setmetatable(state, -2);

    luaL_newmetatable(state, ACTOR_FIELDS_METATABLE);
    SetClosure(state, environment, "__index", ActorFieldIndex);
    SetClosure(state, environment, "__newindex", ActorFieldNewIndex);
    SetClosure(state, environment, "__pairs", ActorFieldPairs);
    // Replaces the __name that luaL_newmetatable filled in; the registry key stays
    // ACTOR_FIELDS_METATABLE, so the lookup in ActorIndex still works.
    SetProtection(state, "ActorFields");
    lua_pop(state, 1);

    lua_newuserdatauv(state, 0, 0); // 3: Actor
    lua_createtable(state, 0, 4);
    // Built by hand because SetClosure gives a closure one upvalue, and ActorIndex needs two: the
    // environment, then the cache.
    lua_pushlightuserdata(state, environment);
    lua_newtable(state); // the proxy cache
    lua_pushcclosure(state, ActorIndex, 2);
    lua_setfield(state, -2, "__index");
    SetClosure(state, environment, "__newindex", ActorNewIndex);
    SetProtection(state, "Actor");
    lua_setmetatable(state, -2);

    // Actor is on top of the stack and Variable below it, so they are handed over in the reverse
    // of the order they were made.
    environment->Sandbox().SetRuntimeGlobal("Actor");
    environment->Sandbox().SetRuntimeGlobal("Variable");
    return 0;
}

const char* KindName(LuaSandbox::ChunkKind kind) {
    return kind == LuaSandbox::ChunkKind::Condition ? "condition" : "script";
}

} // namespace

LuaEnvironment::LuaEnvironment() : LuaEnvironment(LuaSandbox::Limits{}) {}

LuaEnvironment::LuaEnvironment(LuaSandbox::Limits limits) : sandbox_(limits) { InstallTables(); }

LuaEnvironment::~LuaEnvironment() {
    // The caches are emptied in the destructor body, which runs before any member is destroyed, so
    // the compiled functions are released while the sandbox still exists.
    conditions_.clear();
    scripts_.clear();
}

void LuaEnvironment::InstallTables() {
    lua_State* state = sandbox_.State();
    // Without a Lua state there is nothing to install into, and the environment is left without
    // story tables.
    if (state == nullptr) return;
    lua_pushcfunction(state, InstallStoryTables);
    lua_pushlightuserdata(state, this);
    // Creating tables and closures can raise a Lua error, for instance when memory runs out;
    // outside a protected call that would end the program through Lua's panic function.
    if (lua_pcall(state, 1, 0, 0) != LUA_OK) {
        engine::Log::Error(std::string("Parlance: could not install the Lua tables: ") + lua_tostring(state, -1));
        lua_pop(state, 1);
    }
}

void LuaEnvironment::LoadDatabase(const DialogueDatabase& database) {
    // The variables come first, so the global script sees the database's initial values and can
    // change them.
    variables_.LoadFromDatabase(database);
    if (!engine::IsBlank(database.globalUserScript, engine::SPACES_AND_LINE_BREAKS)) RunScript(database.globalUserScript);
}

const LuaEnvironment::CompiledChunk& LuaEnvironment::Compile(std::string_view code, LuaSandbox::ChunkKind kind) {
    // The same text can be used both as a condition and as a script, and the two compile
    // differently, so each kind has its own cache.
    ChunkCache& cache = kind == LuaSandbox::ChunkKind::Condition ? conditions_ : scripts_;
    auto found = cache.find(code);
    if (found != cache.end()) return found->second;
    CompiledChunk chunk;
    chunk.code = std::string(code);
    chunk.kind = kind;
    // A failed compile is cached as well, with its message: a broken text is compiled once, and
    // its error is reported again at each use.
    chunk.function = sandbox_.Compile(code, kind, KindName(kind), &chunk.error);
    return cache.emplace(std::string(code), std::move(chunk)).first->second;
}

void LuaEnvironment::ReportError(const CompiledChunk& chunk, const ScriptSite& site, const std::string& message) const {
    if (!DialogueDebug::LogErrors()) return;
    // One known id is enough to name the place; with both negative, the message gives only the
    // kind and the code.
    if (site.conversationID >= 0 || site.entryID >= 0) {
        DialogueDebug::Error(engine::Format("Parlance: Lua error in conversation {0}, entry {1} ({2} \"{3}\"): {4}",
                                            site.conversationID, site.entryID, KindName(chunk.kind), chunk.code,
                                            message));
    } else {
        DialogueDebug::Error(
            engine::Format("Parlance: Lua error ({0} \"{1}\"): {2}", KindName(chunk.kind), chunk.code, message));
    }
}

// Any error counts as false, so a broken condition closes its entry instead of opening it.
bool LuaEnvironment::IsTrue(const CompiledChunk& condition, const ScriptSite& site) {
    if (!condition.function) {
        ReportError(condition, site, condition.error);
        return false;
    }
    bool truth = false;
    std::string error;
    if (!sandbox_.CallForTruth(*condition.function, &truth, &error)) {
        ReportError(condition, site, error);
        return false;
    }
    return truth;
}

bool LuaEnvironment::IsTrue(std::string_view condition, const ScriptSite& site) {
    // Entries without conditions rely on this: a blank condition holds.
    if (engine::IsBlank(condition, engine::SPACES_AND_LINE_BREAKS)) return true;
    return IsTrue(Compile(condition, LuaSandbox::ChunkKind::Condition), site);
}

bool LuaEnvironment::RunScript(std::string_view script, const ScriptSite& site) {
    // An entry without a script counts as a success and never reaches the sandbox.
    if (engine::IsBlank(script, engine::SPACES_AND_LINE_BREAKS)) return true;
    const CompiledChunk& chunk = Compile(script, LuaSandbox::ChunkKind::Script);
    if (!chunk.function) {
        ReportError(chunk, site, chunk.error);
        return false;
    }
    std::string error;
    if (!sandbox_.Call(*chunk.function, nullptr, &error)) {
        ReportError(chunk, site, error);
        return false;
    }
    return true;
}

std::optional<LuaValue> LuaEnvironment::Evaluate(std::string_view expression, const ScriptSite& site) {
    // Blank text gives a default LuaValue, not an empty optional, so callers can tell "nothing to
    // evaluate" from an error.
    if (engine::IsBlank(expression, engine::SPACES_AND_LINE_BREAKS)) return LuaValue();
    // Compiled as a condition because its value is wanted; an expression with the same text as a
    // condition shares its cached chunk.
    const CompiledChunk& chunk = Compile(expression, LuaSandbox::ChunkKind::Condition);
    if (!chunk.function) {
        ReportError(chunk, site, chunk.error);
        return std::nullopt;
    }
    LuaValue result;
    std::string error;
    if (!sandbox_.Call(*chunk.function, &result, &error)) {
        ReportError(chunk, site, error);
        return std::nullopt;
    }
    return result;
}

} // namespace dialogue
