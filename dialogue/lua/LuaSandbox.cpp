#include "dialogue/lua/LuaSandbox.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <lua.hpp>

#include "dialogue/lua/LuaBoundedLibrary.h"
#include "dialogue/lua/LuaStack.h"
#include "engine/core/Log.h"
#include "engine/core/StringUtil.h"

namespace dialogue {
namespace {

// Registered functions that call back into Lua may nest this deep.
constexpr int MAX_CALL_DEPTH = 32;
// Instructions between two looks of the count hook at the budget and the clock.
constexpr int HOOK_STEP = 1000;
// What print may write: lines a second, and bytes of one line.
constexpr int PRINT_LINES_PER_SECOND = 20;
constexpr std::size_t PRINT_LINE_BYTES = 1000;

// The registry key of the table of names that belong to the runtime: Variable, Actor
// and the registered functions. Only its address matters.
const char RUNTIME_GLOBALS_KEY = 0;

// load() that never accepts binary chunks (the original is upvalue 1).
int TextOnlyLoad(lua_State* state) {
    int arguments = lua_gettop(state);
    if (arguments < 3) {
        lua_settop(state, 3); // an absent environment stays absent: load sees 3 arguments
        arguments = 3;
    }
    lua_pushliteral(state, "t");
    lua_replace(state, 3);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, arguments, LUA_MULTRET);
    return lua_gettop(state);
}

void WriteLogLine(engine::LogLevel level, const char* prefix, const char* text) noexcept {
    try {
        std::string line = std::string(prefix) + text;
        engine::Log::Write(level, line);
    } catch (...) {
        // Logging must never unwind through Lua.
    }
}

int Traceback(lua_State* state) {
    const char* message = lua_tostring(state, 1);
    if (message == nullptr) {
        if (luaL_callmeta(state, 1, "__tostring") && lua_type(state, -1) == LUA_TSTRING) return 1;
        message = lua_pushfstring(state, "(error object is a %s value)", luaL_typename(state, 1));
    }
    luaL_traceback(state, state, message, 1);
    return 1;
}

int Panic(lua_State* state) {
    const char* message = lua_tostring(state, -1);
    WriteLogLine(engine::LogLevel::Error, "Parlance: Lua panic: ", message ? message : "(no message)");
    return 0;
}

void Warn(void* userData, const char* message, int toBeContinued) {
    auto* pending = static_cast<std::string*>(userData);
    try {
        if (pending->empty() && message[0] == '@') return; // control messages such as "@on"
        pending->append(message);
        if (!toBeContinued) {
            WriteLogLine(engine::LogLevel::Warning, "Lua warning: ", pending->c_str());
            pending->clear();
        }
    } catch (...) {
    }
}

void Require(lua_State* state, const char* name, lua_CFunction open) {
    luaL_requiref(state, name, open, 1);
    lua_pop(state, 1);
}

void PushRuntimeGlobals(lua_State* state) { lua_rawgetp(state, LUA_REGISTRYINDEX, &RUNTIME_GLOBALS_KEY); }

// True when the value at `index` is the global table and the key at `key` is a name of
// the runtime's (upvalue 1 is the table of those names).
bool IsRuntimeGlobal(lua_State* state, int table, int key) {
    if (lua_type(state, key) != LUA_TSTRING) return false;
    lua_pushglobaltable(state);
    bool global = lua_rawequal(state, table, -1);
    lua_pop(state, 1);
    if (!global) return false;
    lua_pushvalue(state, key);
    bool taken = lua_rawget(state, lua_upvalueindex(1)) != LUA_TNIL;
    lua_pop(state, 1);
    return taken;
}

int RefuseReplacing(lua_State* state, int key) {
    return luaL_error(state, "the global '%s' belongs to the dialogue runtime and cannot be replaced",
                      lua_tostring(state, key));
}

// __newindex of the global table: the runtime's names cannot be replaced.
int GuardedGlobalWrite(lua_State* state) {
    if (IsRuntimeGlobal(state, 1, 2)) return RefuseReplacing(state, 2);
    lua_settop(state, 3);
    lua_rawset(state, 1);
    return 0;
}

// rawset, which would go around __newindex, with the same rule.
int GuardedRawset(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    luaL_checkany(state, 2);
    luaL_checkany(state, 3);
    if (IsRuntimeGlobal(state, 1, 2)) return RefuseReplacing(state, 2);
    lua_settop(state, 3);
    lua_rawset(state, 1);
    return 1;
}

// The global table reads the runtime's names through __index and guards them against
// writes; its metatable cannot be read or replaced, so it cannot be detached.
void ProtectGlobals(lua_State* state) {
    lua_newtable(state);
    lua_pushvalue(state, -1);
    lua_rawsetp(state, LUA_REGISTRYINDEX, &RUNTIME_GLOBALS_KEY);
    lua_pushglobaltable(state);
    lua_createtable(state, 0, 3);
    lua_pushvalue(state, -3);
    lua_setfield(state, -2, "__index");
    lua_pushvalue(state, -3);
    lua_pushcclosure(state, GuardedGlobalWrite, 1);
    lua_setfield(state, -2, "__newindex");
    lua_pushboolean(state, 0);
    lua_setfield(state, -2, "__metatable");
    lua_setmetatable(state, -2);
    lua_pushvalue(state, -2);
    lua_pushcclosure(state, GuardedRawset, 1);
    lua_setfield(state, -2, "rawset");
    lua_pop(state, 2);
}

// Strings find their methods in a copy of the string library that scripts cannot reach,
// and their metatable cannot be read, so no script changes them for the next.
void ProtectStringMethods(lua_State* state) {
    lua_pushliteral(state, "");
    lua_getmetatable(state, -1);
    lua_newtable(state);
    lua_getglobal(state, LUA_STRLIBNAME);
    lua_pushnil(state);
    while (lua_next(state, -2) != 0) {
        lua_pushvalue(state, -2);
        lua_insert(state, -2);
        lua_rawset(state, -5);
    }
    lua_pop(state, 1);
    lua_setfield(state, -2, "__index");
    lua_pushboolean(state, 0);
    lua_setfield(state, -2, "__metatable");
    lua_pop(state, 2);
}

// Runs in protected mode: opens the libraries content may use and takes away the rest.
int OpenSafeLibraries(lua_State* state) {
    Require(state, LUA_GNAME, luaopen_base);
    Require(state, LUA_STRLIBNAME, luaopen_string);
    Require(state, LUA_TABLIBNAME, luaopen_table);
    Require(state, LUA_MATHLIBNAME, luaopen_math);
    Require(state, LUA_UTF8LIBNAME, luaopen_utf8);

    lua_pushglobaltable(state);
    for (const char* removed : {"dofile", "loadfile", "collectgarbage", "require"}) {
        lua_pushnil(state);
        lua_setfield(state, -2, removed);
    }
    lua_getfield(state, -1, "load");
    lua_pushcclosure(state, TextOnlyLoad, 1);
    lua_setfield(state, -2, "load");
    lua_pop(state, 1);

    lua_getglobal(state, LUA_STRLIBNAME);
    lua_pushnil(state);
    lua_setfield(state, -2, "dump");
    lua_pop(state, 1);
    LuaBoundedLibrary::Install(state);
    ProtectStringMethods(state);
    ProtectGlobals(state);
    return 0;
}

std::string ChunkText(std::string_view code, LuaSandbox::ChunkKind kind) {
    if (kind == LuaSandbox::ChunkKind::Condition) return "return " + std::string(code);
    return std::string(code);
}

bool StartsWithReturn(std::string_view code) {
    return engine::TrimStart(code, engine::SPACES_AND_LINE_BREAKS).starts_with("return");
}

// Compiles a chunk; a condition written as a block that returns ("return x > 1") is
// accepted too, but an assignment ("x = 1") is not a condition.
int LoadChunk(lua_State* state, std::string_view code, LuaSandbox::ChunkKind kind, const std::string& name) {
    std::string text = ChunkText(code, kind);
    int status = luaL_loadbufferx(state, text.data(), text.size(), name.c_str(), "t");
    if (status != LUA_OK && kind == LuaSandbox::ChunkKind::Condition && StartsWithReturn(code)) {
        int asBlock = luaL_loadbufferx(state, code.data(), code.size(), name.c_str(), "t");
        if (asBlock == LUA_OK) {
            lua_remove(state, -2); // the first attempt's message
            return LUA_OK;
        }
        lua_pop(state, 1); // keep the message of the expression form
    }
    return status;
}

struct ClosingState {
    lua_State* state = luaL_newstate();
    ~ClosingState() {
        if (state) lua_close(state);
    }
};

} // namespace

