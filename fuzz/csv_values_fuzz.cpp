// Checks the hand-written cell scanner of CSVReader::GetValues against the regular
// expression it stands for, on short single lines (the regex engine backtracks
// exponentially on long unclosed quotes, so lines stay short), and the one-pass
// unwrapping of a value against the rule's three steps on any text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "tools/CSVReader.h"

namespace {

// The unwrapping rule written out step by step: the two escape replacements, then the
// quotes (the reader does all three in one pass).
void ReplaceEvery(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string ReferenceUnwrap(std::string text) {
    ReplaceEvery(text, "\\n", "\n");
    ReplaceEvery(text, "\\r", "\r");
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
        ReplaceEvery(text, "\"\"", "\"");
    }
    return text;
}

std::vector<std::string> RegexValues(const std::string& line) {
    static const std::regex cell("(?:^|,)(\"(?:[^\"]+|\"\")*\"|[^,]*)");
    std::vector<std::string> values;
    for (std::sregex_iterator it(line.begin(), line.end(), cell), end; it != end; ++it) {
        std::string text = it->str();
        std::size_t first = text.find_first_not_of(',');
        values.push_back(ReferenceUnwrap(first == std::string::npos ? std::string() : text.substr(first)));
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string line(reinterpret_cast<const char*>(data), size);
    if (CSVReader::UnwrapValue(line) != ReferenceUnwrap(line)) {
        std::fprintf(stderr, "unwrapping differs on: %s\n", line.c_str());
        std::abort();
    }
    if (size > 20) return 0;
    if (line.find_first_of("\r\n") != std::string::npos) return 0;
    if (CSVReader::GetValues(line) != RegexValues(line)) {
        std::fprintf(stderr, "scanner and regex disagree on: %s\n", line.c_str());
        std::abort();
    }
    return 0;
}
