// Checks the hand-written cell scanner of CSVReader::GetValues against the regular
// expression it stands for, on short single lines (the regex engine backtracks
// exponentially on long unclosed quotes, so lines stay short), and the one-pass
// unwrapping of a value against the rule's three steps on any text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/tools/CSVReferenceRules.h"
#include "tools/CSVReader.h"

using csv_reference::ReferenceUnwrap;
using csv_reference::RegexValues;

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
