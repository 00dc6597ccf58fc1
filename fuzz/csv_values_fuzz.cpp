// Checks the hand-written cell scanner of CSVReader::GetValues against the regular
// expression it stands for, on short single lines (the regex engine backtracks
// exponentially on long unclosed quotes, so lines stay short).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "tools/CSVReader.h"

namespace {

std::vector<std::string> RegexValues(const std::string& line) {
    static const std::regex cell("(?:^|,)(\"(?:[^\"]+|\"\")*\"|[^,]*)");
    std::vector<std::string> values;
    for (std::sregex_iterator it(line.begin(), line.end(), cell), end; it != end; ++it) {
        std::string text = it->str();
        std::size_t first = text.find_first_not_of(',');
        values.push_back(CSVReader::UnwrapValue(first == std::string::npos ? std::string() : text.substr(first)));
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 20) return 0;
    std::string line(reinterpret_cast<const char*>(data), size);
    if (line.find_first_of("\r\n") != std::string::npos) return 0;
    if (CSVReader::GetValues(line) != RegexValues(line)) {
        std::fprintf(stderr, "scanner and regex disagree on: %s\n", line.c_str());
        std::abort();
    }
    return 0;
}
