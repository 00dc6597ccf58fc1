#pragma once

// The story CSV's cell rules as the import format states them, slow but literal: the
// reference the hand-written scanner of CSVReader is checked against, by the tests and
// by the fuzz target.

#include <regex>
#include <string>
#include <vector>

namespace csv_reference {

// The unwrapping rule written out step by step: the two escape replacements, then the
// quotes (the reader does all three in one pass).
inline void ReplaceEvery(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

inline std::string ReferenceUnwrap(std::string text) {
    ReplaceEvery(text, "\\n", "\n");
    ReplaceEvery(text, "\\r", "\r");
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
        ReplaceEvery(text, "\"\"", "\"");
    }
    return text;
}

inline std::vector<std::string> RegexValues(const std::string& line) {
    static const std::regex cell("(?:^|,)(\"(?:[^\"]+|\"\")*\"|[^,]*)");
    std::vector<std::string> values;
    for (std::sregex_iterator it(line.begin(), line.end(), cell), end; it != end; ++it) {
        std::string text = it->str();
        std::size_t first = text.find_first_not_of(',');
        values.push_back(ReferenceUnwrap(first == std::string::npos ? std::string() : text.substr(first)));
    }
    return values;
}

} // namespace csv_reference
