#pragma once

#include <vector>

#include "dialogue/lua/LuaValue.h"

struct lua_State;

namespace dialogue {

// Moves LuaValues between C++ and a Lua stack. Reading never raises a Lua error (texts
// are read only from string values, so nothing is converted in place); pushing a text
// can raise "not enough memory", so callers push only when no C++ object with a
// destructor is alive in their frame.
class LuaStack {
public:
    // nil, boolean, number or string at `index`; any other type reads as nil.
    static LuaValue Read(lua_State* state, int index);
    // Every value on the stack, bottom first.
    static std::vector<LuaValue> ReadAll(lua_State* state);
    // Numbers with no fraction are pushed as Lua integers, so "3" concatenates as "3".
    static void Push(lua_State* state, const LuaValue& value);
};

} // namespace dialogue
