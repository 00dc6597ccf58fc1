/*
 * Trims, compares, lowers and splits text byte by byte, whatever the locale. Trimming and
 * splitting return views and copy no characters, so the caller's text must outlive the results.
 */
#include "engine/core/StringUtil.h"

#include <algorithm>

namespace engine {

namespace {
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
} // namespace

std::string_view TrimStart(std::string_view text, std::string_view blanks) {
    std::size_t start = text.find_first_not_of(blanks);
    // Text made only of blanks gives an empty view at its end, still pointing into the text.
    return start == std::string_view::npos ? text.substr(text.size()) : text.substr(start);
}

std::string_view TrimEnd(std::string_view text, std::string_view blanks) {
    std::size_t last = text.find_last_not_of(blanks);
    return last == std::string_view::npos ? text.substr(0, 0) : text.substr(0, last + 1);
}

std::string_view Trim(std::string_view text, std::string_view blanks) { return TrimEnd(TrimStart(text, blanks), blanks); }

bool IsBlank(std::string_view text, std::string_view blanks) {
    return text.find_first_not_of(blanks) == std::string_view::npos;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Sizes are compared first, because std::equal reads as many characters from b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
    return lower;
}

std::vector<std::string_view> Split(std::string_view text, char delimiter) {
    std::vector<std::string_view> parts;
    while (true) {
        std::size_t at = text.find(delimiter);
        // Without a further delimiter substr takes the whole rest, so "a," gives "a" and then an
        // empty part.
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

} // namespace engine
