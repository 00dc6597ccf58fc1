// The chapter-graph checks of "storytool graph" and the route-choice reach of
// "--thresholds", on a small route: CP01_SE01 forks to CP01_SE02 (which also has a game
// over) and CP01_SE03, both lead to the shared CP01_SE04, which ends the common route.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "FixturePath.h"
#include "dialogue/database/DialogueDatabase.h"
#include "tools/CSVDialogueDatabaseImporter.h"
#include "tools/storycheck/StoryGraphChecker.h"
#include "tools/storycheck/StoryModelIds.h"
#include "tools/storycheck/StoryRouteReach.h"

namespace {

namespace fs = std::filesystem;

dialogue::DialogueDatabase GraphCheckDatabase(const std::string& csv) {
    dialogue::DialogueDatabase database;
    CSVDialogueDatabaseImporter importer;
    // A function that returns a value cannot use ASSERT_TRUE, so a failed import is recorded here
    // and the test goes on with whatever was read.
    EXPECT_TRUE(importer.ImportCSV(database, FixturePath("route/" + csv)));
    return database;
}

// A copy of the fixture's models with one text replaced in one file (or the file removed
// when the replacement is empty and the text is the whole name).
struct GraphCheckEdit {
    // The path is relative to the models folder.
    std::string file;
    // If this is empty the whole file is deleted and the replacement is not looked at.
    std::string from;
    std::string to;
};

fs::path GraphCheckModels(const std::string& caseName, const std::vector<GraphCheckEdit>& edits) {
    // The process id keeps test processes that run at the same time apart, and the case name does
    // so for the cases within one process. The caller removes the folder when it is done.
    fs::path dir = fs::temp_directory_path() / ("graph_check_" + caseName + "_" + std::to_string(::getpid()));
    // A folder left behind under the same name must go first, because the copy below does not
    // overwrite existing files and would throw.
    fs::remove_all(dir);
    fs::copy(FixturePath("route/models"), dir, fs::copy_options::recursive);
    for (const GraphCheckEdit& edit : edits) {
        fs::path file = dir / edit.file;
        if (edit.from.empty()) {
            fs::remove(file);
            continue;
        }
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::string content = text.str();
        // Only the first match is replaced, so an edit has to include enough of the surrounding
        // JSON to single out its place.
        std::size_t at = content.find(edit.from);
        // Without this check, an edit whose text no longer occurs in the fixture would leave the
        // models unchanged, and the case would fail later with a misleading message.
        EXPECT_NE(at, std::string::npos) << edit.from;
        if (at != std::string::npos) content.replace(at, edit.from.size(), edit.to);
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the checker reads the folder.
        std::ofstream(file) << content;
    }
    return dir;
}

// Keeps just the message texts, in the graph's order, so tests can compare or search them as plain
// strings.
std::vector<std::string> GraphCheckMessages(const StoryGraphChecker::Graph& graph) {
    std::vector<std::string> messages;
    for (const auto& problem : graph.problems) messages.push_back(problem.message);
    return messages;
}

const std::vector<std::string> GRAPH_CHECK_ENDINGS = {"STAGE_CLEAR", "GAME_OVER", "COMMON_ROUTE_END"};

TEST(StoryGraphChecker, CleanRouteHasNoProblemsAndColumnsByLongestPath) {
    dialogue::DialogueDatabase database = GraphCheckDatabase("route.csv");
    fs::path models = FixturePath("route/models");
    StoryGraphChecker::Graph graph =
        StoryGraphChecker::Check(models, database, StoryModelIds::Load(models), GRAPH_CHECK_ENDINGS);
    EXPECT_EQ(GraphCheckMessages(graph), std::vector<std::string> {});
    // Each column adds two spaces of indent. CP01_SE02 and CP01_SE03 are one step from the start,
    // and CP01_SE04, two steps away, is listed once although both lead to it. An ending that opens
    // no further chapter prints "none".
    EXPECT_EQ(StoryGraphChecker::Describe(graph),
              "CP01_SE01  Main\n"
              "    CP01_SE01 -> CP01_SE02, STAGE_CLEAR\n"
              "    CP01_SE01_ALT -> CP01_SE03, STAGE_CLEAR\n"
              "  CP01_SE02  Main\n"
              "      CP01_SE02 -> CP01_SE04, STAGE_CLEAR\n"
              "      CP01_SE02_GAMEOVER -> none, GAME_OVER\n"
              "  CP01_SE03  Main\n"
              "      CP01_SE03 -> CP01_SE04, STAGE_CLEAR\n"
              "    CP01_SE04  Main\n"
              "        CP01_SE04 -> none, COMMON_ROUTE_END\n");
}

TEST(StoryGraphChecker, EachBrokenVariantReportsItsProblem) {
    const std::string nodes = "nodes/route.json";
    struct Case {
        std::string name;
        std::vector<GraphCheckEdit> edits;
        std::vector<std::string> expectedEndings;
        std::string problem;
    };
    // The texts to replace match the JSON down to its spaces and line breaks, so reformatting the
    // fixture breaks these cases. Some are long for a reason: the children list holding only
    // CP01_SE04 is found in more than one node, and running on to the ending conversation
    // CP01_SE03 picks the right one. The cycle case gives CP01_SE04 both a child and an ending
    // that open CP01_SE02, which already leads to CP01_SE04.
    const std::vector<Case> cases = {
        {"missing_conversation", {{nodes, "\"CP01_SE01_ALT\"", "\"CP01_SE01_LOST\""}}, {},
         "CP01_SE01: the ending conversation CP01_SE01_LOST is not in the database"},
        {"unreachable", {{nodes, "[\n  {", "[\n  {\"chapterID\": {\"chapter\": 1, \"section\": 9}, \"childNodes\": [], "
                                           "\"nodeType\": 0, \"endingInfos\": []},\n  {"}}, {},
         "CP01_SE09 cannot be reached from CP01_SE01"},
        {"next_not_child", {{nodes, "\"childNodes\": [\n      \"CP01_SE04\"\n    ],\n    \"nodeType\": 0,\n    "
                                    "\"endingInfos\": [\n      {\n        \"endingConversation\": \"CP01_SE03\"",
                             "\"childNodes\": [],\n    \"nodeType\": 0,\n    \"endingInfos\": [\n      {\n        "
                             "\"endingConversation\": \"CP01_SE03\""}}, {},
         "CP01_SE03: the ending CP01_SE03 opens CP01_SE04, which is not among its children"},
        {"child_without_ending", {{nodes, "\"CP01_SE02\",\n      \"CP01_SE03\"", "\"CP01_SE02\",\n      \"CP01_SE03\",\n      \"CP01_SE04\""}}, {},
         "CP01_SE01: the child CP01_SE04 is opened by none of its endings"},
        {"next_no_node", {{nodes, "\"endingConversation\": \"CP01_SE04\",\n        \"nextChapter\": {\n          \"chapter\": -1,\n          \"section\": -1",
                           "\"endingConversation\": \"CP01_SE04\",\n        \"nextChapter\": {\n          \"chapter\": 1,\n          \"section\": 5"}}, {},
         "CP01_SE04: the ending CP01_SE04 opens CP01_SE05, which is no node"},
        {"cycle", {{nodes, "\"childNodes\": [],\n    \"nodeType\": 0,\n    \"endingInfos\": [\n      {\n        \"endingConversation\": \"CP01_SE04\"",
                    "\"childNodes\": [\"CP01_SE02\"],\n    \"nodeType\": 0,\n    \"endingInfos\": [\n      {\"endingConversation\": \"CP01_SE04\", "
                    "\"nextChapter\": {\"chapter\": 1, \"section\": 2}, \"endingType\": 0},\n      {\n        \"endingConversation\": \"CP01_SE04\""}}, {},
         "CP01_SE04 leads back to CP01_SE02: a cycle"},
        {"no_scene_model", {{"StorySceneModels_CP01_SE03.json", "", ""}}, {}, "CP01_SE03 has no scene model"},
        {"missing_start", {{"StorySceneModels_CP01_SE03.json", "\"CP01_SE03\"", "\"CP01_SE03_START\""}}, {},
         "CP01_SE03: the starting conversation CP01_SE03_START is not in the database"},
        {"expected_ending", {}, {"CHARACTER_ROUTE_END"}, "no ending of type CHARACTER_ROUTE_END"},
    };
    // One import serves all the cases, as the edits change only the model files and never the
    // story.
    dialogue::DialogueDatabase database = GraphCheckDatabase("route.csv");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        fs::path models = GraphCheckModels(test.name, test.edits);
        // The ids are loaded again from the edited copy; those of the untouched fixture would not
        // show a changed starting conversation or a removed scene model.
        StoryGraphChecker::Graph graph = StoryGraphChecker::Check(models, database, StoryModelIds::Load(models), test.expectedEndings);
        std::vector<std::string> messages = GraphCheckMessages(graph);
        // One edit may break more than one rule, so the expected message only has to be among
        // those reported.
        EXPECT_NE(std::find(messages.begin(), messages.end(), test.problem), messages.end())
            << "got: " << (messages.empty() ? std::string("nothing") : messages.front());
        fs::remove_all(models);
    }
}

