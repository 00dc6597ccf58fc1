// Feeds arbitrary bytes to the dialogue-database CSV import. The import must never crash,
// hang or leak, whatever the file holds; a second import into the same database
// exercises the replacement of assets and the appending of entries.
#include <cstddef>
#include <cstdint>
#include <string>

#include "dialogue/database/DialogueDatabase.h"
#include "engine/core/Log.h"
#include "tools/CSVDialogueDatabaseImporter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool muted = [] {
        engine::Log::SetStderrEnabled(false);
        return true;
    }();
    (void)muted;
    std::string text(reinterpret_cast<const char*>(data), size);
    dialogue::DialogueDatabase database;
    CSVDialogueDatabaseImporter importer;
    importer.sortByID = (size % 2) == 1;
    importer.ImportCSVText(database, text, "fuzz.csv");
    importer.ImportCSVText(database, text, "fuzz.csv");
    return 0;
}
