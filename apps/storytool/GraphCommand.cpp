/*
 * Builds the chapter graph from the models directory and the imported database, prints its
 * description, and gathers problems from up to three sources into one list: the graph check, the
 * route-threshold report and the SVG file. The list is printed last, followed by the totals, and
 * decides the exit code. Finding problems does not stop the later steps, so a faulty graph is
 * still reported on and drawn.
 */
#include "GraphCommand.h"

#include <cstdio>
#include <fstream>
#include <optional>

#include "StoryToolDatabase.h"
#include "chapters/routes/CharacterRouteThresholds.h"
#include "engine/core/Log.h"
#include "engine/core/StringUtil.h"
#include "tools/storycheck/StoryGraphChecker.h"
#include "tools/storycheck/StoryGraphSvg.h"
#include "tools/storycheck/StoryModelIds.h"
#include "tools/storycheck/StoryPathCoverage.h"
#include "tools/storycheck/StoryRouteReach.h"

namespace {

// The characters whose routes the common route chooses between.
const std::vector<int> ROUTE_CHARACTERS = {5, 6, 7, 10};

struct GraphOptions {
    std::string file;
    std::string modelsDir;
    std::vector<std::string> expectedEndings;
    std::string svg;
    bool thresholds = false;
};

int Usage() {
    std::fprintf(stderr, "usage: storytool graph FILE.csv MODELS_DIR [--expect-endings LIST] [--svg OUT.svg] [--thresholds]\n");
    return 2;
}

// Exactly two positional arguments are needed, the CSV file and then the models directory; options
// may stand between them. An option missing its value ends in the "--" branch and is refused.
std::optional<GraphOptions> Parse(const std::vector<std::string>& args) {
    GraphOptions options;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--expect-endings" && i + 1 < args.size()) {
            // Repeating the option adds to the list instead of replacing it. Empty pieces are
            // skipped, so "A,,B" names two endings, A and B.
            for (std::string_view name : engine::Split(args[++i], ',')) {
                if (!name.empty()) options.expectedEndings.emplace_back(engine::Trim(name));
            }
        } else if (args[i] == "--svg" && i + 1 < args.size()) {
            options.svg = args[++i];
        } else if (args[i] == "--thresholds") {
            options.thresholds = true;
        } else if (args[i].rfind("--", 0) == 0) {
            return std::nullopt;
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2) return std::nullopt;
    options.file = positional[0];
    options.modelsDir = positional[1];
    return options;
}

// The separator goes before each value but the first: {5, 6, 7, 10} becomes "5, 6, 7, 10", and an
// empty list an empty string.
std::string Join(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + std::to_string(values[i]);
    return text;
}

// The route-choice report; returns its problems.
std::vector<std::string> ReportThresholds(const StoryGraphChecker::Graph& graph, const dialogue::DialogueDatabase& database,
                                          const StoryModelIds& models) {
    std::vector<int> thresholds;
    // Filled in the order of ROUTE_CHARACTERS, because thresholds, reach.highest and the
    // characters are all read with one index below. A change to that list also has to change the
    // word "four" in the message further down.
    for (int character : ROUTE_CHARACTERS) thresholds.push_back(CharacterRouteThresholds::GetMinRelationship(character));
    StoryRouteReach::Result reach = StoryRouteReach::ForGraph(graph, database, models, ROUTE_CHARACTERS, thresholds);
    std::vector<std::string> problems;
    std::printf("route choice (common relationship at the COMMON_ROUTE_END ending):\n");
    // Without a path to the common route's end there are no totals to compare, so this becomes the
    // only problem reported here.
    if (!reach.endReached) {
        problems.push_back("no path of the graph reaches a COMMON_ROUTE_END ending");
        return problems;
    }
    for (std::size_t i = 0; i < ROUTE_CHARACTERS.size(); ++i) {
        // Meeting the threshold exactly is enough: a highest of 20 against 20 opens the route,
        // while 19 gives a problem reading "at most 19 of 20".
        bool reachable = reach.highest[i] >= thresholds[i];
        std::printf("  character %d: highest %d, threshold %d%s\n", ROUTE_CHARACTERS[i], reach.highest[i], thresholds[i],
                    reachable ? "" : "  (never reached)");
        if (!reachable) {
            problems.push_back("the route of character " + std::to_string(ROUTE_CHARACTERS[i]) + " can never open: at most " +
                               std::to_string(reach.highest[i]) + " of " + std::to_string(thresholds[i]));
        }
    }
    // This is separate from the loop above: every route may be reachable by itself, yet a single
    // path that meets all the thresholds is a problem too.
    if (reach.allThresholdsOnOnePath) {
        problems.push_back("one path meets every route's threshold at once (" + Join(reach.allThresholdsTotals) +
                           " for characters " + Join(ROUTE_CHARACTERS) + "): the route choice would be no choice");
    } else {
        std::printf("  no single path meets all four thresholds\n");
    }
    return problems;
}

} // namespace

int RunGraphCommand(const std::vector<std::string>& args) {
    std::optional<GraphOptions> options = Parse(args);
    if (!options) return Usage();
    std::optional<dialogue::DialogueDatabase> database = ImportStoryDatabase(options->file);
    if (!database) return 1;
    StoryModelIds models = StoryModelIds::Load(options->modelsDir);
    StoryGraphChecker::Graph graph = StoryGraphChecker::Check(options->modelsDir, *database, models, options->expectedEndings);
    std::fputs(StoryGraphChecker::Describe(graph).c_str(), stdout);
    // A copy, so the problems added below count towards the output and the exit code while the
    // graph handed to the SVG writer keeps only its own.
    std::vector<StoryGraphChecker::Problem> problems = graph.problems;
    if (options->thresholds) {
        for (const std::string& problem : ReportThresholds(graph, *database, models)) problems.push_back({options->file, problem});
    }
    if (!options->svg.empty()) {
        std::ofstream out(options->svg, std::ios::binary);
        out << StoryGraphSvg::Write(graph);
        if (!out) problems.push_back({options->svg, "cannot be written"});
    }
    for (const StoryGraphChecker::Problem& problem : problems) {
        // A problem that names no file is listed under the models directory, so each line still
        // starts with a place to look.
        std::printf("%s: %s\n", problem.file.empty() ? options->modelsDir.c_str() : problem.file.c_str(), problem.message.c_str());
    }
    std::printf("%zu node%s, %zu problem%s\n", graph.nodes.size(), graph.nodes.size() == 1 ? "" : "s", problems.size(),
                problems.size() == 1 ? "" : "s");
    return problems.empty() ? 0 : 1;
}
