/*
 * Checks how sequence text is split into command calls and errors, and which command words a
 * registry knows. SequenceParser::Parse returns the calls it could read together with one error
 * for each command it had to skip, so a mistake does not lose the rest of the sequence. The main
 * test turns each call into a short text and compares it with a table; the others check source
 * positions and the registry's handling of declared words.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/sequencer/SequenceParser.h"
#include "dialogue/sequencer/SequencerCommandRegistry.h"

using namespace dialogue;

namespace {

// A command written compactly: "required " + word(params joined by |) + "@" + time.
std::string Describe(const SequenceCommandCall& call) {
    std::string text = call.required ? "required " : "";
    text += call.word + "(";
    for (std::size_t i = 0; i < call.parameters.size(); ++i) text += (i ? "|" : "") + call.parameters[i];
    text += ")";
    // The end marker is checked first because such a call has no fixed number of seconds to print.
    if (call.startsAtEnd) {
        text += "@end";
    } else if (call.startSeconds != 0.0f) {
        // Four characters of the printed number are kept: 1.5 prints as 1.500000 and becomes 1.50.
        text += "@" + std::to_string(call.startSeconds).substr(0, 4);
    }
    return text;
}

// One table row: the input, the expected calls in the form Describe gives, and how many errors are
// expected, whatever their messages.
struct ParseCase {
    const char* sequence;
    std::vector<std::string> commands;
    int errors;
};

} // namespace

TEST(SequenceParser, ReadsCommandsAsWritten) {
    // A comma makes a parameter even when nothing follows it, so A(1,) has two, while blank
    // brackets have none. Quotes keep commas, semicolons and outer spaces, and a doubled quote
    // stands for one. Line breaks separate commands, but not inside brackets. Wait()@-3 shows no
    // time, so a negative start becomes 0. In Broken(1; Next() the semicolon ends the bad command,
    // and Next() is still read.
    const ParseCase cases[] = {
        {"", {}, 0},
        {" ;; ; ", {}, 0},
        {"Continue()", {"Continue()"}, 0},
        {"Continue();", {"Continue()"}, 0},
        {"Continue", {"Continue()"}, 0},
        {"GoToLocation(3)", {"GoToLocation(3)"}, 0},
        {"ShowCharacters(2, 5)", {"ShowCharacters(2|5)"}, 0},
        {"ShowCharacters( )", {"ShowCharacters()"}, 0},
        {"ShowCharacters(2, x , 5)", {"ShowCharacters(2|x|5)"}, 0},
        {"A(1,)", {"A(1|)"}, 0},
        {"A(,)", {"A(|)"}, 0},
        {"CharacterTalk(true);required CharacterTalk(false)@2;",
         {"CharacterTalk(true)", "required CharacterTalk(false)@2.00"}, 0},
        {"Continue()@{{end}};", {"Continue()@end"}, 0},
        {"required Continue()@1.5", {"required Continue()@1.50"}, 0},
        {"required  Continue() @ 0.25 ;", {"required Continue()@0.25"}, 0},
        {"Wait()@-3", {"Wait()"}, 0},
        {"Say(\"a, b; (c)\")", {"Say(a, b; (c))"}, 0},
        {"Say(\"say \"\"hi\"\"\")", {"Say(say \"hi\")"}, 0},
        {"Say(\" padded \")", {"Say( padded )"}, 0},
        {"Outer(f(1, 2), 3)", {"Outer(f(1, 2)|3)"}, 0},
        {"A()\nB(1)\r\nC(2)", {"A()", "B(1)", "C(2)"}, 0},
        {"A(1,\n 2)", {"A(1|2)"}, 0},
        {"requiredX(1)", {"requiredX(1)"}, 0},
        {"PlayMusic(theme, 1.5)", {"PlayMusic(theme|1.5)"}, 0},
        // Errors skip one command and keep the rest.
        {"Broken(1; Next()", {"Next()"}, 1},
        {"(1); A()", {"A()"}, 1},
        {"A()@; B()", {"B()"}, 1},
        {"A()@soon; B()", {"B()"}, 1},
        {"A() B(); C()", {"C()"}, 1},
        {"A() B()\nC()", {"C()"}, 1},
        {"required;A()", {"A()"}, 1},
        {"Say(\"open", {}, 1},
        {"Say(x\"y\")", {}, 1},
        {"Say(\"y\"x)", {}, 1},
        {"required", {}, 1},
        {"1A()", {}, 1},
    };
    for (const ParseCase& c : cases) {
        ParsedSequence parsed = SequenceParser::Parse(c.sequence);
        std::vector<std::string> described;
        for (const auto& call : parsed.commands) described.push_back(Describe(call));
        EXPECT_EQ(described, c.commands) << c.sequence;
        EXPECT_EQ(static_cast<int>(parsed.errors.size()), c.errors) << c.sequence;
    }
}

TEST(SequenceParser, KeepsWhereEachCommandIs) {
    ParsedSequence parsed = SequenceParser::Parse("A(1);  required B(2)@3 ; Bad(");
    ASSERT_EQ(parsed.commands.size(), 2u);
    // "A(1);" fills offsets 0 to 4 and two spaces follow, so the second command begins at 7. Its
    // text leaves out the blank before the semicolon.
    EXPECT_EQ(parsed.commands[1].offset, 7u);
    EXPECT_EQ(parsed.commands[1].text, "required B(2)@3");
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_EQ(parsed.errors[0].text, "Bad(");
    EXPECT_EQ(parsed.errors[0].message, "missing ')'");
}

TEST(SequencerCommandRegistry, KnowsBuiltInAndDeclaredWords) {
    SequencerCommandRegistry registry;
    EXPECT_TRUE(registry.IsKnownWord("Continue"));
    EXPECT_TRUE(registry.IsKnownWord("Delay"));
    EXPECT_FALSE(registry.IsKnownWord("continue"));
    EXPECT_FALSE(registry.IsKnownWord("GoToLocation"));
    registry.DeclareWord("GoToLocation");
    EXPECT_TRUE(registry.IsKnownWord("GoToLocation"));
    // Declaring makes a word known without giving it a factory, so Create returns null; callers
    // have to expect that even for known words.
    EXPECT_EQ(registry.Create("GoToLocation"), nullptr);
    EXPECT_NE(registry.Create("Continue"), nullptr);
    registry.Unregister("GoToLocation");
    EXPECT_FALSE(registry.IsKnownWord("GoToLocation"));
}
