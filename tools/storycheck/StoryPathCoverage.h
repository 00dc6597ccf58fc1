#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace dialogue {
class DialogueDatabase;
}

// Plays every path of a conversation through the dialogue runtime itself (its links,
// priorities, conditions with their false-condition actions, scripts and `Variable[...]`
// state), taking at each response menu each offered response in turn, and reports what
// no path reaches or where a path goes wrong:
//   - a path whose last shown line is not the last entry of an ending conversation (the
//     story scene would not recognise that the section ended), with the choices made;
//   - lines (entries with dialogue text) that show on no path;
//   - responses that are never offered after an entry that is reached;
//   - paths deeper than the menu bound.
// The relationship functions are stand-ins that record, as the game does, one value per
// character and conversation (a later call in the conversation replaces the earlier), so
// each ending also carries the sets of common relationship totals it can be reached with.
// Diamond-locked responses count as offered: a player can always buy them.
//
// Paths that rejoin at the same entry with the same variables and relationship values
// are played once (the rest of the path only depends on those), so the cost grows with
// the number of distinct states, not paths. A path that comes back to a state it already
// passed through is a loop; it is counted, not followed again.
class StoryPathCoverage {
public:
    // Common relationship sums of the route characters, in the order of `routeCharacters`.
    using Totals = std::vector<int>;

    struct Options {
        int menuBound = 12;
        // The titles a path may end in; without them, any conversation's last entry ends well.
        std::optional<std::set<std::string>> endingConversations;
        std::vector<int> routeCharacters {5, 6, 7, 10};
    };

    struct Result {
        std::string title;
        std::vector<std::string> problems;
        // Finished paths (a floating count: it may be astronomically large).
        double paths = 0;
        int shortestLines = 0;
        int longestLines = 0;
        // Distinct menus shown, and the most menus on one path.
        int menus = 0;
        int deepestMenus = 0;
        int loops = 0;
        // Per ending conversation reached well: the Pareto-best totals it is reached with.
        std::map<std::string, std::vector<Totals>> endingTotals;
    };

    explicit StoryPathCoverage(const dialogue::DialogueDatabase& database);
    StoryPathCoverage(const dialogue::DialogueDatabase& database, Options options);
    ~StoryPathCoverage();
    StoryPathCoverage(const StoryPathCoverage&) = delete;
    StoryPathCoverage& operator=(const StoryPathCoverage&) = delete;

    // The variables and relationship values at the end of a path, to start the next
    // section from (variables and relationships carry over from section to section).
    struct Snapshot;
    using State = std::shared_ptr<const Snapshot>;
    // The states a section's paths end in, per ending conversation (distinct states, at
    // most MAX_END_STATES each).
    using EndStates = std::map<std::string, std::vector<State>>;
    static constexpr std::size_t MAX_END_STATES = 64;

    // Covers the conversation of that title (and every conversation its links lead into),
    // each time from the database's authored variables.
    Result Cover(const std::string& title);
    // The same from each of the given states (the authored one when there are none): a
    // line or response counts as reached when some start reaches it. Fills `endStates`.
    Result Cover(const std::string& title, const std::vector<State>& starts, EndStates* endStates);

    // The variables of a state as text (relationships left out): states that differ only in
    // relationship values give the same text.
    static std::string VariablesKey(const State& state);

    // Whether a title is a section identifier, CPxx_SEyy.
    static bool IsSectionTitle(const std::string& title);
    // Adds `candidate` to a set of totals unless one there is at least as high for every
    // character; removes those it beats.
    static void KeepParetoBest(std::vector<Totals>& set, const Totals& candidate);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
