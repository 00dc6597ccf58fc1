#include "dialogue/lua/LuaSandbox.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <lua.hpp>

#include "dialogue/lua/LuaStack.h"
#include "engine/core/Log.h"
#include "engine/core/StringUtil.h"

namespace dialogue {
namespace {

// Backtracking steps a pattern function may take in the worst case before we refuse it.
constexpr double PATTERN_STEP_BUDGET = 1.0e8;
// Registered functions that call back into Lua may nest this deep.
constexpr int MAX_CALL_DEPTH = 32;

// Unescaped repetition characters of a Lua pattern; each one can multiply the steps of
// a backtracking match by the length of the text.
int CountRepetitions(const char* pattern, std::size_t length) {
    int count = 0;
    for (std::size_t i = 0; i < length; ++i) {
        char c = pattern[i];
        if (c == '%') {
            ++i;
        } else if (c == '*' || c == '+' || c == '-' || c == '?') {
            ++count;
        }
    }
    return count;
}

// Wraps string.find / match / gmatch / gsub (the original is upvalue 1).
int GuardedPatternFunction(lua_State* state) {
    std::size_t textLength = 0;
    std::size_t patternLength = 0;
    luaL_checklstring(state, 1, &textLength);
    const char* pattern = luaL_checklstring(state, 2, &patternLength);
    bool plain = lua_toboolean(state, lua_upvalueindex(2)) && lua_toboolean(state, 4);
    if (!plain) {
        int repetitions = CountRepetitions(pattern, patternLength);
        double steps = std::pow(static_cast<double>(textLength) + 1.0, repetitions + 1);
        if (repetitions > 0 && steps > PATTERN_STEP_BUDGET) {
            return luaL_error(state, "pattern '%s' is too complex for a text of %d characters", pattern,
                              static_cast<int>(textLength));
        }
    }
    int arguments = lua_gettop(state);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, arguments, LUA_MULTRET);
    return lua_gettop(state);
}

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

int Print(lua_State* state) {
    int count = lua_gettop(state);
    luaL_Buffer buffer;
    luaL_buffinit(state, &buffer);
    for (int i = 1; i <= count; ++i) {
        if (i > 1) luaL_addchar(&buffer, '\t');
        luaL_tolstring(state, i, nullptr);
        luaL_addvalue(&buffer);
    }
    luaL_pushresult(&buffer);
    WriteLogLine(engine::LogLevel::Info, "Lua: ", lua_tostring(state, -1));
    return 0;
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

void WrapField(lua_State* state, const char* name, lua_CFunction wrapper, bool allowsPlain) {
    lua_getfield(state, -1, name);
    lua_pushboolean(state, allowsPlain);
    lua_pushcclosure(state, wrapper, 2);
    lua_setfield(state, -2, name);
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
    lua_pushcfunction(state, Print);
    lua_setfield(state, -2, "print");
    lua_pop(state, 1);

    lua_getglobal(state, LUA_STRLIBNAME);
    lua_pushnil(state);
    lua_setfield(state, -2, "dump");
    WrapField(state, "find", GuardedPatternFunction, true);
    WrapField(state, "match", GuardedPatternFunction, false);
    WrapField(state, "gmatch", GuardedPatternFunction, false);
    WrapField(state, "gsub", GuardedPatternFunction, false);
    lua_pop(state, 1);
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
    lua_sethook(state_, &LuaSandbox::CountHook, LUA_MASKCOUNT, limits_.instructionsPerCall);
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

void LuaSandbox::CountHook(lua_State* state, lua_Debug* /*debug*/) {
    LuaSandbox* self = FromState(state);
    self->budgetSpent_ = true;
    // From now on every instruction fails, so pcall inside the script cannot go on looping.
    lua_sethook(state, &LuaSandbox::CountHook, LUA_MASKCOUNT, 1);
    luaL_error(state, "script stopped after %d instructions (endless loop?)", self->limits_.instructionsPerCall);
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
        lua_sethook(state_, &LuaSandbox::CountHook, LUA_MASKCOUNT, limits_.instructionsPerCall);
    }
    ++callDepth_;
    return true;
}

void LuaSandbox::EndCall(int status) {
    --callDepth_;
    if (callDepth_ == 0) {
        budgetSpent_ = false;
        lua_sethook(state_, &LuaSandbox::CountHook, LUA_MASKCOUNT, limits_.instructionsPerCall);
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
    lua_setglobal(state_, name.c_str());
}

void LuaSandbox::UnregisterFunction(const std::string& name) {
    auto found = functionIds_.find(name);
    if (found == functionIds_.end()) return;
    functions_.erase(found->second);
    functionIds_.erase(found);
    if (state_ != nullptr) {
        lua_pushnil(state_);
        lua_setglobal(state_, name.c_str());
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
