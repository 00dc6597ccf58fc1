/*
 * Imports a story file, picks the conversations to play through, and prints the problems and a
 * summary line for each. With --all and --models the chapter graph sets the order, and the walk
 * carries state between sections: before a section is covered it asks which states arrive there,
 * and afterwards it hands the section's end states on to the next chapters. That makes the loop's
 * order matter, since a section sees only what was left before its turn. A single title has no
 * graph node, so nothing is carried for it.
 */
#include "CoverCommand.h"

#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "StoryToolDatabase.h"
#include "engine/core/Log.h"
#include "tools/storycheck/StoryGraphChecker.h"
#include "tools/storycheck/StoryModelIds.h"
#include "tools/storycheck/StoryPathCoverage.h"

namespace {

struct CoverOptions {
    std::string file;
    std::string title;
    bool all = false;
    int bound = 12;
    std::string modelsDir;
};

int Usage() {
    std::fprintf(stderr, "usage: storytool cover FILE.csv (TITLE | --all) [--bound N] [--models DIR]\n");
    return 2;
}

// Options may stand anywhere among the positional arguments. An option that needs a value but
// comes last falls through to the "--" test and is refused like an unknown one.
std::optional<CoverOptions> Parse(const std::vector<std::string>& args) {
    CoverOptions options;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--bound" && i + 1 < args.size()) {
            const std::string& bound = args[++i];
            // Digits only and at most four of them, so std::stoi can neither throw nor overflow;
            // the largest bound is 9999. A bound of 0 gets past here and is refused after the
            // loop.
            if (bound.empty() || bound.size() > 4 || bound.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
            options.bound = std::stoi(bound);
        } else if (args[i] == "--models" && i + 1 < args.size()) {
            options.modelsDir = args[++i];
        } else if (args[i] == "--all") {
            options.all = true;
        } else if (args[i].rfind("--", 0) == 0) {
            return std::nullopt;
        } else {
            positional.push_back(args[i]);
        }
    }
    // With --all the file stands alone; without it both file and title are required, so a title
    // together with --all is an error.
    if (positional.size() != (options.all ? 1u : 2u) || options.bound < 1) return std::nullopt;
    options.file = positional[0];
    if (!options.all) options.title = positional[1];
    return options;
}

// Every ending conversation the chapter nodes name.
std::set<std::string> EndingConversations(const StoryGraphChecker::Graph& graph) {
    std::set<std::string> titles;
    for (const StoryGraphChecker::Node& node : graph.nodes) {
        for (const EndingInfo& ending : node.endings) titles.insert(ending.EndingConversation());
    }
    return titles;
}

// The section conversations in the order a player meets them: the graph's sections
// first, each started from the states its parents' endings leave (so a condition on
// what an earlier section set is seen as the game sees it), then the other sections
// from the authored state.
class SectionWalk {
public:
    // Keeps bare pointers, so both objects must outlive the walk. Whenever a graph is given the
    // models must be too, because Order() reads them without a test.
    SectionWalk(const StoryGraphChecker::Graph* graph, const StoryModelIds* models) : graph_(graph), models_(models) {}

    std::vector<std::pair<std::string, const StoryGraphChecker::Node*>> Order(const dialogue::DialogueDatabase& database) const {
        std::vector<std::pair<std::string, const StoryGraphChecker::Node*>> order;
        std::set<std::string> taken;
        if (graph_) {
            for (const StoryGraphChecker::Node& node : graph_->nodes) {
                // A node plays the conversation the models list for it, or one titled like its own
                // identifier when that entry is absent or empty.
                auto start = models_->StartingConversations().find(node.id.Identifier());
                std::string title = start != models_->StartingConversations().end() && !start->second.empty()
                                        ? start->second : node.id.Identifier();
                // The insert comes last on purpose: a node dropped for its negative column or
                // missing conversation does not claim the title, so the loop below can still pick
                // it up. Two nodes that share a title yield one entry, for the first.
                if (node.column < 0 || !database.GetConversation(title) || !taken.insert(title).second) continue;
                order.emplace_back(title, &node);
            }
        }
        for (const dialogue::Conversation& conversation : database.conversations) {
            const std::string title = conversation.Title();
            // A null node marks a section outside the graph; Starts() and Leave() then do nothing
            // for it.
            if (StoryPathCoverage::IsSectionTitle(title) && taken.insert(title).second) order.emplace_back(title, nullptr);
        }
        return order;
    }

    // The list is empty for a title without a node and for a node that no section covered so far
    // leads to.
    std::vector<StoryPathCoverage::State> Starts(const StoryGraphChecker::Node* node) const {
        auto found = node ? arriving_.find(node->id) : arriving_.end();
        return found == arriving_.end() ? std::vector<StoryPathCoverage::State> {} : found->second;
    }

