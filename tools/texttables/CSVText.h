#pragma once

#include <string>
#include <string_view>
#include <vector>

// The comma-separated text of the text-table sheets, written so that any text reads back
// exactly: a field is quoted when it holds a comma, a double quote (doubled inside), a
// line break, or starts or ends with white space; no space follows a separator. Reading
// takes the same shape (and what spreadsheets export): quoted fields may span lines,
// unquoted fields are taken as they stand, rows end at "\n" or "\r\n", a byte-order mark
// at the start is passed over. Every row remembers the line it starts on, so messages
// can point into the file.
class CSVText {
public:
    struct Row {
        // The file line (from 1) the row starts on.
        int line = 0;
        std::vector<std::string> fields;

        // The row has no text at all (a blank line, or only separators).
        bool IsEmpty() const;
    };

    struct ParseResult {
        std::vector<Row> rows;
        // Empty when the text was read; else why not, and the line it happened on.
        std::string error;
        int errorLine = 0;

        bool Ok() const { return error.empty(); }
    };

    static std::string QuoteField(std::string_view field);
    // The fields quoted as needed and joined by commas (no line break).
    static std::string JoinRow(const std::vector<std::string>& fields);
    static ParseResult Parse(std::string_view text);
};
