/*
 * Keeps Lua values alive in the registry under an integer key, which moves hand over so that one
 * owner releases each slot.
 */
#include "dialogue/lua/LuaRef.h"

#include <lua.hpp>

namespace dialogue {

LuaRef LuaRef::FromStackTop(lua_State* state) {
    // A nil on top gives LUA_REFNIL, which uses no slot and counts as invalid.
    int ref = luaL_ref(state, LUA_REGISTRYINDEX);
    return LuaRef(state, ref);
}

LuaRef::LuaRef(LuaRef&& other) noexcept : state_(other.state_), ref_(other.ref_) {
    other.state_ = nullptr;
    other.ref_ = LUA_NOREF;
}

LuaRef& LuaRef::operator=(LuaRef&& other) noexcept {
    if (this != &other) {
        // Must precede the overwrite, or the old slot's value would stay referenced in the
        // registry.
        Reset();
        state_ = other.state_;
        ref_ = other.ref_;
        other.state_ = nullptr;
        other.ref_ = LUA_NOREF;
    }
    return *this;
}

LuaRef::~LuaRef() { Reset(); }

bool LuaRef::IsValid() const { return state_ != nullptr && ref_ != LUA_NOREF && ref_ != LUA_REFNIL; }

void LuaRef::Push(lua_State* state) const {
    if (IsValid()) {
        lua_rawgeti(state, LUA_REGISTRYINDEX, ref_);
    } else {
        lua_pushnil(state);
    }
}

void LuaRef::Reset() {
    if (state_ != nullptr && ref_ != LUA_NOREF && ref_ != LUA_REFNIL) {
        luaL_unref(state_, LUA_REGISTRYINDEX, ref_);
    }
    // Makes a repeated Reset, or the destructor after one, do nothing.
    state_ = nullptr;
    ref_ = LUA_NOREF;
}

} // namespace dialogue
