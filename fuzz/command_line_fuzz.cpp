// The command line: any arguments (the input split at zero bytes) parse to options or to
// an error, never a crash or an exception.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words {"game"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    words.push_back(current);
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());
    engine::CommandLine commandLine;
    commandLine.AddFlag("--language", true, "the language");
    commandLine.AddFlag("--chapter", true, "the section");
    commandLine.AddFlag("--autoplay", false, "advance by itself");
    std::string error;
    commandLine.Parse(static_cast<int>(argv.size()), argv.data(), error);
    return 0;
}