LuaSandbox::LuaSandbox() : LuaSandbox(Limits{}) {}

LuaSandbox::LuaSandbox(Limits limits) : limits_(limits) {
    state_ = lua_newstate(&LuaSandbox::Allocate, this);
    if (state_ == nullptr) {
        engine::Log::Error("Parlance: could not create the Lua state");
        return;
    }
    *static_cast<LuaSandbox**>(lua_getextraspace(state_)) = this;
    lua_atpanic(state_, Panic);
    lua_setwarnf(state_, Warn, &warning_);
    lua_pushcfunction(state_, OpenSafeLibraries);
    if (lua_pcall(state_, 0, 0, 0) != LUA_OK) {
        engine::Log::Error(std::string("Parlance: could not open the Lua libraries: ") + lua_tostring(state_, -1));
        lua_close(state_);
        state_ = nullptr;
        return;
    }
    ArmHook();
}

LuaSandbox::~LuaSandbox() {
    functions_.clear();
    if (state_ != nullptr) lua_close(state_);
}

LuaSandbox* LuaSandbox::FromState(lua_State* state) { return *static_cast<LuaSandbox**>(lua_getextraspace(state)); }

void* LuaSandbox::Allocate(void* userData, void* block, std::size_t oldSize, std::size_t newSize) {
    auto* self = static_cast<LuaSandbox*>(userData);
    std::size_t previous = block != nullptr ? oldSize : 0;
    if (newSize == 0) {
        std::free(block);
        self->memoryInUse_ -= previous;
        return nullptr;
    }
    bool bounded = self->callDepth_ > 0 || self->compiling_;
    if (bounded && newSize > previous && self->memoryInUse_ + (newSize - previous) > self->limits_.memoryBytes) {
        return nullptr; // Lua raises "not enough memory" inside the protected call
    }
    void* resized = std::realloc(block, newSize);
    if (resized == nullptr) return nullptr;
    self->memoryInUse_ = self->memoryInUse_ - previous + newSize;
    return resized;
}

