/*
 * Copies plain values out of a Lua stack into LuaValue objects and back. Both directions go
 * through double, because LuaValue has a single number type, so Push decides afresh whether a
 * number becomes a Lua integer or a float.
 */
#include "dialogue/lua/LuaStack.h"

#include <cmath>

#include <lua.hpp>

namespace dialogue {

LuaValue LuaStack::Read(lua_State* state, int index) {
    switch (lua_type(state, index)) {
    case LUA_TBOOLEAN: return LuaValue(lua_toboolean(state, index) != 0);
    case LUA_TNUMBER: return LuaValue(static_cast<double>(lua_tonumber(state, index)));
    case LUA_TSTRING: {
        std::size_t length = 0;
        // The explicit length keeps zero bytes inside the text, where reading it as a C string
        // would stop at the first one.
        const char* text = lua_tolstring(state, index, &length);
        return LuaValue(std::string(text, length));
    }
    default: return LuaValue();
    }
}

std::vector<LuaValue> LuaStack::ReadAll(lua_State* state) {
    int count = lua_gettop(state);
    std::vector<LuaValue> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) values.push_back(Read(state, i));
    return values;
}

void LuaStack::Push(lua_State* state, const LuaValue& value) {
    switch (value.GetType()) {
    case LuaValue::Type::Nil: lua_pushnil(state); break;
    case LuaValue::Type::Boolean: lua_pushboolean(state, value.IsTrue()); break;
    case LuaValue::Type::Number: {
        double number = value.AsNumber();
        // 9.2e18 lies just under 2^63, so the cast stays in range. 3.0 is pushed as the integer 3,
        // while 0.5, 1e19, NaN and infinity go as floats.
        if (number == std::trunc(number) && std::fabs(number) < 9.2e18) {
            lua_pushinteger(state, static_cast<lua_Integer>(number));
        } else {
            lua_pushnumber(state, number);
        }
        break;
    }
    case LuaValue::Type::Text: {
        const std::string& text = value.Text();
        lua_pushlstring(state, text.data(), text.size());
        break;
    }
    }
}

} // namespace dialogue
