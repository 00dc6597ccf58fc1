#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Space, tab, line feed, vertical tab, form feed and carriage return: what std::isspace
// counts as white space in the "C" locale.
inline constexpr std::string_view ASCII_WHITESPACE = " \t\n\v\f\r";
// The narrower set that authored dialogue text and Lua snippets count as blank.
inline constexpr std::string_view SPACES_AND_LINE_BREAKS = " \t\r\n";

// The text without the leading and/or trailing characters that are in `blanks`.
std::string_view Trim(std::string_view text, std::string_view blanks = ASCII_WHITESPACE);
std::string_view TrimStart(std::string_view text, std::string_view blanks = ASCII_WHITESPACE);
std::string_view TrimEnd(std::string_view text, std::string_view blanks = ASCII_WHITESPACE);

// Whether the text is empty or made only of characters in `blanks`.
bool IsBlank(std::string_view text, std::string_view blanks = ASCII_WHITESPACE);

// Compares with A-Z and a-z taken as the same; every other byte must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// A-Z lowered to a-z; every other byte (UTF-8 included) stays as it is.
std::string ToLower(std::string_view text);

// The parts between the delimiters, empty ones kept: "a,,b" is three parts and "" is one
// empty part. The views point into `text`.
std::vector<std::string_view> Split(std::string_view text, char delimiter);

} // namespace engine
