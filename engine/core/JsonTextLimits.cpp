/*
 * Scans JSON text once, tracking strings and open brackets, and reports the first bound exceeded.
 */
#include "engine/core/JsonTextLimits.h"

namespace engine {

std::optional<std::string> JsonTextLimits::Check(std::string_view text) {
    if (text.size() > MAX_BYTES) {
        return "larger than " + std::to_string(MAX_BYTES / (1024 * 1024)) + " MB";
    }
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skipping the escaped character keeps an escaped quote from ending the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The 512th open bracket passes; the 513th is refused.
            if (++depth > MAX_DEPTH) return "nested deeper than " + std::to_string(MAX_DEPTH) + " levels";
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The depth test above keeps stray closers from wrapping the unsigned count.
            --depth;
        }
    }
    return std::nullopt;
}

} // namespace engine
