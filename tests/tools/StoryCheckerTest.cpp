// What "storytool check" finds in a story CSV, and on which file line it reports it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FixturePath.h"
#include "tools/StoryChecker.h"

// Found by the test framework's printer (the problem type lives in the global namespace).
void PrintTo(const StoryChecker::Problem& problem, std::ostream* out) {
    *out << problem.line << ": " << problem.message;
}

namespace {

using Problem = StoryChecker::Problem;
using Problems = std::vector<Problem>;

// A conversation 1 with entries 0..2 (entry 2 given a sequence, condition and script)
// and the link rows given; conversation 2 has entries 0 and 1.
std::string Story(const std::string& sequence, const std::string& condition, const std::string& script,
                  const std::string& links) {
    return "Conversations\nID,Title\nNumber,Text\n1,One\n2,Two\n"
           "DialogueEntries\n"
           "entrytag,ConvID,ID,Actor,Conversant,Title,MenuText,DialogueText,IsGroup,FalseConditionAction,"
           "ConditionPriority,Conditions,Script,Sequence\n"
           "Text,Number,Number,Number,Number,Text,Text,Text,Boolean,Text,Text,Text,Text,Text\n"
           "e,1,0,1,2,START,,,False,Block,Normal,,,\n"
           "e,1,1,1,2,,,,False,Block,Normal,,,\n"
           "e,1,2,1,2,,,,False,Block,Normal," + condition + "," + script + "," + sequence + "\n"
           "e,2,0,1,2,START,,,False,Block,Normal,,,\n"
           "e,2,1,1,2,,,,True,Block,Normal,,,\n"
           "OutgoingLinks\nA\nB\n" + links;
}

TEST(StoryChecker, BadFixtureReportsEachProblemAtItsLine) {
    const Problems expected = {
        {5, "the global user script does not compile: check:1: <name> or '...' expected near 'end'"},
        {14, "conversation 1 \"Loop\" can never end: no path from entry 0 to an entry without outgoing links"},
        {16, "conversation 3 \"Headless\" has no start entry 0"},
        {21, "sequence of entry 1.1: unknown command word \"Dance\" in \"Dance(1)\""},
        {21, "the Lua condition of entry 1.1 does not compile: check:1: unexpected symbol near <eof>"},
        {22, "the Lua script of entry 1.2 does not compile: check:1: unexpected symbol near '='"},
        {23, "sequence of entry 2.0: missing ')' in \"Delay(\""},
        {25, "entry 2.1 repeats an entry id of its conversation"},
        {34, "link from entry 2.0 to entry 2.9, which does not exist"},
        {35, "link from entry 4.0, which does not exist; the link is dropped"},
    };
    EXPECT_EQ(StoryChecker::CheckFile(FixturePath("bad_story.csv")), expected);
}

TEST(StoryChecker, GoodFixtureHasNoProblems) {
    EXPECT_EQ(StoryChecker::CheckFile(FixturePath("small_story.csv")), Problems{});
}

TEST(StoryChecker, ImportFailureIsReportedAtTheFailingLine) {
    // The database properties row "n,v,a,d" is the seventh line of this text, and its four values
    // are not the number the importer needs.
    EXPECT_EQ(StoryChecker::CheckText("Items\nID\nNumber\n1\nDatabase\nnames\nn,v,a,d\n", "story.csv"),
              (Problems{{7, "import failed: Incorrect number of values in database properties line"}}));
    EXPECT_EQ(StoryChecker::CheckFile("/no/such/story.csv"),
              (Problems{{0, "import failed: Could not open file \"/no/such/story.csv\""}}));
}

TEST(StoryChecker, AFileWithoutAStoryIsAProblem) {
    // An empty text and one that holds only items are treated alike: items by themselves do not
    // make a story.
    for (const char* text : {"", "Items\nID,Name\nNumber,Text\n5,Key\n"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StoryChecker::CheckText(text, "story.csv"),
                  (Problems{{1, "the file holds no story: no actors, variables or conversations"}}));
    }
}

TEST(StoryChecker, EndingsSequencesAndLua) {
    struct Case {
        const char* name;
        std::string csv;
        Problems expected;
    };
    // A link row is origin conversation, origin entry, destination conversation, destination
    // entry, priority. These two lead from entry 0 to 1 and on to 2, which has no outgoing links,
    // so conversation 1 can end and only the cell under test can cause a problem.
    const std::string noEntry2Links = "1,0,1,1,Normal\n1,1,1,2,Normal\n";
    const Case cases[] = {
        {"every game and runtime word is known",
         Story("\"CameraVibrate(large); ShowCharacters(2, 5);required Continue()@{{end}};Delay(1);None()\"", "", "",
               noEntry2Links),
         {}},
        {"words are case-sensitive", Story("continue()", "", "", noEntry2Links),
         {{11, "sequence of entry 1.2: unknown command word \"continue\" in \"continue()\"; did you mean Continue?"}}},
        {"conditions are expressions, scripts statements",
         Story("", "Variable[\"a\"] == 1 and true", "Variable[\"a\"] = 2", noEntry2Links), {}},
        {"a statement is no condition", Story("", "x = 1", "", noEntry2Links),
         {{11, "the Lua condition of entry 1.2 does not compile: check:1: <eof> expected near '='"}}},
        {"a loop with a way out ends", Story("", "", "", noEntry2Links + "1,2,1,1,Normal\n1,1,2,0,Normal\n"),
         {}},
        {"an ending reached in another conversation counts",
         Story("", "", "", "1,0,1,1,Normal\n1,1,1,0,Normal\n1,1,2,0,Normal\n2,0,2,1,Normal\n"), {}},
        {"a closed loop never ends", Story("", "", "", "1,0,1,1,Normal\n1,1,1,0,Normal\n2,0,2,1,Normal\n"),
         {{4, "conversation 1 \"One\" can never end: no path from entry 0 to an entry without outgoing links"}}},
        {"a link to nothing is reported and leads nowhere",
         Story("", "", "", "1,0,1,1,Normal\n1,1,1,0,Normal\n1,1,5,0,Normal\n"),
         {{4, "conversation 1 \"One\" can never end: no path from entry 0 to an entry without outgoing links"},
          {19, "link from entry 1.1 to entry 5.0, which does not exist"}}},
    };
    for (const Case& c : cases) {
        // The whole list is compared, so a case also fails on a problem it did not expect.
        EXPECT_EQ(StoryChecker::CheckText(c.csv, "story.csv"), c.expected) << c.name;
    }
}

} // namespace
