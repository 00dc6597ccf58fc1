#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "dialogue/lua/LuaFunction.h"
#include "dialogue/lua/LuaRef.h"

struct lua_State;
struct lua_Debug;

namespace dialogue {

// One Lua 5.4 state in which story content runs, and nothing outside it:
// - libraries: base (without dofile, loadfile and collectgarbage; print writes to the
//   log), string (without string.dump), table, math and utf8; no io, os, package, debug
//   or coroutine;
// - only text chunks: every load, ours and the scripts' own load(), uses mode "t";
// - a budget per call of instructions and of wall-clock time: a count hook stops a
//   runaway script with an error, and once the budget is spent every further instruction
//   fails, so a script cannot catch the error with pcall (or in xpcall's handler) and go
//   on; the library functions that loop in C check the clock too (LuaBoundedLibrary);
// - a memory bound through its own allocator while content runs, so string.rep bombs
//   and growing tables fail with "not enough memory" instead of taking the process;
// - string.find, match, gmatch and gsub refuse a pattern whose backtracking could take
//   too long on the text it is given (the count hook cannot stop C code); scripts
//   cannot set finalisers (__gc);
// - the runtime's globals (Variable, Actor, the registered functions) and the methods of
//   strings cannot be replaced or detached by a script, not even with rawset or
//   setmetatable on the global table.
// Every call into Lua is protected; errors come back as text and are never thrown. Every
// C++ function registered here runs inside a wrapper that catches exceptions and raises
// them as Lua errors after the C++ objects are gone. Not thread-safe: one state, one
// thread (the main thread).
class LuaSandbox {
public:
    struct Limits {
        // Lua VM instructions one top-level call may run.
        int instructionsPerCall = 1'000'000;
        // Bytes the state may hold while content runs.
        std::size_t memoryBytes = 64u * 1024u * 1024u;
        // Wall-clock time one top-level call may take.
        std::chrono::milliseconds timePerCall {50};
    };

    // How a text is compiled: a condition is an expression ("return " + text), a script
    // a block of statements.
    enum class ChunkKind { Condition, Script };

    LuaSandbox();
    explicit LuaSandbox(Limits limits);
    ~LuaSandbox();
    LuaSandbox(const LuaSandbox&) = delete;
    LuaSandbox& operator=(const LuaSandbox&) = delete;

    // "Does this Lua compile?" for tools such as the story checker: compiles the text as a
    // condition or a script without running it. On failure `error` gets Lua's message.
    static bool CompileCheck(std::string_view code, ChunkKind kind, std::string* error = nullptr);

    // The raw state, for the environment that installs its tables. Null when the state
    // could not be created (every operation then fails with an error text).
    lua_State* State() const { return state_; }
    const Limits& GetLimits() const { return limits_; }

    // Compiles text into a function (never runs it). `chunkName` appears in messages.
    std::optional<LuaRef> Compile(std::string_view code, ChunkKind kind, std::string_view chunkName,
                                  std::string* error);

    // Calls `function` with no arguments under the bounds, in protected mode. On success
    // the first result (or nil) is stored in `result` when given; on failure `error`
    // gets the message and a traceback. Nested calls (a registered function that calls
    // back into Lua) share the outer call's instruction bound.
    bool Call(const LuaRef& function, LuaValue* result, std::string* error);
    // Same, but reports only the truth of the first result (the fast path of conditions).
    bool CallForTruth(const LuaRef& function, bool* truth, std::string* error);

    // Makes a C++ function callable from Lua as the global `name`, replacing any
    // function registered under that name.
    void RegisterFunction(const std::string& name, LuaFunction function);
    // Removes it; a script that kept a reference gets an error when it calls it.
    void UnregisterFunction(const std::string& name);
    bool IsFunctionRegistered(const std::string& name) const;
    // Makes the value on top of the stack (popped) the runtime's global `name`: scripts
    // read it and cannot replace it.
    void SetRuntimeGlobal(const std::string& name);

    // For library functions that loop in C: raises the budget's error when the running
    // call has spent its instructions or its time.
    static void CheckBudget(lua_State* state);
    static bool BudgetSpent(lua_State* state);
    // print's way to the log, a few lines a second at most.
    static void PrintLine(lua_State* state, std::string_view text);

    // Bytes the state holds now.
    std::size_t MemoryInUse() const { return memoryInUse_; }
    // True while content runs (inside Call).
    bool InCall() const { return callDepth_ > 0; }

private:
    struct Registered {
        std::string name;
        LuaFunction function;
    };

    static void* Allocate(void* userData, void* block, std::size_t oldSize, std::size_t newSize);
    static void CountHook(lua_State* state, lua_Debug* debug);
    static int CallRegistered(lua_State* state);
    static LuaSandbox* FromState(lua_State* state);

    int HookStep() const;
    void ArmHook();
    void EnforceBudget(lua_State* state);
    void WritePrintedLine(std::string_view text);
    bool BeginCall(std::string* error);
    void EndCall(int status);
    std::string ErrorText(int status) const;
    // Runs a registered function with the arguments on the stack; leaves its outcome in
    // pendingResult_ / pendingError_. Returns false when it failed.
    bool InvokeRegistered(lua_State* state, std::int64_t id) noexcept;

    Limits limits_;
    lua_State* state_ = nullptr;
    std::size_t memoryInUse_ = 0;
    int callDepth_ = 0;
    bool budgetSpent_ = false;
    int instructionsRun_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    std::string budgetError_;
    std::chrono::steady_clock::time_point printWindow_;
    int printLines_ = 0;
    int printDropped_ = 0;
    bool compiling_ = false;
    std::string warning_; // a Lua warning being assembled from its pieces
    std::int64_t nextFunctionId_ = 1;
    std::unordered_map<std::int64_t, std::shared_ptr<Registered>> functions_;
    std::unordered_map<std::string, std::int64_t> functionIds_;
    // The outcome of the registered function that ran last, handed to Lua by the wrapper
    // only after every C++ object of the call is destroyed (a Lua error is a longjmp).
    LuaValue pendingResult_;
    std::string pendingError_;
};

} // namespace dialogue
