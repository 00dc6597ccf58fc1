// What "storytool cover" finds when it plays every path of a conversation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixturePath.h"
#include "dialogue/database/DialogueDatabase.h"
#include "tools/CSVDialogueDatabaseImporter.h"
#include "tools/storycheck/StoryPathCoverage.h"

namespace {

dialogue::DialogueDatabase PathCoverageDatabase(const std::string& name) {
    dialogue::DialogueDatabase database;
    CSVDialogueDatabaseImporter importer;
    EXPECT_TRUE(importer.ImportCSV(database, FixturePath(name)));
    return database;
}

// "Talk": a menu of Ask (sets Asked), Leave (to a dead end) and a secret never enabled;
// after Ask, "Ask again" is enabled by what Ask set and leads to the last entry.
TEST(StoryPathCoverage, FindsDeadEndsUnshownLinesAndResponsesNeverEnabled) {
    StoryPathCoverage coverage(PathCoverageDatabase("cover_paths.csv"));
    StoryPathCoverage::Result result = coverage.Cover("Talk");
    EXPECT_EQ(result.problems, (std::vector<std::string> {
                                   "path 2 ends at entry 6 \"Bye.\", which is not the last entry of Talk",
                                   "entry 8 \"Nobody hears this.\" shows on no path",
                                   "entry 12 \"A line nothing links to.\" shows on no path",
                                   "response entry 4 \"The secret.\" is never enabled after entry 1",
                               }));
    // Ask, then Ask again: Hello, You asked, Then, Thanks, The end. Leave: Hello, Bye.
    EXPECT_EQ(result.paths, 2);
    EXPECT_EQ(result.shortestLines, 2);
    EXPECT_EQ(result.longestLines, 5);
    EXPECT_EQ(result.deepestMenus, 2);
}

TEST(StoryPathCoverage, PathsDeeperThanTheBoundAreReported) {
    StoryPathCoverage::Options options;
    options.menuBound = 1;
    StoryPathCoverage coverage(PathCoverageDatabase("cover_paths.csv"), options);
    std::vector<std::string> problems = coverage.Cover("Talk").problems;
    EXPECT_NE(std::find(problems.begin(), problems.end(), "1 path goes deeper than 1 menus, the first at path 1"), problems.end());
}

// Endings are known from the chapter nodes: a path into a conversation that is none fails.
TEST(StoryPathCoverage, EndingsAndTheirRelationshipTotals) {
    StoryPathCoverage::Options options;
    options.endingConversations = std::set<std::string> {"CP01_SE01"};
    StoryPathCoverage coverage(PathCoverageDatabase("route/route.csv"), options);
    StoryPathCoverage::Result result = coverage.Cover("CP01_SE01");
    EXPECT_EQ(result.problems, (std::vector<std::string> {
                                   "path 2 ends at entry 1 of CP01_SE01_ALT \"The desert road, then.\", but CP01_SE01_ALT is no "
                                   "ending conversation"}));
    using Totals = StoryPathCoverage::Totals;
    EXPECT_EQ(result.endingTotals, (std::map<std::string, std::vector<Totals>> {{"CP01_SE01", {Totals {15, 0, 0, 0}}}}));
}

TEST(StoryPathCoverage, ParetoSetKeepsOnlyTotalsNoOtherBeats) {
    using Totals = StoryPathCoverage::Totals;
    std::vector<Totals> set;
    for (const Totals& totals : {Totals {1, 0}, Totals {0, 1}, Totals {1, 1}, Totals {0, 0}, Totals {2, -1}}) {
        StoryPathCoverage::KeepParetoBest(set, totals);
    }
    EXPECT_EQ(set, (std::vector<Totals> {{1, 1}, {2, -1}}));
}

} // namespace
