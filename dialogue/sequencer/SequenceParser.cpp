/*
 * Turns a sequence text into command calls and syntax errors in one left-to-right pass. Run skips
 * separators and hands each command to ReadCommand, which calls ReadParameters and ReadStartTime
 * for the parts in parentheses and after '@'. These methods share one read position: each moves it
 * past what it has consumed and, on failure, leaves it where reading stopped. Run then skips from
 * there to the next separator, so an unreadable command does not keep the ones after it from being
 * read.
 */
#include "dialogue/sequencer/SequenceParser.h"

#include <algorithm>
#include <charconv>

#include "engine/core/StringUtil.h"

namespace dialogue {
namespace {

constexpr std::string_view REQUIRED = "required";
constexpr std::string_view AT_END = "{{end}}";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool IsLineSpace(char c) { return c == ' ' || c == '\t'; }
bool IsWordStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsWordChar(char c) { return IsWordStart(c) || (c >= '0' && c <= '9'); }

// Holds a view of the text, which must outlive the scanner; the strings in the result are copies.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    ParsedSequence Run() {
        ParsedSequence result;
        while (true) {
            while (pos_ < text_.size() && (IsSpace(text_[pos_]) || text_[pos_] == ';')) ++pos_;
            if (pos_ >= text_.size()) break;
            std::size_t start = pos_;
            SequenceCommandCall call;
            std::string error;
            // Cleared for each command, or a parenthesis left open in a failed one would make the
            // next recovery run past line breaks.
            openParenthesis_ = false;
            if (ReadCommand(call, error)) {
                call.offset = start;
                call.text = std::string(engine::Trim(text_.substr(start, pos_ - start)));
                result.commands.push_back(std::move(call));
            } else {
                std::size_t errorAt = pos_;
                std::size_t next = NextSeparator(pos_);
                result.errors.push_back({errorAt, std::move(error), std::string(engine::Trim(text_.substr(start, next - start)))});
                // The separator itself stays unread; the skip at the top of the loop steps over
                // it.
                pos_ = next;
            }
        }
        return result;
    }

private:
    // The ';' or line break that ends the command with an error at `from`. A line break
    // inside parentheses belongs to the parameters and does not count.
    std::size_t NextSeparator(std::size_t from) const {
        std::size_t semicolon = text_.find(';', from);
        if (semicolon == std::string_view::npos) semicolon = text_.size();
        if (openParenthesis_) return semicolon;
        std::size_t lineBreak = text_.find_first_of("\r\n", from);
        return std::min(semicolon, lineBreak == std::string_view::npos ? text_.size() : lineBreak);
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    // The '\0' at the end lets callers compare the next character without a bounds check first.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    // Within a command only spaces and tabs separate its parts: a line break ends it.
    void SkipSpaces() {
        while (!AtEnd() && IsLineSpace(text_[pos_])) ++pos_;
    }

    // On success the position is at the end of the text or on the separator, which is left for
    // Run.
    bool ReadCommand(SequenceCommandCall& call, std::string& error) {
        // "required" is the keyword unless it begins a longer word ("requiredX").
        if (text_.substr(pos_, REQUIRED.size()) == REQUIRED &&
            (pos_ + REQUIRED.size() == text_.size() || !IsWordChar(text_[pos_ + REQUIRED.size()]))) {
            call.required = true;
            pos_ += REQUIRED.size();
            SkipSpaces();
        }
        if (!IsWordStart(Peek())) {
            error = "expected a command word";
            return false;
        }
        std::size_t wordStart = pos_;
        while (!AtEnd() && IsWordChar(text_[pos_])) ++pos_;
        call.word = std::string(text_.substr(wordStart, pos_ - wordStart));
        SkipSpaces();
        if (Peek() == '(') {
            ++pos_;
            openParenthesis_ = true;
            if (!ReadParameters(call.parameters, error)) return false;
            // Reset only on success: after a failed parameter list the flag stays set, so
            // NextSeparator looks for ';' alone.
            openParenthesis_ = false;
            SkipSpaces();
        }
        if (Peek() == '@') {
            ++pos_;
            SkipSpaces();
            if (!ReadStartTime(call, error)) return false;
        }
        while (!AtEnd() && IsLineSpace(text_[pos_])) ++pos_;
        if (AtEnd() || Peek() == ';' || Peek() == '\n' || Peek() == '\r') return true;
        error = "unexpected text after the command";
        return false;
    }

    // After '(' up to and including the matching ')'.
    bool ReadParameters(std::vector<std::string>& parameters, std::string& error) {
        std::string current;
        bool quoted = false;   // this parameter was written in quotes
        bool anyText = false;  // something other than white space since the last comma
        int depth = 0;         // nested parentheses inside a parameter
        auto finishParameter = [&]() {
            // Quoted text is kept exactly, so " a " keeps its spaces, while unquoted text loses
            // those at its ends.
            parameters.push_back(quoted ? current : std::string(engine::Trim(current)));
            current.clear();
            quoted = false;
        };
        while (!AtEnd()) {
            char c = text_[pos_];
            // A quote opens a quoted parameter only outside nested parentheses. In Word(f("x")) it
            // is plain text, and the single parameter is f("x").
            if (c == '"' && depth == 0) {
                if (!engine::Trim(current).empty() || quoted) {
                    error = "unexpected text before a quoted parameter";
                    return false;
                }
                if (!ReadQuoted(current, error)) return false;
                quoted = true;
                anyText = true;
                continue;
            }
            if (c == ';') {
                // An unquoted ';' always ends the command, so one missing ')' costs only
                // its own command.
                error = "missing ')'";
                return false;
            }
            ++pos_;
            if (c == '(') {
                ++depth;
            } else if (c == ')') {
                if (depth == 0) {
                    // "()" and "( )" have no parameters; "(a, )" has an empty second one.
                    if (anyText || !parameters.empty()) finishParameter();
                    return true;
                }
                --depth;
            } else if (c == ',' && depth == 0) {
                finishParameter();
                // A comma promises another parameter, even an empty one: "(,)" gives two empty
                // texts, one at the comma and one at the ')'.
                anyText = true;
                continue;
            }
            // After the closing quote only white space may come before the ',' or ')', and it is
            // not added to the parameter.
            if (quoted) {
                if (!IsSpace(c)) {
                    error = "unexpected text after a quoted parameter";
                    return false;
                }
                continue;
            }
            if (!IsSpace(c)) anyText = true;
            current += c;
        }
        error = "missing ')'";
        return false;
    }

    // A "..." parameter; "" inside stands for one quote.
    bool ReadQuoted(std::string& into, std::string& error) {
        into.clear();
        ++pos_;
        while (!AtEnd()) {
            char c = text_[pos_++];
            if (c == '"') {
                // A second quote right after the first is an escaped one: "a""b" reads as a"b.
                if (Peek() == '"') {
                    into += '"';
                    ++pos_;
                    continue;
                }
                return true;
            }
            into += c;
        }
        error = "missing closing quote";
        return false;
    }

    bool ReadStartTime(SequenceCommandCall& call, std::string& error) {
        if (text_.substr(pos_, AT_END.size()) == AT_END) {
            pos_ += AT_END.size();
            call.startsAtEnd = true;
            return true;
        }
        std::size_t start = pos_;
        if (Peek() == '+' || Peek() == '-') ++pos_;
        // A sign inside the number counts only right after the exponent letter: "1e-3" is taken
        // whole, while "1-3" stops after the 1 and ReadCommand then reports the rest as unexpected
        // text.
        while (!AtEnd() && ((text_[pos_] >= '0' && text_[pos_] <= '9') || text_[pos_] == '.' || text_[pos_] == 'e' ||
                            text_[pos_] == 'E' ||
                            ((text_[pos_] == '+' || text_[pos_] == '-') && (text_[pos_ - 1] == 'e' || text_[pos_ - 1] == 'E')))) {
            ++pos_;
        }
        std::string_view number = text_.substr(start, pos_ - start);
        // std::from_chars does not accept a leading '+'.
        if (!number.empty() && number.front() == '+') number.remove_prefix(1);
        float seconds = 0.0f;
        auto [end, status] = std::from_chars(number.data(), number.data() + number.size(), seconds);
        // The whole span must convert: "1.2.3" stops at the second point and is an error.
        if (number.empty() || status != std::errc() || end != number.data() + number.size()) {
            error = "expected seconds or {{end}} after '@'";
            return false;
        }
        call.startSeconds = seconds > 0.0f ? seconds : 0.0f;
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool openParenthesis_ = false; // inside a command's parameter list
};

} // namespace

ParsedSequence SequenceParser::Parse(std::string_view sequence) { return Scanner(sequence).Run(); }

} // namespace dialogue
