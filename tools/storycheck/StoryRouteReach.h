#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/storycheck/StoryGraphChecker.h"
#include "tools/storycheck/StoryPathCoverage.h"

class StoryModelIds;
namespace dialogue {
class DialogueDatabase;
}

// How far the common route can take each route character's relationship: over every
// path of the chapter graph from the first section to a COMMON_ROUTE_END ending, where a
// path picks in each section one way through it (the totals one of its endings is
// reached with, from StoryPathCoverage) and the ending that leads on. Sections add up.
// Exact but small: at each node only the Pareto-best sums are kept, so a path that is
// behind another for every character is never followed further.
class StoryRouteReach {
public:
    struct Result {
        // The highest sum per character (order of the thresholds given), and whether any
        // path reached the end at all.
        std::vector<int> highest;
        bool endReached = false;
        // A path whose sums meet every threshold at once, if one exists.
        bool allThresholdsOnOnePath = false;
        std::vector<int> allThresholdsTotals;
        // Every Pareto-best sum at the end.
        std::vector<StoryPathCoverage::Totals> endTotals;
    };

    // Covers each node's starting conversation (from the authored state, ending in the
    // node's ending conversations) and computes the reach from the totals found.
    static Result ForGraph(const StoryGraphChecker::Graph& graph, const dialogue::DialogueDatabase& database,
                           const StoryModelIds& models, const std::vector<int>& characters, const std::vector<int>& thresholds);
    // `endingTotals`: per section identifier, per ending conversation, the totals sets.
    static Result Compute(const StoryGraphChecker::Graph& graph,
                          const std::map<std::string, std::map<std::string, std::vector<StoryPathCoverage::Totals>>>& endingTotals,
                          const std::vector<int>& thresholds);
};
