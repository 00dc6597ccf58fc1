/*
 * Expands numbered placeholders and doubled braces in one left-to-right pass; inserted arguments
 * are not scanned again.
 */
#include "engine/core/Format.h"

namespace engine::detail {

std::string FormatIndexed(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Tested before placeholders, so "{{0}}" gives "{0}": the first pair yields one brace, the
        // 0 is copied, and the last pair yields the other.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            std::size_t close = pattern.find('}', i);
            // "{}" and an unclosed brace fail here and are copied as written.
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = pattern.substr(i + 1, close - i - 1);
                bool allDigits = digits.find_first_not_of("0123456789") == std::string_view::npos;
                if (allDigits) {
                    std::size_t index = std::stoul(std::string(digits));
                    if (index < args.size()) {
                        out += args[index];
                        // The loop's own increment then steps past the closing brace.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += c;
    }
    return out;
}

} // namespace engine::detail
