#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dialogue {

// One command of a sequence text, as written:
//     [required] Word(p1, p2, ...)[@seconds | @{{end}}]
// Parameters are texts with the white space around them removed; a parameter in double
// quotes keeps commas, parentheses and semicolons ("" inside stands for one quote).
// Empty parentheses, or a word without them, give no parameters.
struct SequenceCommandCall {
    std::string word;
    std::vector<std::string> parameters;
    // Also run when the line is cut short before the command's time.
    bool required = false;
    // Starts this many seconds after the sequence begins (negative counts as 0) ...
    float startSeconds = 0.0f;
    // ... or, with "@{{end}}", when the line counts as read.
    bool startsAtEnd = false;
    // Where the command begins in the sequence text (bytes), and its text as written.
    std::size_t offset = 0;
    std::string text;
};

// A part of a sequence text that could not be read; that command is left out.
struct SequenceSyntaxError {
    std::size_t offset = 0;
    std::string message;
    // The text from the error to the next ';' (or the end).
    std::string text;
};

struct ParsedSequence {
    std::vector<SequenceCommandCall> commands;
    std::vector<SequenceSyntaxError> errors;
    bool Ok() const { return errors.empty(); }
};

// Reads sequence texts: commands separated by ';' or by line breaks (a line break inside
// parentheses is white space), spaces and tabs between the parts of a command. Never
// fails as a whole: a command that cannot be read is reported in `errors` and skipped up
// to the next separator; an unquoted ';' inside parentheses ends the command with
// "missing ')'". "required" followed by nothing but a separator is an error. Linear in
// the length of the text.
//
// For tools: this tells whether a sequence is well-formed; whether each word is a
// command the game knows is SequencerCommandRegistry::IsKnownWord
// (dialogue/sequencer/SequencerCommandRegistry.h).
class SequenceParser {
public:
    static ParsedSequence Parse(std::string_view sequence);
};

} // namespace dialogue
