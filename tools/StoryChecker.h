#pragma once

#include <string>
#include <vector>

#include "dialogue/database/DialogueDatabase.h"

struct CSVSourceMap;
class StoryModelIds;

// Finds what would go wrong when a story database CSV is played, for designers (the
// "storytool check" command): import failures and warnings, sequences that do not parse
// or use command words that neither the runtime nor the game knows, Lua conditions and
// scripts that do not compile, links to entries that do not exist, and conversations
// that can never end (no path from entry 0 to an entry without a usable link). Every
// problem carries the file line it comes from. Nothing is run: sequences are parsed and
// Lua is only compiled.
class StoryChecker {
public:
    struct Problem {
        // The file line (from 1) of the row at fault; 0 when it has no row in the file.
        int line = 0;
        std::string message;

        bool operator==(const Problem&) const = default;
    };

    // Imports the file into a new database and checks it; problems in line order. With
    // scene models, the ids the lines name are checked against them too.
    static std::vector<Problem> CheckFile(const std::string& csvFilePath, const StoryModelIds* models = nullptr);
    // The same for CSV text in memory; sourceName stands for the path.
    static std::vector<Problem> CheckText(const std::string& csvText, const std::string& sourceName);
    // Checks a database already imported; lines come from the import's source map.
    static std::vector<Problem> CheckDatabase(const dialogue::DialogueDatabase& database, const CSVSourceMap& map);
};
