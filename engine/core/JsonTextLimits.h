#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Bounds that every JSON text the game reads must stay within before it is parsed: the
// save files, the dialogue state inside them, the preference file and the content files.
// The JSON library builds, copies and frees its values by recursion, so a file nested a
// few hundred thousand levels deep (valid JSON of a few hundred kilobytes) would overflow
// the stack; a text past these bounds is treated as unreadable instead. No real file
// comes near them.
struct JsonTextLimits {
    static constexpr std::size_t MAX_DEPTH = 512;
    static constexpr std::size_t MAX_BYTES = 256u * 1024u * 1024u;

    // The problem ("nested deeper than 512 levels") when the text is past a bound, else
    // nothing. One linear pass that knows strings, so brackets inside texts do not count.
    static std::optional<std::string> Check(std::string_view text);
};

} // namespace engine
