// Feeds arbitrary bytes to the story checker behind "storytool check": import, sequence
// parsing, Lua compilation and the link walk must never crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "tools/StoryChecker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool muted = [] {
        engine::Log::SetStderrEnabled(false);
        return true;
    }();
    (void)muted;
    std::string text(reinterpret_cast<const char*>(data), size);
    StoryChecker::CheckText(text, "fuzz.csv");
    return 0;
}
