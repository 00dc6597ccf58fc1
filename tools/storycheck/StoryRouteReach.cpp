/*
 * Works out which common relationship totals a player can bring to the end of the common route.
 * ForGraph plays each section that has a starting conversation through StoryPathCoverage and hands
 * the totals of its endings to Compute, which carries them from section to section along the
 * graph. Compute relies on the nodes being in column order and on every totals list having one
 * value per threshold.
 */
#include "tools/storycheck/StoryRouteReach.h"

#include <algorithm>
#include <climits>

#include "tools/storycheck/StoryModelIds.h"

using Totals = StoryPathCoverage::Totals;

StoryRouteReach::Result StoryRouteReach::ForGraph(const StoryGraphChecker::Graph& graph,
                                                  const dialogue::DialogueDatabase& database, const StoryModelIds& models,
                                                  const std::vector<int>& characters, const std::vector<int>& thresholds) {
    std::map<std::string, std::map<std::string, std::vector<Totals>>> endingTotals;
    for (const StoryGraphChecker::Node& node : graph.nodes) {
        auto start = models.StartingConversations().find(node.id.Identifier());
        if (start == models.StartingConversations().end()) continue;
        StoryPathCoverage::Options options;
        options.routeCharacters = characters;
        // An engaged but empty set accepts no ending, whereas an unset option would accept any
        // conversation, so a section without endings must still get this.
        options.endingConversations.emplace();
        for (const EndingInfo& ending : node.endings) options.endingConversations->insert(ending.EndingConversation());
        StoryPathCoverage coverage(database, options);
        endingTotals[node.id.Identifier()] = coverage.Cover(start->second).endingTotals;
    }
    return Compute(graph, endingTotals, thresholds);
}

StoryRouteReach::Result StoryRouteReach::Compute(
    const StoryGraphChecker::Graph& graph,
    const std::map<std::string, std::map<std::string, std::vector<Totals>>>& endingTotals,
    const std::vector<int>& thresholds) {
    Result result;
    // INT_MIN rather than 0, because totals can be negative and a highest of -2 must not read as
    // 0.
    result.highest.assign(thresholds.size(), INT_MIN);
    std::map<ChapterID, std::vector<Totals>> arriving;
    arriving[*ChapterID::FromIdentifier(StoryGraphChecker::START_SECTION)] = {Totals(thresholds.size(), 0)};
    // The nodes come in column order, so every section's arrivals are complete before it is read.
    for (const StoryGraphChecker::Node& node : graph.nodes) {
        auto incoming = arriving.find(node.id);
        auto sections = endingTotals.find(node.id.Identifier());
        if (node.column < 0 || incoming == arriving.end() || sections == endingTotals.end()) continue;
        for (const EndingInfo& ending : node.endings) {
            auto totals = sections->second.find(ending.EndingConversation());
            if (totals == sections->second.end() || ending.EndingType() == StoryEndingType::GAME_OVER) continue;
            bool isEnd = ending.EndingType() == StoryEndingType::COMMON_ROUTE_END;
            if (!isEnd && (!ending.HasNextChapter() || !graph.Find(ending.NextChapter()))) continue;
            std::vector<Totals>& into = isEnd ? result.endTotals : arriving[ending.NextChapter()];
            for (const Totals& before : incoming->second) {
                for (const Totals& section : totals->second) {
                    Totals sum = before;
                    // {2, 0} on arrival and {1, 3} from the section give {3, 3}. Dropping beaten
                    // totals loses nothing, since a list that is at least as high stays so
                    // whatever later sections add.
                    for (std::size_t i = 0; i < sum.size() && i < section.size(); ++i) sum[i] += section[i];
                    StoryPathCoverage::KeepParetoBest(into, sum);
                }
            }
        }
    }
    result.endReached = !result.endTotals.empty();
    for (const Totals& totals : result.endTotals) {
        bool meetsAll = true;
        for (std::size_t i = 0; i < thresholds.size(); ++i) {
            // Taken per character over different paths, so it can meet every threshold when no
            // single path does: {5, 1} and {2, 6} give {5, 6}, yet neither meets {4, 4}.
            result.highest[i] = std::max(result.highest[i], totals[i]);
            meetsAll = meetsAll && totals[i] >= thresholds[i];
        }
        if (meetsAll && !result.allThresholdsOnOnePath) {
            result.allThresholdsOnOnePath = true;
            result.allThresholdsTotals = totals;
        }
    }
    if (!result.endReached) result.highest.assign(thresholds.size(), 0);
    return result;
}
