/*
 * Splits UTF-8 text into lines fitted to a width, asking the caller's measure function how wide
 * each candidate is. BreakLines cuts at newlines and passes each paragraph to BreakParagraph,
 * which greedily joins the units found by Pieces and turns to BreakWord for one too wide for a
 * line. Malformed bytes decode to U+FFFD one at a time, so every scan moves forward.
 */
#include "engine/render/TextLayout.h"

#include "engine/core/StringUtil.h"

namespace engine {

namespace {

// Length of the UTF-8 sequence starting with this byte (1 for invalid bytes).
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// `pos` must lie inside the text. `length` is an output: the bytes the caller has to skip.
char32_t DecodeAt(std::string_view text, std::size_t pos, std::size_t& length) {
    auto lead = static_cast<unsigned char>(text[pos]);
    length = SequenceLength(lead);
    if (pos + length > text.size()) {
        length = 1;
        return 0xFFFD;
    }
    if (length == 1) return lead < 0x80 ? lead : 0xFFFD;
    // Keeps the lead byte's payload bits: for E4 BD A0 the mask is 0x0F, leaving 4, and the two
    // following bytes bring it to 0x4F60.
    char32_t c = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next >> 6) != 0x2) {
            // Skipping just the lead byte lets the next call start at the byte that broke the
            // sequence, which may begin a valid character.
            length = 1;
            return 0xFFFD;
        }
        c = (c << 6) | (next & 0x3F);
    }
    return c;
}

// The text splits into pieces that a line may end after: a run of spaces, a word, or
// one CJK character (with any closing punctuation that follows it).
std::vector<std::string_view> Pieces(std::string_view line) {
    std::vector<std::string_view> pieces;
    std::size_t pos = 0;
    while (pos < line.size()) {
        std::size_t start = pos, length = 0;
        char32_t c = DecodeAt(line, pos, length);
        pos += length;
        if (c == ' ') {
            while (pos < line.size() && line[pos] == ' ') ++pos;
        } else if (TextLayout::IsCjk(c) || TextLayout::IsNoBreakBefore(c)) {
            while (pos < line.size() && TextLayout::IsNoBreakBefore(DecodeAt(line, pos, length))) pos += length;
        } else {
            while (pos < line.size()) {
                char32_t next = DecodeAt(line, pos, length);
                // Full-width punctuation is also in the CJK ranges, so the second test keeps it at
                // the end of the word. The character that stops the loop is not consumed.
                if (next == ' ' || (TextLayout::IsCjk(next) && !TextLayout::IsNoBreakBefore(next))) break;
                pos += length;
            }
        }
        // A piece is never empty, which BreakParagraph's front() relies on, and it points into
        // `line`'s storage.
        pieces.push_back(line.substr(start, pos - start));
    }
    return pieces;
}

// Only spaces: they are what Pieces() breaks lines at, so a tab stays part of its word.
std::string_view TrimEndSpaces(std::string_view s) { return TrimEnd(s, " "); }

// Breaks one word that is wider than the line between its characters.
void BreakWord(std::string_view word, int maxWidth, const TextLayout::Measure& measure, std::string& current,
               std::vector<std::string>& lines) {
    std::size_t pos = 0;
    while (pos < word.size()) {
        std::size_t length = 0;
        DecodeAt(word, pos, length);
        std::string candidate = current + std::string(word.substr(pos, length));
        // After a flush the same character is tried again on an empty line, where it is accepted
        // whatever its width; without the empty test a very narrow limit would loop forever. The
        // last part stays in `current` for the next piece to join.
        if (!current.empty() && measure(candidate) > maxWidth) {
            lines.push_back(current);
            current.clear();
            continue;
        }
        current = candidate;
        pos += length;
    }
}

void BreakParagraph(std::string_view paragraph, int maxWidth, const TextLayout::Measure& measure,
                    std::vector<std::string>& lines) {
    std::string current;
    for (std::string_view piece : Pieces(paragraph)) {
        bool spaces = piece.front() == ' ';
        // `lines` holds this paragraph's lines only, so while it is empty the spaces are
        // indentation and are kept.
        if (current.empty() && spaces && !lines.empty()) continue; // no leading spaces on wrapped lines
        std::string candidate = current + std::string(piece);
        // Trailing spaces are not counted. At one unit per character and a limit of 5, "hello "
        // fits, then "hello world" measures 11 and "hello" is emitted.
        if (measure(std::string(TrimEndSpaces(candidate))) <= maxWidth || (current.empty() && spaces)) {
            current = std::move(candidate);
            continue;
        }
        // If only indentation has been gathered, no blank line is emitted for it.
        if (!TrimEndSpaces(current).empty()) {
            lines.emplace_back(TrimEndSpaces(current));
            current.clear();
        }
        if (spaces) continue;
        if (measure(piece) <= maxWidth) {
            current = std::string(piece);
        } else {
            BreakWord(piece, maxWidth, measure, current, lines);
        }
    }
    // Runs even when nothing is left, so a paragraph of spaces still gives one empty line.
    lines.emplace_back(TrimEndSpaces(current));
}

} // namespace

std::vector<std::string> TextLayout::BreakLines(std::string_view text, int maxWidth, const Measure& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        // A width of zero or less turns wrapping off. Empty paragraphs stay as blank lines, so the
        // result has at least one line, even for empty text.
        if (maxWidth <= 0 || paragraph.empty()) {
            lines.emplace_back(paragraph);
        } else {
            // A fresh list for each paragraph; passing `lines` would make later paragraphs lose
            // their indentation.
            std::vector<std::string> wrapped;
            BreakParagraph(paragraph, maxWidth, measure, wrapped);
            lines.insert(lines.end(), wrapped.begin(), wrapped.end());
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::vector<char32_t> TextLayout::Decode(std::string_view text) {
    std::vector<char32_t> out;
    // DecodeAt sets `length` in the body before the loop's step adds it.
    for (std::size_t pos = 0, length = 0; pos < text.size(); pos += length) out.push_back(DecodeAt(text, pos, length));
    return out;
}

bool TextLayout::IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// These marks stay with what precedes them. At the start of a piece they gather only more such
// marks, so "...abc" may break after the dots.
bool TextLayout::IsNoBreakBefore(char32_t c) {
    switch (c) {
    case U'，': case U'。': case U'、': case U'！': case U'？': case U'：': case U'；': case U'）':
    case U'」': case U'』': case U'】': case U'》': case U'〉': case U'…': case U'～': case U'·':
    case U',': case U'.': case U'!': case U'?': case U':': case U';': case U')':
        return true;
    default:
        return false;
    }
}

} // namespace engine
