#pragma once

struct lua_State;

namespace dialogue {

// The standard functions that content may call, made safe to run under the sandbox's
// bounds. The count hook cannot stop C code, and Lua switches hooks off while a message
// handler or a finaliser runs, so everything that could loop in C or escape the hook is
// replaced here:
// - string.find, match, gmatch and gsub refuse a pattern whose matching could take more
//   than a fixed number of steps on the text (repetitions and %b multiply the steps by
//   the text's length, each step costs up to the pattern's length: sets and %f included);
// - string.rep of an empty result returns at once (Lua would loop n times copying nothing);
// - table.move, insert and remove loop here, checking the call's time as they go;
//   table.sort and concat refuse ranges larger than any table the memory bound allows;
// - xpcall's handler is skipped once the call's budget is spent (Lua would run it with
//   hooks off, where an endless loop in it could never be stopped);
// - setmetatable refuses a metatable with __gc: finalisers run outside every protected
//   call, with hooks off and without the memory bound;
// - print writes at most a few lines a second, each cut to a readable length.
class LuaBoundedLibrary {
public:
    // Runs inside the protected call that opens the libraries (global table on no stack).
    static void Install(lua_State* state);
};

} // namespace dialogue
