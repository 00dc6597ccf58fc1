// The rich-text markup parser and the typewriter's split of a line, on any text: neither
// may crash or invent characters, and the typewriter's last step shows the whole line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/ui/RichTextParser.h"
#include "ui/dialogue/TypewriterMarkup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string markup(reinterpret_cast<const char*>(data), size);
    std::size_t textBytes = 0;
    for (const engine::RichTextSpan& span : engine::RichTextParser::Parse(markup)) textBytes += span.text.size();
    if (textBytes > markup.size() * 3 + 3) { // a replaced byte may become U+FFFD (three bytes)
        std::fprintf(stderr, "the parser made more text than it was given\n");
        std::abort();
    }
    TypewriterMarkup typewriter(markup);
    int count = typewriter.CharacterCount();
    if (typewriter.Partial(count) != markup) {
        std::fprintf(stderr, "the last typewriter step is not the whole line\n");
        std::abort();
    }
    typewriter.Partial(count / 2);
    engine::RichTextParser::Parse(typewriter.Partial(count / 3));
    return 0;
}
