// Feeds arbitrary text to the sequence parser. Parsing must never crash or hang, and
// what it reports must point into the text it was given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "dialogue/sequencer/SequenceParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    dialogue::ParsedSequence parsed = dialogue::SequenceParser::Parse(text);
    for (const dialogue::SequenceCommandCall& call : parsed.commands) {
        if (call.offset > size || call.word.empty()) std::abort();
    }
    for (const dialogue::SequenceSyntaxError& error : parsed.errors) {
        if (error.offset > size || error.message.empty()) std::abort();
    }
    return 0;
}
