/*
 * Reads the heading line of each CSV section and hands the rows below it to a CSVReader, which
 * fills the database. Both public entry points build a reader and share one routine that resets
 * the results, loads the lines, runs one or two passes and turns exceptions into a logged failure.
 * Flags set in the first pass decide whether a second one runs.
 */
#include "tools/CSVDialogueDatabaseImporter.h"

#include <new>

#include <exception>
#include <optional>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tools/CSVImportError.h"
#include "tools/CSVReader.h"

namespace {

// The reader moves past the section in either case, so the next line is a heading or the end.
template <typename T>
void ReadOrSkip(CSVReader& reader, std::vector<T>& assets, bool add) {
    if (add) {
        reader.ReadAssets(assets, true);
    } else {
        std::vector<T> skipped;
        reader.ReadAssets(skipped, false);
    }
}

} // namespace

bool CSVDialogueDatabaseImporter::ImportCSV(dialogue::DialogueDatabase& database,
                                            const std::string& csvFilePath) noexcept {
    try {
        CSVReader reader(csvFilePath);
        return Import(database, reader, csvFilePath);
    } catch (...) {
        return false; // only reachable when memory runs out while reporting
    }
}

bool CSVDialogueDatabaseImporter::ImportCSVText(dialogue::DialogueDatabase& database, const std::string& csvText,
                                                const std::string& sourceName) noexcept {
    try {
        CSVReader reader(sourceName, csvText);
        return Import(database, reader, sourceName);
    } catch (...) {
        return false;
    }
}

bool CSVDialogueDatabaseImporter::Import(dialogue::DialogueDatabase& database, CSVReader& reader,
                                         const std::string& path) {
    numWarnings = 0;
    conversationsRead = false;
    entriesRead = false;
    failureMessage.clear();
    failureLine = 0;
    reader.SetSourceMap(sourceMap);
    std::optional<std::string> failure;
    try {
        reader.LoadSourceFile();
        ReadSections(database, reader, true);
        // The flag also stays false when there is no DialogueEntries section, so such a file gets
        // a second pass too.
        if (!entriesRead) {
            engine::Log::Info("Parlance CSV Importer: Conversations section was after DialogueEntries section. "
                              "Going back to read DialogueEntries now...");
            // Reading moves each line out of the reader, so the lines must be loaded again, not
            // just rewound.
            reader.LoadSourceFile();
            ReadSections(database, reader, false);
        }
        if (sortByID) database.SortByID();
    } catch (const std::bad_alloc&) {
        // Must come before std::exception, its base class, which would otherwise catch it.
        failure = "not enough memory to import the file (it is too large for this machine)";
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "Unknown error";
    }
    if (failure) {
        failureMessage = *failure;
        failureLine = reader.CurrentPhysicalLineNumber();
        engine::Log::Error(engine::Format("Parlance CSV Importer: CSV import failed: {0}\nLine {1}: {2}", *failure,
                                          reader.CurrentLineNumber(), reader.CurrentSourceLine()));
        engine::Log::Error("Parlance CSV Importer: There was a fatal error that prevented import of " + path + ".");
    }
    // The total covers both passes and is taken after a failure too.
    numWarnings = reader.NumWarnings();
    if (numWarnings > 0) {
        engine::Log::Warning(engine::Format("Parlance CSV Importer: There were {0} warnings during import of {1}.",
                                            numWarnings, path));
    }
    return !failure;
}

// One pass over the sections. The first pass adds assets, and entries and links once
// their conversations (and entries) have been read; the second adds only the entries
// and links that the first had to skip.
void CSVDialogueDatabaseImporter::ReadSections(dialogue::DialogueDatabase& database, CSVReader& reader,
                                               bool firstPass) {
    // Every section reads at least its heading line, so the loop ends with the file.
    while (!reader.IsSourceAtEnd()) {
        std::string line = reader.GetNextSourceLine();
        std::string section = CSVReader::GetFirstField(line);
        if (section == "Database") {
            // There is no skip mode here: a second pass assigns the same values again, and the
            // flag only stops colour warnings from counting twice.
            reader.ReadDatabaseProperties(database, firstPass);
        } else if (section == "Actors") {
            ReadOrSkip(reader, database.actors, firstPass);
        } else if (section == "Items") {
            ReadOrSkip(reader, database.items, firstPass);
        } else if (section == "Locations") {
            ReadOrSkip(reader, database.locations, firstPass);
        } else if (section == "Variables") {
            ReadOrSkip(reader, database.variables, firstPass);
        } else if (section == "Conversations") {
            ReadOrSkip(reader, database.conversations, firstPass);
            if (firstPass) conversationsRead = true;
        } else if (section == "DialogueEntries") {
            // An entry without its conversation stops the import, and a conversation row replaces
            // an older one along with its entries, so entries must come later. With
            // DialogueEntries first, add is false in pass one and true in pass two.
            bool add = !firstPass || conversationsRead;
            reader.ReadDialogueEntries(database, add);
            if (firstPass && add) entriesRead = true;
        } else if (section == "OutgoingLinks") {
            reader.ReadOutgoingLinks(database, !firstPass || (conversationsRead && entriesRead));
        } else {
            throw CSVImportError("Line not recognized: " + line);
        }
    }
}