int LuaSandbox::HookStep() const { return std::max(1, std::min(HOOK_STEP, limits_.instructionsPerCall)); }

// Every call is watched too: a loop of few instructions may call a C function that
// takes long each time (sorting, searching a long text).
void LuaSandbox::ArmHook() { lua_sethook(state_, &LuaSandbox::CountHook, LUA_MASKCOUNT | LUA_MASKCALL, HookStep()); }

void LuaSandbox::CountHook(lua_State* state, lua_Debug* debug) {
    LuaSandbox* self = FromState(state);
    if (debug->event == LUA_HOOKCOUNT && !self->budgetSpent_) self->instructionsRun_ += self->HookStep();
    self->EnforceBudget(state);
}

void LuaSandbox::EnforceBudget(lua_State* state) {
    if (callDepth_ == 0) return;
    if (!budgetSpent_) {
        if (instructionsRun_ >= limits_.instructionsPerCall) {
            budgetError_ = "script stopped after " + std::to_string(limits_.instructionsPerCall) + " instructions (endless loop?)";
        } else if (std::chrono::steady_clock::now() >= deadline_) {
            budgetError_ = "script stopped after " + std::to_string(limits_.timePerCall.count()) + " ms (endless loop?)";
        } else {
            return;
        }
        budgetSpent_ = true;
        // From now on every instruction fails, so pcall inside the script cannot go on looping.
        lua_sethook(state, &LuaSandbox::CountHook, LUA_MASKCOUNT | LUA_MASKCALL, 1);
    }
    luaL_error(state, "%s", budgetError_.c_str());
}

