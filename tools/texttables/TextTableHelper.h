#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/texttables/NamedTextTable.h"

// Moves the game's text tables to and from one comma-separated sheet, so translators
// work on every table in one place. For each table, in list order:
//
//   TextTableName,UITextTable
//   Key,Default,en,zh-TW            <- the language row: "Key", then the languages
//   UI_OK,OK,OK,確定                 <- one row per field, in the table's order
//   (an empty row)
//
// Fields are quoted as CSVText does, so export then import gives back the same tables.
// The import reads that layout and the older one whose language row starts with
// "Default" and whose field rows start with their key's text (the first column is taken
// as the key either way; it is never a language). The import checks the whole file
// before it changes any table: a malformed file (an unterminated quote, a row with more
// or fewer columns than its language row, a table without a language row) is logged
// with its line and leaves every table as it was. A table name the list lacks is only a
// warning; its rows are passed over.
class TextTableHelper {
public:
    // The first field of the row that starts a table.
    static constexpr const char* TABLE_NAME_HEADING = "TextTableName";
    // The first field of the language row this helper writes.
    static constexpr const char* KEY_HEADING = "Key";

    std::vector<NamedTextTable> targetTextTables;
    // The folder the export writes to, and the file's name in it.
    std::filesystem::path exportFilePath;
    std::string fileName;
    // The file the import reads.
    std::filesystem::path importCSVPath;

    // Writes targetTextTables to exportFilePath / fileName.
    bool ExportAllTextTableToCSV() const;
    // Reads importCSVPath into targetTextTables.
    bool ImportCSV() const;

    // Writes the tables to `path` (replaced whole, never half-written). With
    // withDefaultLanguage off, the "Default" column is left out (for tables whose files
    // fill it from their default language). An empty path does nothing. False (logged)
    // when the file could not be written.
    static bool ExportAsCSV(const std::vector<NamedTextTable>& tables, const std::filesystem::path& path,
                            bool withDefaultLanguage = true);
    // Reads `path` into the tables it names, adding languages and fields they lack. An
    // empty path does nothing. False (logged) when the file is missing or malformed; the
    // tables are then unchanged.
    static bool ImportCSV(const std::vector<NamedTextTable>& tables, const std::filesystem::path& path);
    // The same from text already read; `source` names it in messages.
    static bool ImportCSVText(const std::vector<NamedTextTable>& tables, std::string_view text,
                              const std::string& source);

    // The sheet's text for the tables (what ExportAsCSV writes, without logging).
    static std::string ToCSV(const std::vector<NamedTextTable>& tables, bool withDefaultLanguage = true);
};
