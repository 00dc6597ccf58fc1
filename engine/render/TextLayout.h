#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Line breaking for plain text: lines end at "\n" and, when a width is given, at
// the last space that fits; Chinese, Japanese and Korean characters may break
// anywhere except before closing punctuation (，。！？ and the like); a word wider
// than the line is broken between characters. Widths come from `measure`, so the
// rules can be tested without a font.
class TextLayout {
public:
    using Measure = std::function<int(std::string_view)>;

    // Lines of `text`; maxWidth <= 0 breaks only at "\n". Trailing spaces of a
    // wrapped line are dropped.
    static std::vector<std::string> BreakLines(std::string_view text, int maxWidth, const Measure& measure);

    // Decodes UTF-8 (invalid bytes become U+FFFD).
    static std::vector<char32_t> Decode(std::string_view text);
    static bool IsCjk(char32_t c);
    // Closing punctuation that must not begin a line.
    static bool IsNoBreakBefore(char32_t c);
};

} // namespace engine