void LuaSandbox::CheckBudget(lua_State* state) { FromState(state)->EnforceBudget(state); }

bool LuaSandbox::BudgetSpent(lua_State* state) { return FromState(state)->budgetSpent_; }

void LuaSandbox::PrintLine(lua_State* state, std::string_view text) {
    FromState(state)->WritePrintedLine(text);
}

void LuaSandbox::WritePrintedLine(std::string_view text) {
    auto now = std::chrono::steady_clock::now();
    if (now - printWindow_ >= std::chrono::seconds(1)) {
        if (printDropped_ > 0) {
            WriteLogLine(engine::LogLevel::Warning, "Lua: ",
                         (std::to_string(printDropped_) + " printed lines were dropped (at most " +
                          std::to_string(PRINT_LINES_PER_SECOND) + " a second)").c_str());
        }
        printWindow_ = now;
        printLines_ = 0;
        printDropped_ = 0;
    }
    if (printLines_ >= PRINT_LINES_PER_SECOND) {
        ++printDropped_;
        return;
    }
    ++printLines_;
    std::string line(text.substr(0, PRINT_LINE_BYTES));
    if (text.size() > PRINT_LINE_BYTES) line += " ... (" + std::to_string(text.size() - PRINT_LINE_BYTES) + " more bytes)";
    WriteLogLine(engine::LogLevel::Info, "Lua: ", line.c_str());
}

bool LuaSandbox::CompileCheck(std::string_view code, ChunkKind kind, std::string* error) {
    thread_local ClosingState checker;
    if (checker.state == nullptr) {
        if (error) *error = "Lua state unavailable";
        return false;
    }
    int status = LoadChunk(checker.state, code, kind, "=check");
    if (status != LUA_OK && error) {
        const char* message = lua_tostring(checker.state, -1);
        *error = message ? message : "unknown error";
    }
    lua_settop(checker.state, 0);
    return status == LUA_OK;
}

std::optional<LuaRef> LuaSandbox::Compile(std::string_view code, ChunkKind kind, std::string_view chunkName,
                                          std::string* error) {
    if (state_ == nullptr) {
        if (error) *error = "Lua state unavailable";
        return std::nullopt;
    }
    compiling_ = true;
    int status = LoadChunk(state_, code, kind, "=" + std::string(chunkName));
    compiling_ = false;
    if (status != LUA_OK) {
        if (error) {
            const char* message = lua_tostring(state_, -1);
            *error = message ? message : "unknown error";
        }
        lua_pop(state_, 1);
        return std::nullopt;
    }
    return LuaRef::FromStackTop(state_);
}

bool LuaSandbox::BeginCall(std::string* error) {
    if (state_ == nullptr) {
        if (error) *error = "Lua state unavailable";
        return false;
    }
    if (callDepth_ >= MAX_CALL_DEPTH) {
        if (error) *error = "Lua calls nested too deeply";
        return false;
    }
    if (callDepth_ == 0) {
        budgetSpent_ = false;
        instructionsRun_ = 0;
        deadline_ = std::chrono::steady_clock::now() + limits_.timePerCall;
        ArmHook();
    }
    ++callDepth_;
    return true;
}

void LuaSandbox::EndCall(int status) {
    --callDepth_;
    if (callDepth_ == 0) {
        budgetSpent_ = false;
        ArmHook();
        if (status == LUA_ERRMEM) lua_gc(state_, LUA_GCCOLLECT);
    }
}

std::string LuaSandbox::ErrorText(int status) const {
    const char* message = lua_tostring(state_, -1);
    std::string text = message ? message : "unknown error";
    if (status == LUA_ERRMEM) {
        text += " (the limit is " + std::to_string(limits_.memoryBytes) + " bytes)";
    }
    return text;
}