TEST(StoryRouteReach, HighestSumsPerCharacterAndWhetherOnePathOpensEveryRoute) {
    // The lists run in parallel: character 5 needs 15, 6 needs 22, 7 needs 8 and 10 needs 5. The
    // highest sums in the result follow the same order.
    const std::vector<int> characters = {5, 6, 7, 10};
    const std::vector<int> thresholds = {15, 22, 8, 5};
    struct Case {
        std::string csv;
        std::vector<int> highest;
        bool allFour;
    };
    // The clean route: the fork gives Ye or Kit their threshold, never both. The other
    // story lets the highway path win both, so one path meets all four.
    const std::vector<Case> cases = {
        {"route.csv", {15, 22, 16, 10}, false},
        {"route_all_four.csv", {15, 22, 16, 10}, true},
    };
    // Both stories run over the same chapter graph, so any difference in the result comes from the
    // CSV.
    fs::path models = FixturePath("route/models");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.csv);
        dialogue::DialogueDatabase database = GraphCheckDatabase(test.csv);
        StoryModelIds ids = StoryModelIds::Load(models);
        // The expected endings are left out here, since this test is about the sums and not about
        // the graph's problems.
        StoryGraphChecker::Graph graph = StoryGraphChecker::Check(models, database, ids);
        StoryRouteReach::Result reach = StoryRouteReach::ForGraph(graph, database, ids, characters, thresholds);
        EXPECT_TRUE(reach.endReached);
        EXPECT_EQ(reach.highest, test.highest);
        EXPECT_EQ(reach.allThresholdsOnOnePath, test.allFour);
        // The totals are compared only when one path meets every threshold. They may be lower than
        // the highest sums: character 7 has 8 here against 16, and character 10 has 5 against 10.
        if (test.allFour) EXPECT_EQ(reach.allThresholdsTotals, (std::vector<int> {15, 22, 8, 5}));
    }
}

} // namespace
