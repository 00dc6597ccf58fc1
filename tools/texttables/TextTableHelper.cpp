/*
 * Writes text tables into one sheet and reads such a sheet back into them. Export builds the whole
 * text in BuildCSV, writes it and logs what it reads back. Import runs in stages: CSVText::Parse
 * splits the text into rows, SheetReader checks them and gathers SheetTable copies, and only then
 * does ApplyTable change the tables, matched by name. Any failure in the first two stages returns
 * before the first change.
 */
#include "tools/texttables/TextTableHelper.h"

#include <optional>
#include <unordered_map>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/StringUtil.h"
#include "engine/storage/Files.h"
#include "tools/texttables/CSVText.h"

namespace {

using dialogue::TextTable;

// One table as the sheet gives it, checked but not yet applied.
struct SheetTable {
    std::string name;
    int nameLine = 0;
    std::vector<std::string> languages;
    // Kept so that a field row with the wrong number of columns can be reported together with the
    // line it is measured against.
    int languageLine = 0;
    struct FieldRow {
        std::string key;
        // One text per entry of `languages`, in the same order.
        std::vector<std::string> texts;
    };
    std::vector<FieldRow> fields;
};

std::vector<std::string> ExportedLanguages(const TextTable& table, bool withDefaultLanguage) {
    std::vector<std::string> languages;
    for (const std::string& language : table.Languages()) {
        if (withDefaultLanguage || language != TextTable::DEFAULT_LANGUAGE) languages.push_back(language);
    }
    return languages;
}

// A key the sheet could not give back: an empty first field ends a table, and a
// "TextTableName" first field starts the next one.
bool IsWritableKey(const std::string& key) { return !key.empty() && key != TextTableHelper::TABLE_NAME_HEADING; }

// Each table's block ends with an empty row, which is what EndsTable looks for on import. Null
// tables and keys the sheet cannot hold are logged and left out, and the rest is still written.
// `logFields` changes only the logging, never the text returned.
std::string BuildCSV(const std::vector<NamedTextTable>& tables, bool withDefaultLanguage, bool logFields) {
    std::string csv;
    for (const NamedTextTable& named : tables) {
        if (named.table == nullptr) {
            engine::Log::Warning(engine::Format("Export TextTable csv warning: TextTable {0} is missing; skipped.", named.name));
            continue;
        }
        const TextTable& table = *named.table;
        const std::vector<std::string> languages = ExportedLanguages(table, withDefaultLanguage);
        std::vector<std::string> header{TextTableHelper::KEY_HEADING};
        header.insert(header.end(), languages.begin(), languages.end());
        csv += CSVText::JoinRow({TextTableHelper::TABLE_NAME_HEADING, named.name}) + "\n";
        csv += CSVText::JoinRow(header) + "\n";
        for (const std::string& key : table.Keys()) {
            if (!IsWritableKey(key)) {
                engine::Log::Warning(engine::Format(
                    "Export TextTable csv warning: TextTable {0} has a field named \"{1}\", which a sheet cannot hold; skipped.",
                    named.name, key));
                continue;
            }
            std::vector<std::string> row{key};
            for (const std::string& language : languages) {
                if (logFields) engine::Log::Info("Field ID " + key + ", language name " + language);
                row.push_back(table.GetRawText(key, language));
            }
            std::string line = CSVText::JoinRow(row);
            if (logFields) engine::Log::Info(line);
            csv += line + "\n";
        }
        csv += "\n";
    }
    return csv;
}

// Relies on the scanner giving every row at least one field.
bool EndsTable(const CSVText::Row& row) {
    return row.fields.front().empty() || row.fields.front() == TextTableHelper::TABLE_NAME_HEADING;
}

// Holds references to the rows and the source name, so both must outlive it. The tables it returns
// own copies of their strings.
class SheetReader {
public:
    SheetReader(const std::vector<CSVText::Row>& rows, const std::string& source) : rows_(rows), source_(source) {}

