#include "dialogue/sequencer/SubtitleTiming.h"

#include <algorithm>

namespace dialogue {

int SubtitleTiming::VisibleCharacterCount(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '<') {
            std::size_t close = text.find('>', i + 1);
            // A tag is <word...> or </word>; a lone '<' is a visible character.
            if (close != std::string_view::npos && close > i + 1 && text[i + 1] != ' ') {
                i = close;
                continue;
            }
        }
        if ((c & 0xC0) != 0x80) ++count; // continuation bytes belong to the previous character
    }
    return count;
}

float SubtitleTiming::EndSeconds(std::string_view text) const {
    if (charactersPerSecond <= 0.0f) return std::max(0.0f, minimumSeconds);
    float reading = static_cast<float>(VisibleCharacterCount(text)) / charactersPerSecond;
    return std::max(minimumSeconds, reading);
}

} // namespace dialogue