    // Call this after covering the node and before Starts() is asked for the chapters that follow.
    // Endings that point at the same chapter add to one shared list.
    void Leave(const StoryGraphChecker::Node* node, const StoryPathCoverage::EndStates& ends) {
        if (!node) return;
        for (const EndingInfo& ending : node->endings) {
            auto states = ends.find(ending.EndingConversation());
            // Nothing is passed on from an ending no path reached, one without a next chapter, or
            // a game over.
            if (states == ends.end() || !ending.HasNextChapter() || ending.EndingType() == StoryEndingType::GAME_OVER) continue;
            std::vector<StoryPathCoverage::State>& into = arriving_[ending.NextChapter()];
            std::set<std::string>& variables = arrivingVariables_[ending.NextChapter()];
            // Past the cap only states with variables not yet arriving get in, so a
            // second parent's different choices still reach the section.
            for (const StoryPathCoverage::State& state : states->second) {
                // The insert runs for every state, also below the cap, so the set knows all the
                // variables that have arrived. Once the list is full, a state whose key is already
                // there is dropped and one with a new key is still added, so the list can grow
                // past MAX_END_STATES.
                const bool newVariables = variables.insert(StoryPathCoverage::VariablesKey(state)).second;
                if (into.size() < StoryPathCoverage::MAX_END_STATES || newVariables) into.push_back(state);
            }
        }
    }

private:
    const StoryGraphChecker::Graph* graph_;
    const StoryModelIds* models_;
    // Both maps are keyed by the chapter being entered, and Leave() fills them together.
    std::map<ChapterID, std::vector<StoryPathCoverage::State>> arriving_;
    std::map<ChapterID, std::set<std::string>> arrivingVariables_;
};

} // namespace

int RunCoverCommand(const std::vector<std::string>& args) {
    std::optional<CoverOptions> options = Parse(args);
    if (!options) return Usage();
    std::optional<dialogue::DialogueDatabase> database = ImportStoryDatabase(options->file);
    if (!database) return 1;
    StoryPathCoverage::Options coverOptions;
    coverOptions.menuBound = options->bound;
    std::optional<StoryModelIds> models;
    std::optional<StoryGraphChecker::Graph> graph;
    // Without a models directory there is no graph: sections come in database order and no ending
    // conversations are handed to the coverage.
    if (!options->modelsDir.empty()) {
        models = StoryModelIds::Load(options->modelsDir);
        graph = StoryGraphChecker::Check(options->modelsDir, *database, *models);
        coverOptions.endingConversations = EndingConversations(*graph);
    }
    // The pointers lead into the two optionals above, which stay unchanged until the function
    // returns. The nodes listed in titles belong to that same graph.
    SectionWalk walk(graph ? &*graph : nullptr, models ? &*models : nullptr);
    std::vector<std::pair<std::string, const StoryGraphChecker::Node*>> titles;
    if (options->all) {
        titles = walk.Order(*database);
    } else {
        titles.emplace_back(options->title, nullptr);
    }
    // Content Lua errors stay in the log; the paths they cut short are reported.
    StoryPathCoverage coverage(*database, coverOptions);
    std::size_t problems = 0;
    for (const auto& [title, node] : titles) {
        StoryPathCoverage::EndStates ends;
        // The three steps belong in this order: fetch the arriving states, cover the conversation
        // while collecting its end states, then pass those on for later titles.
        StoryPathCoverage::Result result = coverage.Cover(title, walk.Starts(node), &ends);
        walk.Leave(node, ends);
        for (const std::string& problem : result.problems) std::printf("%s: %s: %s\n", options->file.c_str(), title.c_str(), problem.c_str());
        problems += result.problems.size();
        std::printf("%s: %.0f path%s, %d to %d lines, %d menu%s (at most %d on a path)%s\n", title.c_str(), result.paths,
                    result.paths == 1 ? "" : "s", result.shortestLines, result.longestLines, result.menus,
                    result.menus == 1 ? "" : "s", result.deepestMenus,
                    result.loops ? (", " + std::to_string(result.loops) + " loop(s) back to an earlier state").c_str() : "");
    }
    if (titles.empty()) std::printf("%s: no section conversations (CPxx_SEyy)\n", options->file.c_str());
    std::printf("%zu conversation%s covered, %zu problem%s\n", titles.size(), titles.size() == 1 ? "" : "s", problems,
                problems == 1 ? "" : "s");
    return problems == 0 ? 0 : 1;
}