    // Rows outside a table are passed over until the next name row, so notes after an empty row do
    // no harm. The first faulty table ends the reading with nullopt, and the tables gathered
    // before it are dropped.
    std::optional<std::vector<SheetTable>> Read() {
        std::vector<SheetTable> tables;
        std::size_t i = 0;
        while (i < rows_.size()) {
            if (rows_[i].fields.front() != TextTableHelper::TABLE_NAME_HEADING) {
                ++i;
                continue;
            }
            // ReadTable moves `i` past at least the name row, so the loop always advances.
            std::optional<SheetTable> table = ReadTable(i);
            if (!table) return std::nullopt;
            tables.push_back(std::move(*table));
        }
        return tables;
    }

private:
    // Reads the table whose name row is at `i`; leaves `i` at the row after it.
    std::optional<SheetTable> ReadTable(std::size_t& i) {
        SheetTable table;
        const CSVText::Row& nameRow = rows_[i++];
        table.nameLine = nameRow.line;
        if (nameRow.fields.size() > 1) table.name = std::string(engine::Trim(nameRow.fields[1]));
        if (table.name.empty()) {
            Fail(nameRow.line, "the TextTableName row names no table");
            return std::nullopt;
        }
        // The row after the name must be the language row; the end of the sheet, an empty first
        // cell or another name row here means there is none.
        if (i >= rows_.size() || EndsTable(rows_[i])) {
            Fail(nameRow.line, engine::Format("TextTable {0} has no language row after its name", table.name));
            return std::nullopt;
        }
        if (!ReadLanguages(rows_[i++], table)) return std::nullopt;
        // The row that ends the table is not consumed: if it is a name row, Read must still see it
        // to start the next table.
        while (i < rows_.size() && !EndsTable(rows_[i])) {
            if (!ReadField(rows_[i++], table)) return std::nullopt;
        }
        return table;
    }

    // The first cell is not looked at, so it may hold any non-empty heading. Trailing empty cells
    // are dropped, but a gap between names is an error: "Key,en,," gives one language, while
    // "Key,,en" fails at column 2.
    bool ReadLanguages(const CSVText::Row& row, SheetTable& table) {
        table.languageLine = row.line;
        std::size_t count = row.fields.size();
        // Spreadsheets pad short rows with empty cells up to the widest row of the sheet.
        while (count > 1 && row.fields[count - 1].empty()) --count;
        for (std::size_t column = 1; column < count; ++column) {
            std::string language(engine::Trim(row.fields[column]));
            if (language.empty()) {
                return Fail(row.line, engine::Format("column {0} of the language row of TextTable {1} has no language name",
                                                     column + 1, table.name));
            }
            // Two columns of one language would write to the same texts, the later over the
            // earlier, so the sheet is refused instead.
            for (const std::string& earlier : table.languages) {
                if (earlier == language) {
                    return Fail(row.line, engine::Format("language {0} appears twice in the language row of TextTable {1}",
                                                         language, table.name));
                }
            }
            table.languages.push_back(std::move(language));
        }
        if (table.languages.empty()) {
            return Fail(row.line, engine::Format("the language row of TextTable {0} names no language", table.name));
        }
        return true;
    }

    // Trimming stops at the expected width, so empty texts in real columns survive. With two
    // languages three cells are expected: "UI_OK,OK,,," has five and is cut to three with an empty
    // second text, while "UI_OK,OK" has two and fails. The key is taken as it stands, without the
    // trimming that table and language names get.
    bool ReadField(const CSVText::Row& row, SheetTable& table) {
        const std::size_t expected = table.languages.size() + 1;
        std::size_t count = row.fields.size();
        while (count > expected && row.fields[count - 1].empty()) --count;
        if (count != expected) {
            return Fail(row.line, engine::Format("{0} columns where the language row of TextTable {1} (line {2}) has {3}",
                                                 count, table.name, table.languageLine, expected));
        }
        const std::string& key = row.fields.front();
        // A repeated key is kept as a second row. ApplyTable sets the rows in sheet order, so the
        // last one stands.
        for (const SheetTable::FieldRow& earlier : table.fields) {
            if (earlier.key == key) {
                engine::Log::Warning(engine::Format(
                    "Import TextTable csv warning: {0} line {1}: field {2} of TextTable {3} is given again; the later row wins.",
                    source_, row.line, key, table.name));
                break;
            }
        }
        // Copies exactly one text per language, which lets ApplyTable index `texts` by column.
        table.fields.push_back({key, std::vector<std::string>(row.fields.begin() + 1, row.fields.begin() + count)});
        return true;
    }

    // Logs what is wrong; always false.
    bool Fail(int line, const std::string& why) {
        engine::Log::Error(engine::Format("Import TextTable csv error: {0} line {1}: {2}; no table was changed.", source_,
                                          line, why));
        return false;
    }

