/*
 * Finds the entry of a name list closest to a given word and phrases it as a hint to append to a
 * message. Suggestion wraps Find, which measures the word with EditDistance and keeps the smallest
 * distance that AllowedEdits permits.
 */
#include "tools/storycheck/NearestName.h"

#include <algorithm>
#include <cctype>

namespace {

// tolower is undefined for negative values, which a plain char may hold for non-ASCII bytes, hence
// the cast.
char Folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// How many edits still read as the same name: one for very short words, else about a
// third of the word.
std::size_t AllowedEdits(std::string_view word) {
    if (word.size() <= 3) return 1;
    // Four to eight letters allow 2 edits, nine allow 3.
    return std::max<std::size_t>(2, word.size() / 3);
}

} // namespace

std::size_t NearestName::EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Kept before it is overwritten, as the next column needs it as its diagonal.
            std::size_t above = row[j];
            std::size_t substitution = diagonal + (Folded(a[i - 1]) == Folded(b[j - 1]) ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, substitution});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::optional<std::string> NearestName::Find(std::string_view word, const std::vector<std::string>& known) {
    if (word.empty()) return std::nullopt;
    const std::string* best = nullptr;
    std::size_t bestDistance = AllowedEdits(word) + 1;
    for (const std::string& name : known) {
        if (name == word) return std::nullopt;
        std::size_t distance = EditDistance(word, name);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &name;
        }
    }
    // A distance as long as the longer word means nothing matched: "a" against "b" is 1 edit, yet
    // no hint.
    if (!best || bestDistance >= std::max(word.size(), best->size())) return std::nullopt;
    return *best;
}

std::string NearestName::Suggestion(std::string_view word, const std::vector<std::string>& known) {
    std::optional<std::string> nearest = Find(word, known);
    return nearest ? "; did you mean " + *nearest + "?" : std::string();
}
