#pragma once

#include <string>

#include "dialogue/database/DialogueDatabase.h"

struct CSVSourceMap;
class CSVReader;

// Imports a dialogue-database CSV file into a database in memory, replacing assets with
// the ids the file holds and adding the rest; the database is not cleared first.
// Sections may come in any order: when the entries came before their conversations the
// file is read a second time for the entries and links. Nothing is thrown; progress,
// warnings and failures go to the log. An importer is made for one import at a time.
class CSVDialogueDatabaseImporter {
public:
    // Sort assets and every conversation's entries by id after the import.
    bool sortByID = false;

    // Returns whether the import finished without a failure. What was added before a
    // failure stays in the database.
    bool ImportCSV(dialogue::DialogueDatabase& database, const std::string& csvFilePath) noexcept;
    // The same for CSV text already in memory; sourceName stands for the path in messages.
    bool ImportCSVText(dialogue::DialogueDatabase& database, const std::string& csvText,
                       const std::string& sourceName) noexcept;

    // Warnings issued by the last import.
    int NumWarnings() const { return numWarnings; }
    // The last import's failure: its message and the file line (from 1) of the row being
    // read, or empty text and 0 after a success.
    const std::string& FailureMessage() const { return failureMessage; }
    int FailureLine() const { return failureLine; }

    // Optional: records where rows came from during the next imports. Not owned.
    void SetSourceMap(CSVSourceMap* map) { sourceMap = map; }

private:
    bool Import(dialogue::DialogueDatabase& database, CSVReader& reader, const std::string& path);
    void ReadSections(dialogue::DialogueDatabase& database, CSVReader& reader, bool firstPass);

    int numWarnings = 0;
    bool conversationsRead = false;
    bool entriesRead = false;
    std::string failureMessage;
    int failureLine = 0;
    CSVSourceMap* sourceMap = nullptr;
};