    const std::vector<CSVText::Row>& rows_;
    const std::string& source_;
};

// Goes language by language, adding each before its texts are set. Empty cells are set like any
// other text, while keys and languages the sheet does not mention are not touched. New fields are
// counted by comparing the number of keys before and after.
void ApplyTable(const SheetTable& sheet, TextTable& table) {
    const std::size_t fieldsBefore = table.Keys().size();
    for (std::size_t column = 0; column < sheet.languages.size(); ++column) {
        table.AddLanguage(sheet.languages[column]);
        for (const SheetTable::FieldRow& field : sheet.fields) {
            table.SetFieldText(field.key, sheet.languages[column], field.texts[column]);
        }
    }
    const std::size_t fieldsAfter = table.Keys().size();
    if (fieldsAfter > fieldsBefore) {
        engine::Log::Info(engine::Format("TextTable {0} added {1} fields.", sheet.name, fieldsAfter - fieldsBefore));
    }
}

} // namespace

bool TextTableHelper::ExportAllTextTableToCSV() const {
    if (exportFilePath.empty() && fileName.empty()) return false;
    return ExportAsCSV(targetTextTables, exportFilePath / fileName);
}

bool TextTableHelper::ImportCSV() const { return ImportCSV(targetTextTables, importCSVPath); }

std::string TextTableHelper::ToCSV(const std::vector<NamedTextTable>& tables, bool withDefaultLanguage) {
    return BuildCSV(tables, withDefaultLanguage, false);
}

// An empty path returns false without logging. False can also mean that the file was written but
// could not be read back.
bool TextTableHelper::ExportAsCSV(const std::vector<NamedTextTable>& tables, const std::filesystem::path& path,
                                  bool withDefaultLanguage) {
    if (path.empty()) return false;
    if (!engine::Files::WriteText(path, BuildCSV(tables, withDefaultLanguage, true))) return false;
    // Echo what landed on the disk, not what was meant to.
    std::optional<std::string> written = engine::Files::ReadText(path);
    if (!written) {
        engine::Log::Error("Export TextTable csv error: cannot read back " + path.string());
        return false;
    }
    for (std::string_view line : engine::Split(*written, '\n')) engine::Log::Info(line);
    return true;
}

bool TextTableHelper::ImportCSV(const std::vector<NamedTextTable>& tables, const std::filesystem::path& path) {
    if (path.empty()) return false;
    engine::Log::Info("Reading path: " + path.string());
    // A missing file and one that cannot be read both end up without text and get the same
    // warning.
    std::optional<std::string> text = engine::Files::Exists(path) ? engine::Files::ReadText(path) : std::nullopt;
    if (!text) {
        engine::Log::Warning("File path not exists: " + path.string());
        return false;
    }
    return ImportCSVText(tables, *text, path.string());
}

bool TextTableHelper::ImportCSVText(const std::vector<NamedTextTable>& tables, std::string_view text,
                                    const std::string& source) {
    // Must stay alive while SheetReader runs, since the reader refers to these rows.
    CSVText::ParseResult parsed = CSVText::Parse(text);
    if (!parsed.Ok()) {
        engine::Log::Error(engine::Format("Import TextTable csv error: {0} line {1}: {2}; no table was changed.", source,
                                          parsed.errorLine, parsed.error));
        return false;
    }
    std::optional<std::vector<SheetTable>> sheet = SheetReader(parsed.rows, source).Read();
    if (!sheet) return false;

    std::unordered_map<std::string, TextTable*> byName;
    for (const NamedTextTable& named : tables) {
        // When two listed tables share a name, the first one is used. Null tables are left out, so
        // a sheet that names one gets the same warning as for an unknown name.
        if (named.table != nullptr) byName.try_emplace(named.name, named.table);
    }
    // A table named twice in the sheet is applied twice in order, so the later block wins where
    // they overlap. Unknown names do not make the import fail; the result is true even if no name
    // matched.
    for (const SheetTable& table : *sheet) {
        auto found = byName.find(table.name);
        if (found == byName.end()) {
            engine::Log::Warning(engine::Format("Import TextTable csv warning: No such TextTable with name:{0}", table.name));
            continue;
        }
        ApplyTable(table, *found->second);
    }
    return true;
}
