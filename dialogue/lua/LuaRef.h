#pragma once

struct lua_State;

namespace dialogue {

// Owns one reference in a Lua state's registry (a compiled chunk, a table) and releases
// it when destroyed. Move-only. The state must outlive every LuaRef made from it; the
// LuaSandbox guarantees this for the references it hands out by clearing its caches
// before it closes the state.
class LuaRef {
public:
    LuaRef() = default;
    // Takes the value on top of the stack (popping it) into the registry.
    static LuaRef FromStackTop(lua_State* state);

    LuaRef(const LuaRef&) = delete;
    LuaRef& operator=(const LuaRef&) = delete;
    LuaRef(LuaRef&& other) noexcept;
    LuaRef& operator=(LuaRef&& other) noexcept;
    ~LuaRef();

    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }
    // Pushes the referenced value (nil for an empty reference).
    void Push(lua_State* state) const;
    void Reset();

private:
    LuaRef(lua_State* state, int ref) : state_(state), ref_(ref) {}

    lua_State* state_ = nullptr;
    int ref_ = -2; // LUA_NOREF
};

} // namespace dialogue
