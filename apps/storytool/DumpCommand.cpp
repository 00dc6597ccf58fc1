/*
 * Imports a CSV file into a database and streams it to stdout as JSON. Log lines are diverted to a
 * subscriber that prints the warnings and errors, so the output can be piped straight into another
 * program.
 */
#include "DumpCommand.h"

#include <cstdio>
#include <iostream>

#include "dialogue/database/DialogueDatabase.h"
#include "engine/core/Log.h"
#include "tools/CSVDialogueDatabaseImporter.h"
#include "tools/StoryDatabaseJson.h"

int RunDumpCommand(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: storytool dump FILE.csv\n");
        return 2;
    }
    // Only warnings and errors of the import reach the terminal, on stderr; stdout is JSON.
    engine::Log::SetStderrEnabled(false);
    auto connection = engine::Log::OnLine().Subscribe([](engine::LogLevel level, const std::string& text) {
        if (level != engine::LogLevel::Info) std::fprintf(stderr, "%s: %s\n", engine::LogLevelName(level), text.c_str());
    });
    dialogue::DialogueDatabase database;
    CSVDialogueDatabaseImporter importer;
    if (!importer.ImportCSV(database, args[0])) return 1;
    StoryDatabaseJson::Write(database, std::cout);
    std::cout << '\n' << std::flush;
    // Checked after the flush, because a full disk or closed pipe may show only when the buffered
    // text is really written.
    if (!std::cout) {
        std::fprintf(stderr, "error: the JSON text could not be written to the output\n");
        return 1;
    }
    return 0;
}
