/*
 * Writes chapter addresses as text, reads them back, and gives them an order and a hash. Reading
 * uses fixed character positions, so it reverses writing only when both numbers fill two
 * characters: CP04_SE17 reads back as 4 and 17, while CP105_SE03 has ten characters and is
 * refused.
 */
#include "content/ChapterID.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/StringUtil.h"

namespace {

// At least two digits; a negative number as a minus sign and at least two digits.
void AppendPadded(std::string& out, int number) {
    // Widened first because negating the smallest int would overflow. For -1 the sign is written,
    // then 1 is padded, giving -01.
    long long value = number;
    if (value < 0) {
        out += '-';
        value = -value;
    }
    std::string digits = std::to_string(value);
    if (digits.size() < 2) out += '0';
    out += digits;
}

// A decimal integer with an optional sign and surrounding white space, and nothing else.
std::optional<int> ParseInteger(std::string_view text) {
    text = engine::Trim(text);
    bool negative = false;
    // The sign is taken off by hand because std::from_chars does not accept a leading plus.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

} // namespace

std::string ChapterID::Identifier() const {
    std::string text = "CP";
    AppendPadded(text, chapter);
    text += "_SE";
    AppendPadded(text, section);
    return text;
}

std::optional<ChapterID> ChapterID::FromIdentifier(std::string_view text) {
    // Also keeps both substr calls in range, as substr throws when it starts past the end.
    if (text.size() != 9) return std::nullopt;
    auto chapter = ParseInteger(text.substr(2, 2));
    auto section = ParseInteger(text.substr(7, 2));
    if (!chapter || !section) return std::nullopt;
    return ChapterID(*chapter, *section);
}

int ChapterID::CompareTo(const ChapterID& other) const {
    auto order = *this <=> other;
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

std::int32_t ChapterID::GetHashCode() const {
    // Unsigned arithmetic wraps by definition, whereas signed overflow would be undefined.
    std::uint32_t hash = static_cast<std::uint32_t>(chapter) * static_cast<std::uint32_t>(-1521134295);
    hash += static_cast<std::uint32_t>(section);
    hash += 1533587918u;
    return static_cast<std::int32_t>(hash);
}
