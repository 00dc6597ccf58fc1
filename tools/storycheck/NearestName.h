#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "Did you mean X?" for the story checkers: the known name nearest to a misspelt one by
// edit distance (insertions, deletions, substitutions; letter case ignored), offered only
// when it is close enough to be a slip of the hand rather than another name altogether.
class NearestName {
public:
    // The nearest of `known` to `word`, or nothing when none is reasonably close (or the
    // word is itself known). Ties go to the earlier name of the list.
    static std::optional<std::string> Find(std::string_view word, const std::vector<std::string>& known);
    // "; did you mean X?" for the nearest name, or empty text.
    static std::string Suggestion(std::string_view word, const std::vector<std::string>& known);
    static std::size_t EditDistance(std::string_view a, std::string_view b);
};
