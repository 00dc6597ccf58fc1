#pragma once

#include <string_view>

namespace dialogue {

// When a line counts as read, the time that "@{{end}}" stands for: the line's visible
// characters divided by the reading speed, but never less than the minimum.
struct SubtitleTiming {
    float charactersPerSecond = 30.0f;
    float minimumSeconds = 2.0f;

    // Counts characters (UTF-8 code points), leaving out rich-text tags such as
    // <color=#FF0000> and </b>. A speed of 0 or less gives the minimum.
    float EndSeconds(std::string_view text) const;
    static int VisibleCharacterCount(std::string_view text);
};

} // namespace dialogue