bool LuaSandbox::Call(const LuaRef& function, LuaValue* result, std::string* error) {
    if (!BeginCall(error)) return false;
    int base = lua_gettop(state_);
    lua_pushcfunction(state_, Traceback);
    function.Push(state_);
    int status = lua_pcall(state_, 0, 1, base + 1);
    if (status == LUA_OK) {
        if (result) *result = LuaStack::Read(state_, -1);
    } else if (error) {
        *error = ErrorText(status);
    }
    lua_settop(state_, base);
    EndCall(status);
    return status == LUA_OK;
}

bool LuaSandbox::CallForTruth(const LuaRef& function, bool* truth, std::string* error) {
    if (!BeginCall(error)) return false;
    int base = lua_gettop(state_);
    lua_pushcfunction(state_, Traceback);
    function.Push(state_);
    int status = lua_pcall(state_, 0, 1, base + 1);
    if (status == LUA_OK) {
        if (truth) *truth = lua_toboolean(state_, -1) != 0;
    } else if (error) {
        *error = ErrorText(status);
    }
    lua_settop(state_, base);
    EndCall(status);
    return status == LUA_OK;
}

void LuaSandbox::RegisterFunction(const std::string& name, LuaFunction function) {
    if (state_ == nullptr || name.empty()) return;
    UnregisterFunction(name);
    std::int64_t id = nextFunctionId_++;
    functions_[id] = std::make_shared<Registered>(Registered{name, std::move(function)});
    functionIds_[name] = id;
    lua_pushinteger(state_, id);
    lua_pushlstring(state_, name.data(), name.size());
    lua_pushcclosure(state_, &LuaSandbox::CallRegistered, 2);
    SetRuntimeGlobal(name);
}

void LuaSandbox::SetRuntimeGlobal(const std::string& name) {
    PushRuntimeGlobals(state_);
    lua_insert(state_, -2);
    lua_setfield(state_, -2, name.c_str());
    lua_pop(state_, 1);
    // A script may have made a global of that name before it was the runtime's.
    lua_pushglobaltable(state_);
    lua_pushlstring(state_, name.data(), name.size());
    lua_pushnil(state_);
    lua_rawset(state_, -3);
    lua_pop(state_, 1);
}

void LuaSandbox::UnregisterFunction(const std::string& name) {
    auto found = functionIds_.find(name);
    if (found == functionIds_.end()) return;
    functions_.erase(found->second);
    functionIds_.erase(found);
    if (state_ != nullptr) {
        PushRuntimeGlobals(state_);
        lua_pushnil(state_);
        lua_setfield(state_, -2, name.c_str());
        lua_pop(state_, 1);
    }
}

bool LuaSandbox::IsFunctionRegistered(const std::string& name) const { return functionIds_.count(name) != 0; }

bool LuaSandbox::InvokeRegistered(lua_State* state, std::int64_t id) noexcept {
    pendingResult_ = LuaValue();
    pendingError_.clear();
    std::shared_ptr<Registered> function;
    try {
        auto found = functions_.find(id);
        if (found == functions_.end()) {
            std::size_t length = 0;
            const char* name = lua_tolstring(state, lua_upvalueindex(2), &length);
            pendingError_ = "function '" + std::string(name, length) + "' is no longer registered";
            return false;
        }
        function = found->second; // stays alive even if it unregisters itself while running
        std::vector<LuaValue> arguments = LuaStack::ReadAll(state);
        pendingResult_ = function->function(arguments);
        return true;
    } catch (const std::exception& exception) {
        try {
            pendingError_ = (function ? function->name + ": " : std::string()) + exception.what();
        } catch (...) {
        }
    } catch (...) {
        try {
            pendingError_ = (function ? function->name + ": " : std::string()) + "unknown C++ exception";
        } catch (...) {
        }
    }
    return false;
}

int LuaSandbox::CallRegistered(lua_State* state) {
    LuaSandbox* self = FromState(state);
    std::int64_t id = lua_tointeger(state, lua_upvalueindex(1));
    // Every C++ object of the call is gone before Lua may longjmp (error or out of memory).
    if (!self->InvokeRegistered(state, id)) {
        return luaL_error(state, "%s", self->pendingError_.c_str());
    }
    LuaStack::Push(state, self->pendingResult_);
    return 1;
}

} // namespace dialogue
