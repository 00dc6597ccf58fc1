#pragma once

#include <map>
#include <utility>
#include <vector>

#include "dialogue/database/Link.h"

// Where the rows of an import came from, for tools that report problems by file line.
// Lines are physical line numbers of the file, counted from 1 (a row spanning several
// lines is reported at its first line). Filled only when an importer is given one.
struct CSVSourceMap {
    // The row of the database's global user script (0 without a "Database" section).
    int globalUserScriptLine = 0;
    // Keyed by conversation id.
    std::map<int, int> conversationLines;
    // Keyed by (conversation id, entry id); the first row of that id.
    std::map<std::pair<int, int>, int> entryLines;
    // Per (conversation id, entry id): the lines of its outgoing-link rows, in list order.
    std::map<std::pair<int, int>, std::vector<int>> linkLines;
    // Rows of entries whose ids repeat within their conversation: (conversation, entry) and line.
    std::vector<std::pair<std::pair<int, int>, int>> repeatedEntries;
    // Links whose origin entry was not found (the import warns and drops them), with their lines.
    std::vector<std::pair<dialogue::Link, int>> droppedLinks;
};
