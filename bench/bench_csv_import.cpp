// bench-deps: game_tools
// Import of a generated story CSV of 100,000 dialogue entries in 1,000 conversations,
// every entry linked to the next and every fifth one also to a response two ahead.
// Rows look like an exported story: quoted texts with commas and doubled quotes, Lua in
// conditions and scripts, sequences, padding columns. Reports MB/s of CSV text.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "dialogue/database/DialogueDatabase.h"
#include "engine/core/Log.h"
#include "tools/CSVDialogueDatabaseImporter.h"

namespace {

// The loops below turn these into 1000 x 100 = 100,000 entry rows. Each conversation gets 99 links
// to the next entry and 20 that skip one, which makes 119,000 link rows.
constexpr int CONVERSATIONS = 1000;
constexpr int ENTRIES_PER_CONVERSATION = 100;

// Builds the text section by section, in memory. From Actors on, each section is a row with its
// name, a row of column names, a row of column types and then the data, with commas filling up the
// shorter rows. A new column therefore has to be added to the names, the types and the data rows
// alike.
std::string GenerateStory() {
    std::string csv;
    // Reserves 40 MiB at once, so that appending does not keep moving a growing string.
    csv.reserve(40u << 20);
    csv += "Database,,,,,,,,,,,,,,\n"
           "Name,Version,Author,Description,Emphasis1,Emphasis2,Emphasis3,Emphasis4,,,,,,,\n"
           "Bench Story,1.0,Bench,\"Generated, big\",#FF0000FF b--,#00FF00FF -i-,#0000FFFF --u,#FFFFFFFF ---,,,,,,,\n"
           "Global User Script,,,,,,,,,,,,,,\n"
           "function helper() return 1 end,,,,,,,,,,,,,,\n"
           "Actors,,,,,,,,,,,,,,\nID,Portrait,AltPortraits,Name,Display Name,Is Player,,,,,,,,,\n"
           "Number,Files,Files,Text,Text,Boolean,,,,,,,,,\n";
    // Actor 3 is the only player. The conversations and entries below use actors 3 and 5, so both
    // numbers have to stay within this range.
    for (int actor = 1; actor <= 12; ++actor) {
        csv += std::to_string(actor) + ",,,Actor" + std::to_string(actor) + ",Shown " + std::to_string(actor) + "," +
               (actor == 3 ? "True" : "False") + ",,,,,,,,,\n";
    }
    csv += "Variables,,,,,,,,,,,,,,\nID,Name,Initial Value,InitialValueType,Description,,,,,,,,,,\n"
           "Number,Text,Text,Text,Text,,,,,,,,,,\n";
    for (int variable = 1; variable <= 200; ++variable) {
        csv += std::to_string(variable) + ",Var" + std::to_string(variable) + ",0,Number,,,,,,,,,,,\n";
    }
    csv += "Conversations,,,,,,,,,,,,,,\nID,Title,Actor,Conversant,Description,,,,,,,,,,\n"
           "Number,Text,Actor,Actor,Text,,,,,,,,,,\n";
    for (int c = 1; c <= CONVERSATIONS; ++c) {
        csv += std::to_string(c) + ",CP01_SE" + std::to_string(c) + ",3,5,,,,,,,,,,,\n";
    }
    csv += "DialogueEntries,,,,,,,,,,,,,,\n"
           "entrytag,ConvID,ID,Actor,Conversant,Title,MenuText,DialogueText,IsGroup,FalseConditionAction,"
           "ConditionPriority,Conditions,Script,Sequence,canvasRect\n"
           "Text,Number,Number,Number,Number,Text,Text,Text,Boolean,Text,Text,Text,Text,Text,Text\n";
    for (int c = 1; c <= CONVERSATIONS; ++c) {
        for (int e = 0; e < ENTRIES_PER_CONVERSATION; ++e) {
            std::string id = std::to_string(e);
            // Entries 4, 9, 14 and so on are the player's responses: actor 3 speaks to 5, and the
            // menu text, condition and script are filled in. In the other rows 5 speaks to 3 and
            // those three columns stay empty. Entry 4 of conversation 1 begins Entry_1_4,1,4,3,5
            // and ends with 40;1.
            bool response = e % 5 == 4;
            csv += "Entry_" + std::to_string(c) + "_" + id + "," + std::to_string(c) + "," + id + "," +
                   (response ? "3,5," : "5,3,") + "Line " + id + "," + (response ? "\"Yes, of course\"" : "") +
                   ",\"She said, \"\"this is line " + id + " of the story,\"\" and smiled.\",False,Block,Normal," +
                   (response ? "Variable[\"\"Var7\"\"] > 2" : "") + "," +
                   (response ? "IncCommonRelationship(5, 1)" : "") +
                   ",\"ShowCharacters(5, 6); SetCharacterExpression(smile, 5); CharacterTalk(true)\"," +
                   std::to_string(e * 10) + ";" + std::to_string(c) + "\n";
        }
    }
    csv += "OutgoingLinks,,,,,,,,,,,,,,\nOriginConvID,OriginID,DestConvID,DestID,ConditionPriority,,,,,,,,,,\n"
           "Number,Number,Number,Number,Text,,,,,,,,,,\n";
    for (int c = 1; c <= CONVERSATIONS; ++c) {
        std::string conversation = std::to_string(c);
        // Stops one short, as the last entry, 99, has no successor to link to.
        for (int e = 0; e + 1 < ENTRIES_PER_CONVERSATION; ++e) {
            csv += conversation + "," + std::to_string(e) + "," + conversation + "," + std::to_string(e + 1) +
                   ",Normal,,,,,,,,,,\n";
            // Entries 2, 7, 12 and so on get a second link, which lands on a response because 2 +
            // 2 = 4. The last of them, 97, still reaches entry 99; the bound keeps links inside
            // the conversation if the entry count changes.
            if (e % 5 == 2 && e + 2 < ENTRIES_PER_CONVERSATION) {
                csv += conversation + "," + std::to_string(e) + "," + conversation + "," + std::to_string(e + 2) +
                       ",High,,,,,,,,,,\n";
            }
        }
    }
    return csv;
}

void BM_ImportStoryCsv(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    // Generated once before the loop, so only the import is timed.
    const std::string csv = GenerateStory();
    std::size_t entries = 0;
    for (auto _ : state) {
        // A new database and importer for each iteration, so every import starts from nothing.
        // Destroying them falls inside the timing too.
        dialogue::DialogueDatabase database;
        CSVDialogueDatabaseImporter importer;
        if (!importer.ImportCSVText(database, csv, "bench.csv")) state.SkipWithError("import failed");
        // Reset each time, so the counter reports the entries of one import and not the sum over
        // all iterations.
        entries = 0;
        for (const auto& conversation : database.conversations) entries += conversation.dialogueEntries.size();
        benchmark::DoNotOptimize(database);
    }
    // The library divides this total by the measured time to get the rate, so it has to cover all
    // iterations.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * csv.size()));
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["MB"] = static_cast<double>(csv.size()) / 1e6;
}

// The shipped story, imported from the content folder as the game does at start.
void BM_ImportShippedStory(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    // bench::Main fills the variable in from the compiled-in folder, if there is one, before any
    // benchmark runs. Should it still be unset, the path becomes relative and the check below
    // decides.
    const char* content = std::getenv("GAME_CONTENT_DIR");
    const std::filesystem::path file = std::filesystem::path(content ? content : "") / "story" / "StoryDatabase.csv";
    std::error_code error;
    // The error_code form reports a missing or unreadable path as false instead of throwing.
    if (!std::filesystem::is_regular_file(file, error)) {
        state.SkipWithError(("no shipped story at " + file.string()).c_str());
        return;
    }
    std::size_t entries = 0;
    for (auto _ : state) {
        dialogue::DialogueDatabase database;
        CSVDialogueDatabaseImporter importer;
        // The importer is handed only the path, so reading the file is part of the time, unlike in
        // the generated case, whose text is already in memory.
        if (!importer.ImportCSV(database, file.string())) {
            state.SkipWithError("the shipped story did not import");
            return;
        }
        entries = 0;
        for (const auto& conversation : database.conversations) entries += conversation.dialogueEntries.size();
        benchmark::DoNotOptimize(database);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(file)));
    state.counters["entries"] = static_cast<double>(entries);
}

} // namespace

BENCHMARK(BM_ImportShippedStory)->Unit(benchmark::kMillisecond);
// One import of the large text takes long, so at least two seconds are asked for to average over
// more runs.
BENCHMARK(BM_ImportStoryCsv)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// This main exits with 1 when a run reported an error, so a missing story file fails the command
// as well.
HEARTLINE_BENCHMARK_MAIN()
