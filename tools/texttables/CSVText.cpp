/*
 * Turns text into rows of fields and fields back into text. CSVText::Parse hands the text to a
 * CSVScanner used for one run, which moves a single position forward through ReadRow and ReadField
 * and collects rows until the text ends or an error is set. QuoteField and JoinRow work the other
 * way and share no state with the scanner.
 */
#include "tools/texttables/CSVText.h"

namespace {

constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

bool IsEdgeSpace(char c) { return c == ' ' || c == '\t'; }

// The empty check comes first because front() and back() are undefined on an empty view.
bool NeedsQuotes(std::string_view field) {
    if (field.empty()) return false;
    if (IsEdgeSpace(field.front()) || IsEdgeSpace(field.back())) return true;
    return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

// Reads the rows one character at a time; a quote opens a quoted field only at the start
// of a field (elsewhere it is plain text, as spreadsheets write it).
class CSVScanner {
public:
    explicit CSVScanner(std::string_view text) : text_(text) {}

    CSVText::ParseResult Run() {
        if (text_.substr(0, UTF8_BYTE_ORDER_MARK.size()) == UTF8_BYTE_ORDER_MARK) pos_ = UTF8_BYTE_ORDER_MARK.size();
        while (pos_ < text_.size() && result_.Ok()) ReadRow();
        // The result is moved out of the scanner, so Run can be called only once. After an error
        // it still holds the rows finished before it.
        return std::move(result_);
    }

private:
    // Each stored row has at least one field: a blank line gives one empty field, and "a," gives
    // "a" and an empty one. Callers may therefore use fields.front() unchecked.
    void ReadRow() {
        CSVText::Row row;
        row.line = line_;
        while (true) {
            std::string field;
            if (!ReadField(field)) return;
            row.fields.push_back(std::move(field));
            if (pos_ >= text_.size()) break;
            const char c = text_[pos_];
            if (c == ',') {
                ++pos_;
                continue;
            }
            // ReadField stops only at a comma, a line end or the end of the text, so a line end is
            // all that is left here.
            SkipLineEnd();
            break;
        }
        result_.rows.push_back(std::move(row));
    }

    // Reads one field up to (not over) the next separator or line end.
    bool ReadField(std::string& field) {
        if (pos_ < text_.size() && text_[pos_] == '"') return ReadQuotedField(field);
        while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n' && !AtCRLF()) field += text_[pos_++];
        return true;
    }

    bool ReadQuotedField(std::string& field) {
        const int openedOn = line_;
        ++pos_;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') {
                if (pos_ < text_.size() && text_[pos_] == '"') {
                    field += '"';
                    ++pos_;
                    continue;
                }
                // A lone "\r" after the closing quote is no line end, so it fails here too.
                if (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n' && !AtCRLF()) {
                    return Fail(line_, "text follows the closing quote of a field; quotes inside a quoted field are doubled");
                }
                return true;
            }
            // Line breaks inside quotes are counted, so the next row still gets its true file
            // line.
            if (c == '\n') ++line_;
            field += c;
        }
        return Fail(openedOn, "a quoted field that starts here has no closing quote");
    }

    // Needs pos_ to be inside the text.
    bool AtCRLF() const { return text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n'; }

    void SkipLineEnd() {
        if (AtCRLF()) ++pos_;
        ++pos_;
        ++line_;
    }

    bool Fail(int line, const char* why) {
        result_.error = why;
        result_.errorLine = line;
        return false;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    CSVText::ParseResult result_;
};

} // namespace

bool CSVText::Row::IsEmpty() const {
    for (const std::string& field : fields) {
        if (!field.empty()) return false;
    }
    return true;
}

std::string CSVText::QuoteField(std::string_view field) {
    if (!NeedsQuotes(field)) return std::string(field);
    std::string quoted = "\"";
    for (char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string CSVText::JoinRow(const std::vector<std::string>& fields) {
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) row += ',';
        row += QuoteField(fields[i]);
    }
    return row;
}

CSVText::ParseResult CSVText::Parse(std::string_view text) { return CSVScanner(text).Run(); }
