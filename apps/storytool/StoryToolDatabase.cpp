/*
 * Reads a story CSV into a new database for the storytool commands, after switching off the engine
 * log's stderr output; a failed import prints path, line and reason and yields nullopt.
 */
#include "StoryToolDatabase.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "tools/CSVDialogueDatabaseImporter.h"

std::optional<dialogue::DialogueDatabase> ImportStoryDatabase(const std::string& path) {
    engine::Log::SetStderrEnabled(false);
    dialogue::DialogueDatabase database;
    CSVDialogueDatabaseImporter importer;
    bool imported = importer.ImportCSV(database, path);
    if (!imported) {
        std::printf("%s:%d: import failed: %s\n", path.c_str(), importer.FailureLine(), importer.FailureMessage().c_str());
        return std::nullopt;
    }
    return database;
}
