#include "dialogue/lua/LuaBoundedLibrary.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <lua.hpp>

#include "dialogue/lua/LuaSandbox.h"

namespace dialogue {
namespace {

// Steps a pattern function may take in the worst case before we refuse it.
constexpr double PATTERN_STEP_BUDGET = 1.0e8;
// Elements a C loop handles between two looks at the clock.
constexpr lua_Integer CHECK_EVERY = 4096;
// More elements than a table can hold under the memory bound (each takes 16 bytes).
constexpr lua_Integer MAX_RANGE = lua_Integer {1} << 24;

// Items of a Lua pattern that can make a match try every remaining position of the text
// once more: the repetitions *, +, -, ? and a balanced match %bxy.
int CountBacktrackingItems(std::string_view pattern) {
    int count = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '%') {
            if (i + 1 < pattern.size() && pattern[i + 1] == 'b') ++count;
            ++i;
        } else if (c == '*' || c == '+' || c == '-' || c == '?') {
            ++count;
        }
    }
    return count;
}

// An upper bound of the steps of find, match, gsub or gmatch: every start position, times
// every choice of every backtracking item, times one pass over the pattern (a set or %f
// tests each of its characters, a literal run compares each of its characters).
double PatternSteps(std::size_t textLength, std::string_view pattern) {
    double positions = static_cast<double>(textLength) + 1.0;
    return std::pow(positions, CountBacktrackingItems(pattern) + 1) * static_cast<double>(std::max<std::size_t>(pattern.size(), 1));
}

// Wraps string.find / match / gmatch / gsub (the original is upvalue 1; upvalue 2 tells
// whether argument 4 may ask for a plain search).
int GuardedPatternFunction(lua_State* state) {
    std::size_t textLength = 0;
    std::size_t patternLength = 0;
    luaL_checklstring(state, 1, &textLength);
    const char* pattern = luaL_checklstring(state, 2, &patternLength);
    bool plain = lua_toboolean(state, lua_upvalueindex(2)) && lua_toboolean(state, 4);
    double steps = plain ? static_cast<double>(textLength) * static_cast<double>(patternLength)
                         : PatternSteps(textLength, {pattern, patternLength});
    if (steps > PATTERN_STEP_BUDGET) {
        return luaL_error(state, "pattern '%s' is too complex for a text of %d characters",
                          patternLength > 40 ? "(a long pattern)" : pattern, static_cast<int>(textLength));
    }
    int arguments = lua_gettop(state);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, arguments, LUA_MULTRET);
    return lua_gettop(state);
}

// string.rep: an empty result at once; otherwise the original (upvalue 1), whose work is
// one copy of the result, which the memory bound limits.
int BoundedRep(lua_State* state) {
    std::size_t length = 0;
    std::size_t separatorLength = 0;
    luaL_checklstring(state, 1, &length);
    lua_Integer count = luaL_checkinteger(state, 2);
    luaL_optlstring(state, 3, "", &separatorLength);
    if (count <= 0 || length + separatorLength == 0) {
        lua_pushliteral(state, "");
        return 1;
    }
    int arguments = lua_gettop(state);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, arguments, 1);
    return 1;
}

void CheckTable(lua_State* state, int index) {
    if (lua_type(state, index) != LUA_TTABLE) luaL_checktype(state, index, LUA_TTABLE);
}

// Moves one element (a1[from] to a2[to]) and looks at the clock now and then.
void MoveElement(lua_State* state, int source, lua_Integer from, int target, lua_Integer to, lua_Integer done) {
    lua_geti(state, source, from);
    lua_seti(state, target, to);
    if (done % CHECK_EVERY == 0) LuaSandbox::CheckBudget(state);
}

// table.move as Lua's, with the clock checked while it loops.
int BoundedMove(lua_State* state) {
    lua_Integer first = luaL_checkinteger(state, 2);
    lua_Integer last = luaL_checkinteger(state, 3);
    lua_Integer to = luaL_checkinteger(state, 4);
    int target = !lua_isnoneornil(state, 5) ? 5 : 1;
    CheckTable(state, 1);
    CheckTable(state, target);
    if (last >= first) {
        luaL_argcheck(state, first > 0 || last < LUA_MAXINTEGER + first, 3, "too many elements to move");
        lua_Integer count = last - first + 1;
        luaL_argcheck(state, to <= LUA_MAXINTEGER - count + 1, 4, "destination wrap around");
        bool forward = to > last || to > first || (target != 1 && !lua_compare(state, 1, target, LUA_OPEQ));
        for (lua_Integer i = 0; i < count; ++i) {
            lua_Integer k = forward ? i : count - 1 - i;
            MoveElement(state, 1, first + k, target, to + k, i + 1);
        }
    }
    lua_pushvalue(state, target);
    return 1;
}

// table.insert as Lua's, with the clock checked while it shifts (a __len may lie).
int BoundedInsert(lua_State* state) {
    CheckTable(state, 1);
    lua_Integer end = luaL_len(state, 1);
    end = static_cast<lua_Integer>(static_cast<lua_Unsigned>(end) + 1u); // the first empty element
    lua_Integer position = end;
    switch (lua_gettop(state)) {
    case 2: break;
    case 3: {
        position = luaL_checkinteger(state, 2);
        luaL_argcheck(state, static_cast<lua_Unsigned>(position) - 1u < static_cast<lua_Unsigned>(end), 2,
                      "position out of bounds");
        for (lua_Integer i = end; i > position; --i) MoveElement(state, 1, i - 1, 1, i, end - i + 1);
        break;
    }
    default: return luaL_error(state, "wrong number of arguments to 'insert'");
    }
    lua_seti(state, 1, position);
    return 0;
}

