#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/database/DialogueDatabase.h"

struct CSVSourceMap;

// Reads one dialogue-database CSV file section by section for the importer. The file is
// loaded whole, its lines trimmed at the end and joined where a quoted cell runs over
// several lines; rows are then taken from the front. Any failure is thrown as a
// CSVImportError, which the importer catches. A reader lives for one import.
class CSVReader {
public:
    static constexpr int MaxTrailingCommas = 10000;
    // The longest text a line or menu choice may have, in characters (code points): the
    // dialogue panel lays out and types a line in time linear in its length, but a line
    // past this fills no screen. Longer texts are cut with a warning.
    static constexpr std::size_t MaxLineCharacters = 2000;

    // The eight section headings.
    static const std::array<std::string_view, 8> AssetTypeHeadings;
    // Columns never turned into fields: items, locations, variables and conversations...
    static const std::vector<std::string_view> DefaultSpecialValues;
    // ...actors...
    static const std::vector<std::string_view> ActorSpecialValues;
    // ...and dialogue entries (these columns are read into the entry's own properties).
    static const std::vector<std::string_view> DialogueEntrySpecialValues;

    // Reads the file at sourceFileName; with sourceText, reads that text instead and uses
    // the name only in messages.
    explicit CSVReader(std::string sourceFileName, std::optional<std::string> sourceText = std::nullopt);
    virtual ~CSVReader() = default;
    CSVReader(const CSVReader&) = delete;
    CSVReader& operator=(const CSVReader&) = delete;

    // Loads (or reloads) every line and joins multi-line cells; resets the line counters.
    virtual void LoadSourceFile();
    virtual bool IsSourceAtEnd() const;
    // The next line without taking it; empty text when none is left.
    virtual std::string PeekNextSourceLine() const;
    // Takes the next line; fails with "Unexpected end of file in <path>" when none is left.
    virtual std::string GetNextSourceLine();

    // Splits a row into its cells, each unwrapped: the values that successive matches of
    //     (?:^|,)("(?:[^"]+|"")*"|[^,]*)
    // give, by a hand-written scanner (linear, no backtracking). A row that starts with a
    // comma gives an empty first cell and then splits as usual.
    static std::vector<std::string> GetValues(std::string_view line);
    // The text before the first comma, or the whole line.
    static std::string GetFirstField(std::string_view line);
    // Turns "\n" and "\r" pairs into line breaks and strips one level of double quotes.
    static std::string UnwrapValue(std::string_view value);
    // GetValues into a reused list (its strings keep their storage), taking at most
    // `limit` cells from the left.
    static void SplitValues(std::string_view line, std::vector<std::string>& values,
                            std::size_t limit = static_cast<std::size_t>(-1));
    static void UnwrapValueInto(std::string_view value, std::string& text);
    static std::string RemoveTrailingCommas(std::string text);
    static bool IsHeading(std::string_view firstField);

    // Column type name to field type ("Multiline" and unknown names are Text).
    static dialogue::FieldType FieldTypeFromName(std::string_view typeName);
    // In a "Text" column a non-empty value that reads as a flag or a number gets that type;
    // otherwise the column type decides.
    static dialogue::FieldType GuessFieldType(std::string_view value, std::string_view typeName);
    // Whether the text reads as a number in the invariant number format with every style
    // allowed (white space, signs, parentheses, thousands separators, decimal point,
    // exponent, the currency sign).
    static bool IsInvariantNumber(std::string_view text);

    // `report`: warn about what is wrong (the importer's second pass reads the row again).
    void ReadDatabaseProperties(dialogue::DialogueDatabase& database, bool report = true);
    template <typename T>
    void ReadAssets(std::vector<T>& assets, bool add);
    // Appends the fields of one row. The values of the columns that become fields are
    // moved into them (the row is read once).
    void ReadAssetFields(std::span<const std::string> fieldNames, std::span<const std::string> fieldTypes,
                         std::span<const std::string_view> ignore, std::span<std::string> values,
                         std::vector<dialogue::Field>& fields) const;
    void ReadDialogueEntries(dialogue::DialogueDatabase& database, bool add);
    // Cuts the entry's line and menu texts (every language) to MaxLineCharacters.
    void CutLongTexts(dialogue::DialogueEntry& entry);
    void ReadOutgoingLinks(dialogue::DialogueDatabase& database, bool add);

    const std::string& SourceFileName() const { return sourceFileName; }
    const std::string& CurrentSourceLine() const { return currentSourceLine; }
    int CurrentLineNumber() const { return currentLineNumber; }
    // The file line (from 1) where the current row starts; 0 before the first row.
    int CurrentPhysicalLineNumber() const { return currentPhysicalLine; }
    int NumWarnings() const { return numWarnings; }

    // Optional: where rows came from, for tools. Not owned.
    void SetSourceMap(CSVSourceMap* map) { sourceMap = map; }

protected:
    // Replaces the remaining lines (for readers that load from elsewhere); physical line
    // numbers are the positions in the list, from 1.
    void SetSourceLines(std::vector<std::string> lines);

private:
    // The next row's first field is a heading (or no row is left): a section ends.
    bool AtSectionEnd() const;
    void SplitLines(std::string_view text);
    void JoinMultilineCells();

    std::string sourceFileName;
    std::optional<std::string> sourceText;
    std::vector<std::string> sourceLines;
    std::vector<int> sourcePhysicalLines;
    std::size_t nextLine = 0;
    std::string currentSourceLine;
    int currentLineNumber = 0;
    int currentPhysicalLine = 0;
    int numWarnings = 0;
    CSVSourceMap* sourceMap = nullptr;
};
