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

// Section 2 greets Kit only when section 1's choice befriended him: unreached from the
// authored state, reached from the states section 1 ends in.
TEST(StoryPathCoverage, StatesCarriedFromAnEarlierSectionReachWhatTheyEnable) {
    const std::string csv =
        "Actors\nID,Name,Is Player\nNumber,Text,Boolean\n1,Player,True\n3,June,False\n"
        "Conversations\nID,Title\nNumber,Text\n1,CP01_SE01\n2,CP01_SE02\n"
        "DialogueEntries\nentrytag,ConvID,ID,Actor,Conversant,Title,MenuText,DialogueText,IsGroup,FalseConditionAction,"
        "ConditionPriority,Conditions,Script,Sequence\n"
        "Text,Number,Number,Number,Number,Text,Text,Text,Boolean,Text,Text,Text,Text,Text\n"
        "e,1,0,3,1,,,,False,Block,Normal,,,\n"
        "e,1,1,3,1,,,Kit waves.,False,Block,Normal,,,\n"
        "e,1,2,1,1,,Wave back.,,False,Block,Normal,,\"IncCommonRelationship(6, 2); Variable[\"\"Waved\"\"] = true\",\n"
        "e,1,3,1,1,,Look away.,,False,Block,Normal,,,\n"
        "e,1,4,3,1,,,The night ends.,False,Block,Normal,,,\n"
        "e,2,0,3,1,,,,False,Block,Normal,,,\n"
        "e,2,1,3,1,,,Kit grins at you.,False,Block,Normal,\"Variable[\"\"Waved\"\"] == true and GetCommonRelationship(6) >= 2\",,\n"
        "e,2,2,3,1,,,Morning.,False,Block,Normal,,,\n"
        "OutgoingLinks\nA\nB\n1,0,1,1,Normal\n1,1,1,2,Normal\n1,1,1,3,Normal\n1,2,1,4,Normal\n1,3,1,4,Normal\n"
        "2,0,2,1,Normal\n2,0,2,2,Normal\n2,1,2,2,Normal\n";
    dialogue::DialogueDatabase database;
    CSVDialogueDatabaseImporter importer;
    ASSERT_TRUE(importer.ImportCSVText(database, csv, "carry.csv"));
    StoryPathCoverage coverage(database);
    EXPECT_EQ(coverage.Cover("CP01_SE02").problems,
              (std::vector<std::string> {"entry 1 \"Kit grins at you.\" shows on no path"}));
    StoryPathCoverage::EndStates ends;
    EXPECT_TRUE(coverage.Cover("CP01_SE01", {}, &ends).problems.empty());
    ASSERT_EQ(ends["CP01_SE01"].size(), 2u); // waved, and looked away
    StoryPathCoverage::Result second = coverage.Cover("CP01_SE02", ends["CP01_SE01"], nullptr);
    EXPECT_TRUE(second.problems.empty()) << second.problems.front();
    EXPECT_EQ(second.paths, 2);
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
