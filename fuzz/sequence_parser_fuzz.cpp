// Feeds arbitrary text to the sequence parser and plays what it read on a sequencer with
// the built-in words, stepping and stopping it. Nothing may crash, hang or leak, and what
// the parser reports must point into the text it was given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "dialogue/sequencer/DialogueDebug.h"
#include "dialogue/sequencer/SequenceParser.h"
#include "dialogue/sequencer/Sequencer.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool muted = [] {
        engine::Log::SetStderrEnabled(false);
        dialogue::DialogueDebug::SetLevel(dialogue::DebugLevel::Info);
        return true;
    }();
    (void)muted;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    dialogue::ParsedSequence parsed = dialogue::SequenceParser::Parse(text);
    for (const dialogue::SequenceCommandCall& call : parsed.commands) {
        if (call.offset > size || call.word.empty() || call.text.size() > size) std::abort();
        if (!(call.startSeconds >= 0.0f)) std::abort();
    }
    for (const dialogue::SequenceSyntaxError& error : parsed.errors) {
        if (error.offset > size || error.message.empty()) std::abort();
    }

    dialogue::Sequencer sequencer;
    dialogue::SequenceContext context;
    context.endSeconds = 1.5f;
    dialogue::SequenceHandle first = sequencer.Play(text, context);
    dialogue::SequenceHandle second = sequencer.Play(parsed, context);
    for (int step = 0; step < 8; ++step) sequencer.Update(0.25f);
    sequencer.Stop(first);
    sequencer.Update(0.25f);
    sequencer.Stop(second);
    if (sequencer.IsPlaying(first) || sequencer.IsPlaying(second)) std::abort();
    return 0;
}