// table.remove as Lua's, with the clock checked while it shifts.
int BoundedRemove(lua_State* state) {
    CheckTable(state, 1);
    lua_Integer size = luaL_len(state, 1);
    lua_Integer position = luaL_optinteger(state, 2, size);
    if (position != size) {
        luaL_argcheck(state, static_cast<lua_Unsigned>(position) - 1u <= static_cast<lua_Unsigned>(size), 2,
                      "position out of bounds");
    }
    lua_geti(state, 1, position);
    for (lua_Integer done = 1; position < size; ++position, ++done) MoveElement(state, 1, position + 1, 1, position, done);
    lua_pushnil(state);
    lua_seti(state, 1, position);
    return 1;
}

// table.sort: refuses a length no real table can have here (a __len may lie), then the
// original (upvalue 1); a comparison function is Lua, so the count hook covers it.
int BoundedSort(lua_State* state) {
    CheckTable(state, 1);
    if (luaL_len(state, 1) > MAX_RANGE) return luaL_error(state, "table too large to sort");
    int arguments = lua_gettop(state);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, arguments, 0);
    return 0;
}

// table.concat: refuses a range no real table can have here, then the original.
int BoundedConcat(lua_State* state) {
    CheckTable(state, 1);
    lua_Integer first = luaL_optinteger(state, 3, 1);
    lua_Integer last = lua_isnoneornil(state, 4) ? luaL_len(state, 1) : luaL_checkinteger(state, 4);
    if (last > first && static_cast<lua_Unsigned>(last) - static_cast<lua_Unsigned>(first) >= static_cast<lua_Unsigned>(MAX_RANGE)) {
        return luaL_error(state, "too many elements to concatenate");
    }
    int arguments = lua_gettop(state);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, arguments, 1);
    return 1;
}

// The message handler xpcall installs in place of the script's (upvalue 1): once the
// budget is spent the error goes on as it is.
int GuardedHandler(lua_State* state) {
    if (LuaSandbox::BudgetSpent(state)) return 1;
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, 1);
    return 1;
}

// xpcall(f, handler, ...) with the handler guarded; the original is upvalue 1.
int GuardedXpcall(lua_State* state) {
    luaL_checktype(state, 2, LUA_TFUNCTION);
    lua_pushvalue(state, 2);
    lua_pushcclosure(state, GuardedHandler, 1);
    lua_replace(state, 2);
    int arguments = lua_gettop(state);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, arguments, LUA_MULTRET);
    return lua_gettop(state);
}

// setmetatable without finalisers; the original is upvalue 1. Lua marks an object for
// finalisation only when its metatable has __gc as it is set, so a later __gc does nothing.
int NoFinaliserSetmetatable(lua_State* state) {
    lua_pushliteral(state, "__gc");
    if (lua_type(state, 2) == LUA_TTABLE && lua_rawget(state, 2) != LUA_TNIL) {
        return luaL_error(state, "metatables with __gc are not allowed in story scripts");
    }
    lua_settop(state, 2);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, 2, 1);
    return 1;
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
    std::size_t length = 0;
    const char* text = lua_tolstring(state, -1, &length);
    LuaSandbox::PrintLine(state, {text, length});
    return 0;
}

void Wrap(lua_State* state, const char* name, lua_CFunction wrapper) {
    lua_getfield(state, -1, name);
    lua_pushcclosure(state, wrapper, 1);
    lua_setfield(state, -2, name);
}

void WrapPattern(lua_State* state, const char* name, bool allowsPlain) {
    lua_getfield(state, -1, name);
    lua_pushboolean(state, allowsPlain);
    lua_pushcclosure(state, GuardedPatternFunction, 2);
    lua_setfield(state, -2, name);
}

} // namespace

void LuaBoundedLibrary::Install(lua_State* state) {
    lua_pushglobaltable(state);
    Wrap(state, "xpcall", GuardedXpcall);
    Wrap(state, "setmetatable", NoFinaliserSetmetatable);
    lua_pushcfunction(state, Print);
    lua_setfield(state, -2, "print");
    lua_pop(state, 1);

    lua_getglobal(state, LUA_STRLIBNAME);
    WrapPattern(state, "find", true);
    WrapPattern(state, "match", false);
    WrapPattern(state, "gmatch", false);
    WrapPattern(state, "gsub", false);
    Wrap(state, "rep", BoundedRep);
    lua_pop(state, 1);

    lua_getglobal(state, LUA_TABLIBNAME);
    lua_pushcfunction(state, BoundedMove);
    lua_setfield(state, -2, "move");
    lua_pushcfunction(state, BoundedInsert);
    lua_setfield(state, -2, "insert");
    lua_pushcfunction(state, BoundedRemove);
    lua_setfield(state, -2, "remove");
    Wrap(state, "sort", BoundedSort);
    Wrap(state, "concat", BoundedConcat);
    lua_pop(state, 1);
}

} // namespace dialogue
