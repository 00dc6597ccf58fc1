/*
 * Feeds Lua snippets to sandboxed environments and checks what is refused, what keeps working and
 * how failures are reported. The helpers return an error text or a value directly, while RunScript
 * and IsTrue go the way story content does and write failures to the log. Within one test the
 * environments keep their state from call to call, and several tests depend on this; the next test
 * starts with new ones. The last test needs no environment, because it only checks syntax.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/lua/LuaEnvironment.h"
#include "dialogue/lua/LuaSandbox.h"
#include "support/LogCapture.h"

using namespace dialogue;

namespace {

// Sandboxes with small bounds so that the escape tests run quickly: `lua` is bound by
// instructions (its clock is generous, so a busy machine changes nothing), `clocked` by
// its 50 ms alone, for the scripts that run few instructions for a long time.
struct Sandbox : ::testing::Test {
    // The memory bound of both environments is 8,388,608 bytes. The string of 4e6 characters used
    // by the search loop fits into it, while the 100,000,000 characters of the string.rep bomb do
    // not. The doubling bomb starts with one byte and would reach the bound by its 23rd round of
    // 64.
    LuaEnvironment lua{LuaSandbox::Limits{.instructionsPerCall = 200'000,
                                          .memoryBytes = 8u * 1024u * 1024u,
                                          .timePerCall = std::chrono::seconds(20)}};
    LuaEnvironment clocked{LuaSandbox::Limits{.instructionsPerCall = 1'000'000'000,
                                              .memoryBytes = 8u * 1024u * 1024u,
                                              .timePerCall = std::chrono::milliseconds(50)}};
    testing_support::LogCapture log;

    // Returns an empty text when the script ran to its end, and otherwise the compile error or the
    // runtime error. It calls the sandbox itself, so the test gets the bare message without the
    // conversation and entry that a log line carries.
    static std::string ErrorOf(LuaEnvironment& environment, const std::string& script) {
        std::string error;
        const auto& chunk = environment.Compile(script, LuaSandbox::ChunkKind::Script);
        if (!chunk.function) return chunk.error;
        if (environment.Sandbox().Call(*chunk.function, nullptr, &error)) return "";
        return error;
    }
    std::string ErrorOf(const std::string& script) { return ErrorOf(lua, script); }
    // A failed evaluation turns into a text that no test expects, so it shows up as a plain
    // mismatch. A nil result is something else: it is a valid value and equals LuaValue().
    LuaValue ValueOf(const std::string& expression) { return lua.Evaluate(expression).value_or(LuaValue("<failed>")); }
};

// An empty expectedError accepts whatever message comes, because an empty text is found in every
// string. It suits rows where more than one bound may be reached first. The row must still fail,
// since the loop also checks that there is an error.
struct Escape {
    const char* name;
    const char* script;
    const char* expectedError; // a part of the error text
};

} // namespace

// Each of these must fail inside the sandbox, with the error handed back as text.
TEST_F(Sandbox, RefusesEscapesAndBombs) {
    // The rows run one after another on shared states, so a row also shows that the ones before it
    // left its environment usable. Add a row that changes a global with care, because later rows
    // and the checks after the loop see the change.
    const Escape escapes[] = {
        {"io is absent", "io.open('/etc/passwd')", "global 'io'"},
        {"os is absent", "os.execute('true')", "global 'os'"},
        {"package is absent", "package.loadlib('x', 'y')", "global 'package'"},
        {"debug is absent", "debug.sethook()", "global 'debug'"},
        {"require is absent", "require('os')", "global 'require'"},
        {"dofile is absent", "dofile('/etc/passwd')", "global 'dofile'"},
        {"loadfile is absent", "loadfile('/etc/passwd')", "global 'loadfile'"},
        {"string.dump is absent", "string.dump(print)", "field 'dump'"},
        {"binary chunks are refused", "assert(load('\\27Lua\\84\\0\\25\\147\\13\\10\\26\\10'))", "binary chunk"},
        {"load cannot be asked for binary", "assert(load('\\27Lua', 'x', 'b'))", "binary chunk"},
        {"endless loop", "while true do end", "instructions"},
        {"endless loop caught by pcall", "while true do pcall(function() while true do end end) end", "instructions"},
        {"endless recursion", "local function f() return 1 + f() end f()", ""},
        {"string.rep bomb", "local s = string.rep('x', 100000000)", "not enough memory"},
        {"string.rep beyond any size", "local s = string.rep('x', 1 << 62)", "too large"},
        {"doubling bomb", "local s = 'x' for i = 1, 64 do s = s .. s end", "not enough memory"},
        {"table bomb", "local t = {} for i = 1, 1e9 do t[i] = i end", ""},
        {"variable store bomb", "local s = string.rep('x', 1e6) for i = 1, 1e6 do Variable['v' .. i] = s end", "at most"},
        {"backtracking pattern bomb", "string.find(string.rep('a', 5000), '.-.-.-.-b')", "too complex"},
        // Lua runs a message handler with hooks off when the error came from the hook.
        {"endless loop in xpcall's handler", "xpcall(error, function() while true do end end)", "instructions"},
        {"endless loop in the handler of a spent budget",
         "while true do xpcall(function() while true do end end, function() while true do end end) end", "instructions"},
        // Loops inside C, which the count hook cannot see.
        {"string.rep of nothing, 2^60 times", "error(#string.rep('', 2^60) .. ' bytes')", "0 bytes"},
        {"table.move over 2^60 elements", "table.move({}, 1, 2^60, 2)", "ms (endless loop?)"},
        {"table.insert behind a lying __len",
         "table.insert(setmetatable({}, {__len = function() return 2^60 end}), 1, 0)", "ms (endless loop?)"},
        {"table.remove behind a lying __len", "table.remove(setmetatable({}, {__len = function() return 2^60 end}), 1)",
         "ms (endless loop?)"},
        {"table.sort behind a lying __len", "table.sort(setmetatable({}, {__len = function() return 2^40 end}))",
         "too large"},
        {"table.concat over 2^40 elements", "table.concat(setmetatable({}, {__index = rawlen}), '', 1, 2^40)",
         "too many"},
        {"balanced match on a million brackets", "string.rep('(', 1e6):find('%b()')", "too complex"},
        {"a long character set", "string.rep('a', 1e6):find('[' .. string.rep('b', 1e5) .. ']')", "too complex"},
        {"a long frontier set", "string.rep('a', 1e6):find('%f[' .. string.rep('b', 1e5) .. ']')", "too complex"},
        {"a long literal", "string.rep('a', 2e6):find(string.rep('a', 1e5) .. 'b.')", "too complex"},
        // Few instructions, much time.
        {"searching a long text in a loop", "local s = string.rep('a', 4e6) while true do s:find('b', 1, true) end",
         "ms (endless loop?)"},
        {"sorting in a loop", "local t = {} for i = 1, 3e4 do t[i] = -i end while true do table.sort(t) end",
         "ms (endless loop?)"},
        {"printing in a loop", "while true do print(string.rep('x', 1e5)) end", "ms (endless loop?)"},
        // Finalisers run outside every protected call, with hooks off and no memory bound.
        {"a finaliser", "setmetatable({}, {__gc = function() while true do end end})", "__gc"},
        {"a placeholder finaliser", "setmetatable({}, {__gc = false})", "__gc"},
        // What later scripts rely on.
        {"rawset over Variable", "rawset(_G, 'Variable', {})", "cannot be replaced"},
        {"rawset over Actor", "rawset(_G, 'Actor', {})", "cannot be replaced"},
        {"detaching the global table", "setmetatable(_G, nil)", "protected metatable"},
        {"reading the global table's metatable", "getmetatable(_G).__newindex = nil", "boolean"},
        {"replacing the string methods", "getmetatable('').__index = {}", "boolean"},
        {"replacing a registered function", "Registered = function() end", "cannot be replaced"},
        {"removing a registered function", "rawset(_G, 'Registered', nil)", "cannot be replaced"},
    };
    // The last two rows try to overwrite and to delete this function, and a check after the loop
    // calls it to show that it is still there.
    lua.RegisterTypedFunction("Registered", [](int value) -> double { return value * 2; });
    clocked.RegisterTypedFunction("Registered", [](int value) -> double { return value * 2; });
    for (const Escape& escape : escapes) {
        // The expected text also picks the environment: rows that end in this suffix run against
        // the 50 ms clock, the others against the instruction and memory bounds. A new row that
        // should be stopped by time must therefore spell the suffix exactly.
        bool stoppedByTheClock = std::string_view(escape.expectedError).ends_with("ms (endless loop?)");
        std::string error = ErrorOf(stoppedByTheClock ? clocked : lua, escape.script);
        EXPECT_FALSE(error.empty()) << escape.name;
        EXPECT_NE(error.find(escape.expectedError), std::string::npos) << escape.name << ": " << error;
    }
    // After all of that the state still works, with everything the story relies on.
    EXPECT_EQ(ValueOf("1 + 2"), LuaValue(3));
    EXPECT_TRUE(lua.RunScript("Variable['Gold'] = 7"));
    EXPECT_EQ(lua.Variables().GetVariable("Gold"), LuaValue(7));
    // Joins two checks in one text: 4 is still doubled to 8, and string methods still work. The
    // function returns a double, which Lua would write as 8.0 if it arrived as a float, so this
    // also shows that whole results arrive as integers.
    EXPECT_EQ(ValueOf("Registered(4) .. ('ab'):upper()"), LuaValue("8AB"));
    // print wrote a few cut lines, not the loop's worth.
    int printed = 0;
    // The printing row writes 100,000 characters per call until the clock stops it. Both the
    // length of a line and the number of lines must stay bounded, or one script could flood the
    // log.
    for (const std::string& line : log.Texts(engine::LogLevel::Info)) {
        if (!line.starts_with("Lua: ")) continue;
        ++printed;
        EXPECT_LT(line.size(), 1100u);
    }
    EXPECT_LE(printed, 20);
}

// A refused script is one error naming where it came from, and the story goes on.
TEST_F(Sandbox, ARefusedScriptIsOneErrorNamingItsEntry) {
    // One script loops in Lua code inside a message handler and the other inside a C library
    // function. Both must end in the same kind of report.
    for (const char* script : {"xpcall(error, function() while true do end end)", "table.move({}, 1, 2^60, 2)"}) {
        SCOPED_TRACE(script);
        // A capture of its own for each script, so that the count of one error below does not
        // include the previous round.
        testing_support::LogCapture errors;
        // The site gives the conversation first and the entry second, which is where "conversation
        // 3, entry 7" in the message comes from.
        EXPECT_FALSE(clocked.RunScript(script, ScriptSite{3, 7}));
        std::vector<std::string> lines = errors.Texts(engine::LogLevel::Error);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].starts_with("Parlance: Lua error in conversation 3, entry 7 (script ")) << lines[0];
        EXPECT_NE(lines[0].find("(endless loop?)"), std::string::npos) << lines[0];
        // The same environment must answer a simple condition straight after it was stopped.
        EXPECT_TRUE(clocked.IsTrue("1 < 2"));
    }
}

// The counterpart of the refusals: ordinary library use must go through unharmed. In 'hello world'
// the match 'o w' spans positions 5 to 7, and select(2, ...) picks the end, 7. utf8.len counts two
// characters and not their bytes. load still accepts source text, as only binary chunks are
// refused.
TEST_F(Sandbox, SafeLibrariesWork) {
    EXPECT_EQ(ValueOf("string.format('%d-%s', 7, 'x')"), LuaValue("7-x"));
    EXPECT_EQ(ValueOf("math.max(2, 9)"), LuaValue(9));
    EXPECT_EQ(ValueOf("table.concat({'a', 'b'}, ',')"), LuaValue("a,b"));
    EXPECT_EQ(ValueOf("utf8.len('\\u{4F60}\\u{597D}')"), LuaValue(2));
    EXPECT_EQ(ValueOf("select(2, string.find('hello world', 'o w'))"), LuaValue(7));
    EXPECT_EQ(ValueOf("load('return 40 + 2')()"), LuaValue(42));
    EXPECT_EQ(ValueOf("('abc'):rep(2)"), LuaValue("abcabc"));
}

// The arguments are joined by a tab, as in standard Lua, and the line gets the prefix "Lua: ".
TEST_F(Sandbox, PrintWritesToTheLog) {
    lua.RunScript("print('hello', 3)");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Lua: hello\t3"));
}

// Variable is a view of the C++ store, so writes on either side are seen on the other: 10 set from
// C++ becomes 15 through the script. An unknown name reads as nil, whereas an unknown global
// raises an error.
TEST_F(Sandbox, VariableTableReadsAndWritesTheStore) {
    lua.Variables().SetVariable("Gold", LuaValue(10));
    EXPECT_TRUE(lua.IsTrue("Variable[\"Gold\"] == 10"));
    EXPECT_TRUE(lua.RunScript("Variable[\"Gold\"] = Variable[\"Gold\"] + 5; Variable[\"Met\"] = true"));
    EXPECT_EQ(lua.Variables().GetVariable("Gold"), LuaValue(15));
    EXPECT_EQ(lua.Variables().GetVariable("Met"), LuaValue(true));
    EXPECT_EQ(ValueOf("'gold: ' .. Variable['Gold']"), LuaValue("gold: 15"));
    EXPECT_EQ(ValueOf("Variable['Unknown']"), LuaValue());
}

// The store takes plain values only, so a table is refused when it is assigned and not when it is
// read later. The names Variable and Actor are protected, but scripts may create globals of their
// own, and these last from one call to the next.
TEST_F(Sandbox, VariableTableRefusesTablesAndReplacement) {
    EXPECT_NE(ErrorOf("Variable['x'] = {}").find("only nil, booleans, numbers and texts"), std::string::npos);
    EXPECT_NE(ErrorOf("Variable = {}").find("cannot be replaced"), std::string::npos);
    EXPECT_NE(ErrorOf("Actor = 1").find("cannot be replaced"), std::string::npos);
    EXPECT_TRUE(lua.RunScript("myGlobal = 4"));
    EXPECT_EQ(ValueOf("myGlobal"), LuaValue(4));
}

// The values live in the C++ store, yet pairs must still visit them: 1 + 2 gives 3. The loop is
// wrapped in a function called on the spot because ValueOf takes an expression.
TEST_F(Sandbox, PairsOverVariables) {
    lua.Variables().SetVariable("a", LuaValue(1));
    lua.Variables().SetVariable("b", LuaValue(2));
    EXPECT_EQ(ValueOf("(function() local n = 0 for k, v in pairs(Variable) do n = n + v end return n end)()"),
              LuaValue(3));
}

// The first condition compiles and fails when it runs, the second does not compile. Both count as
// false, which hides the content concerned, and both leave one error. rfind with position 0 tests
// that the message starts with the given text.
TEST_F(Sandbox, ConditionErrorsAreFalseAndLogged) {
    EXPECT_FALSE(lua.IsTrue("nil < 1", ScriptSite{3, 7}));
    EXPECT_FALSE(lua.IsTrue("this is not lua", ScriptSite{3, 8}));
    auto errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("Parlance: Lua error in conversation 3, entry 7 (condition \"nil < 1\"): ", 0), 0u)
        << errors[0];
    EXPECT_EQ(errors[1].rfind("Parlance: Lua error in conversation 3, entry 8", 0), 0u) << errors[1];
}

// An empty or blank condition counts as true, so an entry without one is not blocked. Otherwise
// Lua's own rule holds: only false and nil are false, so 0 and any text are true. A condition may
// also bring its own return.
TEST_F(Sandbox, ConditionTruthFollowsLua) {
    const std::pair<const char*, bool> cases[] = {
        {"", true}, {"  ", true}, {"true", true}, {"false", false}, {"nil", false},
        {"0", true}, {"1 > 2", false}, {"return 2 > 1", true}, {"'text'", true},
    };
    for (auto [condition, expected] : cases) EXPECT_EQ(lua.IsTrue(condition), expected) << condition;
}

// Comparing addresses shows that the second call returned the stored chunk and did not compile an
// equal one. The first reference must stay valid across the second call.
TEST_F(Sandbox, ConditionsAreCompiledOnce) {
    const auto& first = lua.Compile("Variable['x'] == 1", LuaSandbox::ChunkKind::Condition);
    const auto& second = lua.Compile("Variable['x'] == 1", LuaSandbox::ChunkKind::Condition);
    EXPECT_EQ(&first, &second);
}

// The int parameter cuts 3.9 down to 3, so the result is 6 and not 7.8 or, with rounding, 8.
TEST_F(Sandbox, RegisteredFunctionsAreCalledAndRemoved) {
    int calls = 0;
    lua.RegisterTypedFunction("AddGold", [&](int amount, double factor) -> double {
        ++calls;
        return amount * factor;
    });
    EXPECT_EQ(ValueOf("AddGold(3.9, 2)"), LuaValue(6));
    // Keeps a second reference to the function inside Lua, which removing the global name does not
    // touch. Calling it later must give an error and must not reach the C++ lambda, so the call
    // count stays at 1.
    lua.RunScript("kept = AddGold");
    lua.UnregisterFunction("AddGold");
    EXPECT_NE(ErrorOf("AddGold(1, 1)").find("global 'AddGold'"), std::string::npos);
    EXPECT_NE(ErrorOf("kept(1, 1)").find("no longer registered"), std::string::npos);
    EXPECT_EQ(calls, 1);
}

// A C++ exception must not travel through Lua's own C frames, so it is turned into a Lua error
// made of the function's name and the exception text. Scripts can then catch it with pcall like
// any other error.
TEST_F(Sandbox, ExceptionsInRegisteredFunctionsBecomeLuaErrors) {
    lua.RegisterTypedFunction("Explode", [](const std::string& why) -> void { throw std::runtime_error(why); });
    EXPECT_NE(ErrorOf("Explode('boom')").find("Explode: boom"), std::string::npos);
    EXPECT_EQ(ValueOf("select(2, pcall(Explode, 'caught')):match('caught') ~= nil"), LuaValue(true));
}

// The inner Evaluate runs while the outer expression is still in progress on the same environment,
// so the nested call must not disturb the outer one: 21 is worked out inside and 42 comes back.
TEST_F(Sandbox, RegisteredFunctionMayCallBackIntoLua) {
    lua.RegisterTypedFunction("Twice", [&](const std::string& code) -> double {
        return lua.Evaluate(code).value_or(LuaValue(0)).AsNumber() * 2;
    });
    EXPECT_EQ(ValueOf("Twice('20 + 1')"), LuaValue(42));
}

// The endless loop passes because the text is parsed and not run. The last case is valid as a
// script but not as a condition, since an assignment has no value, so the chunk kind decides the
// outcome. The error argument may be left out.
TEST(LuaCompileCheck, ReportsSyntaxErrorsWithoutRunning) {
    std::string error;
    EXPECT_TRUE(LuaSandbox::CompileCheck("Variable['a'] == 1", LuaSandbox::ChunkKind::Condition));
    EXPECT_TRUE(LuaSandbox::CompileCheck("while true do end", LuaSandbox::ChunkKind::Script));
    EXPECT_FALSE(LuaSandbox::CompileCheck("Variable['a'] = ", LuaSandbox::ChunkKind::Script, &error));
    EXPECT_NE(error.find("unexpected symbol"), std::string::npos) << error;
    EXPECT_FALSE(LuaSandbox::CompileCheck("x = 1", LuaSandbox::ChunkKind::Condition));
}
