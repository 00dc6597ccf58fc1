// bench-deps: game_tools
// "storytool cover --all" on a generated story of 157 sections shaped like the shipped
// ones: about 40 lines each, 1 to 3 menus of 2 to 4 responses, every response setting a
// variable and a relationship value, and a later line whose condition reads the choice.
// Reports the whole cover in ms (the goal: well under a minute).
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include <string>

#include "dialogue/database/DialogueDatabase.h"
#include "engine/core/Log.h"
#include "tools/CSVDialogueDatabaseImporter.h"
#include "tools/storycheck/StoryPathCoverage.h"

namespace {

// Writes a whole made-up story as one CSV text, imports it once into a dialogue database, then
// times the path coverage of every conversation in it. Entries and links are gathered in two
// strings while the sections are walked, because each table needs its rows together. Nothing is
// random, so every run covers the same story. Any problem found turns the result into an error.
constexpr int SECTIONS = 157;
constexpr int LINES_PER_STRETCH = 12;

struct CoverBenchStory {
    std::string entries;
    std::string links;

    // Fields go in as given, without quoting, so a condition or script holding commas or quotes
    // must arrive already quoted, or the later columns shift. The order has to match the
    // DialogueEntries header.
    void Entry(int conversation, int id, int actor, const std::string& menu, const std::string& text,
               const std::string& condition, const std::string& script) {
        entries += "e," + std::to_string(conversation) + "," + std::to_string(id) + "," + std::to_string(actor) + ",1,," +
                   menu + "," + text + ",False,Block,Normal," + condition + "," + script + ",\n";
    }
    void Link(int conversation, int from, int to) {
        links += std::to_string(conversation) + "," + std::to_string(from) + "," + std::to_string(conversation) + "," +
                 std::to_string(to) + ",Normal\n";
    }
};

std::string GenerateCoverStory() {
    std::string csv = "Actors\nID,Name,Is Player\nNumber,Text,Boolean\n1,Player,True\n3,June,False\n"
                      "Conversations\nID,Title\nNumber,Text\n";
    CoverBenchStory story;
    for (int s = 1; s <= SECTIONS; ++s) {
        std::string section = std::to_string(s);
        // Section 1 becomes CP01_SE01, 20 becomes CP02_SE00 and 157 becomes CP08_SE17. Titles must
        // stay unique, since coverage is asked for by title.
        csv += section + ",CP" + std::string(s / 20 + 1 < 10 ? "0" : "") + std::to_string(s / 20 + 1) + "_SE" +
               (s % 20 < 10 ? "0" : "") + std::to_string(s % 20) + "\n";
        int id = 0;
        story.Entry(s, id, 3, "", "", "", "");
        int menus = 1 + s % 3;
        int previous = id;
        for (int menu = 0; menu < menus; ++menu) {
            for (int line = 0; line < LINES_PER_STRETCH; ++line) {
                story.Entry(s, ++id, 3, "", "Line " + std::to_string(id), "", "");
                story.Link(s, previous, id);
                previous = id;
            }
            int responses = 2 + (s + menu) % 3;
            int join = id + responses + 1;
            // The doubled quotes are CSV escapes, so this name may only be placed inside a quoted
            // field.
            std::string variable = "Variable[\"\"S" + section + "M" + std::to_string(menu) + "\"\"]";
            for (int r = 1; r <= responses; ++r) {
                story.Entry(s, id + r, 1, "Choice " + std::to_string(r), "", "",
                            "\"" + variable + " = " + std::to_string(r) + "; IncCommonRelationship(" +
                                std::to_string(5 + r % 4) + ", " + std::to_string(r) + ")\"");
                story.Link(s, previous, id + r);
                story.Link(s, id + r, join);
            }
            story.Entry(s, join, 3, "", "After the choice", "", "");
            story.Entry(s, join + 1, 3, "", "You chose the first", "\"" + variable + " == 1\"", "");
            story.Entry(s, join + 2, 3, "", "You chose another", "", "");
            // After response 2 the test for 1 fails on the first line, and the second, which has
            // no condition, still leads on to join + 3.
            story.Link(s, join, join + 1);
            story.Link(s, join, join + 2);
            story.Link(s, join + 1, join + 3);
            story.Link(s, join + 2, join + 3);
            id = join + 3;
            story.Entry(s, id, 3, "", "Back to the story", "", "");
            previous = id;
        }
        story.Entry(s, ++id, 3, "", "The end of the section", "", "");
        story.Link(s, previous, id);
    }
    csv += "DialogueEntries\nentrytag,ConvID,ID,Actor,Conversant,Title,MenuText,DialogueText,IsGroup,"
           "FalseConditionAction,ConditionPriority,Conditions,Script,Sequence\n"
           "Text,Number,Number,Number,Number,Text,Text,Text,Boolean,Text,Text,Text,Text,Text\n" +
           story.entries + "OutgoingLinks\nA\nB\n" + story.links;
    return csv;
}

void BM_CoverAllSections(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    dialogue::DialogueDatabase database;
    CSVDialogueDatabaseImporter importer;
    if (!importer.ImportCSVText(database, GenerateCoverStory(), "cover.csv")) {
        state.SkipWithError("the generated story did not import");
        return;
    }
    double paths = 0;
    std::size_t problems = 0;
    for (auto _ : state) {
        // Made anew in each iteration, so its setup is timed too. The counts restart with it and
        // describe one cover, not the sum of all iterations.
        StoryPathCoverage coverage(database);
        paths = 0;
        problems = 0;
        for (const dialogue::Conversation& conversation : database.conversations) {
            StoryPathCoverage::Result result = coverage.Cover(conversation.Title());
            paths += result.paths;
            problems += result.problems.size();
        }
    }
    if (problems > 0) state.SkipWithError("the generated story should cover clean");
    state.counters["sections"] = SECTIONS;
    state.counters["paths"] = paths;
}

} // namespace

BENCHMARK(BM_CoverAllSections)->Unit(benchmark::kMillisecond);

HEARTLINE_BENCHMARK_MAIN()
