#include "tools/CSVReader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unordered_set>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "dialogue/text/SystemLanguage.h"
#include "engine/core/StringUtil.h"
#include "tools/CSVImportError.h"
#include "tools/CSVSourceMap.h"

using dialogue::Field;
using dialogue::FieldType;

const std::array<std::string_view, 8> CSVReader::AssetTypeHeadings = {
    "Database", "Actors", "Items", "Locations", "Variables", "Conversations", "DialogueEntries", "OutgoingLinks"};
const std::vector<std::string_view> CSVReader::DefaultSpecialValues = {"ID", "InitialValueType"};
const std::vector<std::string_view> CSVReader::ActorSpecialValues = {"ID", "Portrait", "AltPortraits"};
const std::vector<std::string_view> CSVReader::DialogueEntrySpecialValues = {
    "entrytag", "ConvID", "ID", "Actor", "Conversant", "Title", "MenuText", "DialogueText",
    "IsGroup", "FalseConditionAction", "ConditionPriority", "Conditions", "Script"};

namespace {

constexpr std::string_view INITIAL_VALUE_TYPE_COLUMN = "InitialValueType";
constexpr std::string_view INITIAL_VALUE_COLUMN = "Initial Value";
constexpr std::string_view OMIT = "{{omit}}";
constexpr std::size_t ENTRY_VALUE_COUNT = 13;
constexpr std::size_t LINK_VALUE_COUNT = 5;
constexpr std::size_t DATABASE_VALUE_COUNT = 8;

// The bytes of a UTF-8 white-space character that ends `text`, or 0. Covers every
// character the platform's string trimming treats as white space.
std::size_t TrailingWhiteSpaceLength(std::string_view text) {
    if (text.empty()) return 0;
    unsigned char last = static_cast<unsigned char>(text.back());
    if (last == ' ' || (last >= 0x09 && last <= 0x0D)) return 1;
    if (last < 0x80) return 0;
    auto endsWith = [&](std::string_view suffix) { return text.ends_with(suffix); };
    if (endsWith("\xC2\x85") || endsWith("\xC2\xA0")) return 2;
    if (endsWith("\xE1\x9A\x80") || endsWith("\xE2\x80\xA8") || endsWith("\xE2\x80\xA9") ||
        endsWith("\xE2\x80\xAF") || endsWith("\xE2\x81\x9F") || endsWith("\xE3\x80\x80")) {
        return 3;
    }
    if (text.size() >= 3 && text[text.size() - 3] == '\xE2' && text[text.size() - 2] == '\x80' &&
        last >= 0x80 && last <= 0x8A) {
        return 3; // U+2000 to U+200A
    }
    return 0;
}

// Not engine::TrimEnd: a line's end loses Unicode white space too, not only ASCII.
std::string_view TrimEnd(std::string_view line) {
    while (std::size_t length = TrailingWhiteSpaceLength(line)) line.remove_suffix(length);
    return line;
}

// Double quotes that are not directly preceded by a backslash.
int CountUnescapedQuotes(std::string_view line) {
    int count = 0;
    for (std::size_t i = line.find('"'); i != std::string_view::npos; i = line.find('"', i + 1)) {
        if (i == 0 || line[i - 1] != '\\') ++count;
    }
    return count;
}

// Where the cell that starts at `start` ends. A cell is either a double-quoted run in
// which doubled quotes are data, or a run without commas. The quoted form is tried
// first: it ends at the first lone quote; without one it falls back to the last
// doubled quote, which then closes it; without either, the cell is the plain run.
std::size_t CellEnd(std::string_view line, std::size_t start) {
    const std::size_t n = line.size();
    if (start < n && line[start] == '"') {
        std::size_t lastPair = std::string_view::npos;
        std::size_t at = line.find('"', start + 1);
        while (at != std::string_view::npos) {
            if (at + 1 < n && line[at + 1] == '"') {
                lastPair = at;
                at = line.find('"', at + 2);
                continue;
            }
            return at + 1;
        }
        if (lastPair != std::string_view::npos) return lastPair + 1;
    }
    std::size_t comma = line.find(',', start);
    return comma == std::string_view::npos ? n : comma;
}

bool IsWhite(char c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::string_view CURRENCY_SIGN = "\xC2\xA4";

// Byte offsets of the first `count` UTF-8 characters of text (and the end of the last).
std::vector<std::size_t> CharacterOffsets(std::string_view text, std::size_t count) {
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < text.size() && offsets.size() <= count; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) offsets.push_back(i);
    }
    if (offsets.size() <= count) offsets.push_back(text.size());
    return offsets;
}

// An emphasis cell: "#RRGGBBAA biu" (letters or "-"). A colour that does not read leaves
// the default colour and sets `badColor`; the cell's other parts still count.
dialogue::EmphasisSetting ParseEmphasis(std::string_view cell, bool& badColor) {
    constexpr std::size_t LENGTH = 13;
    std::vector<std::size_t> at = CharacterOffsets(cell, LENGTH);
    if (at.size() <= LENGTH) {
        throw CSVImportError(engine::Format("Emphasis setting \"{0}\" is shorter than 13 characters", cell));
    }
    auto character = [&](std::size_t index) { return cell.substr(at[index], at[index + 1] - at[index]); };
    auto color = dialogue::EmphasisSetting::ParseWebColor(cell.substr(0, at[9]));
    dialogue::EmphasisSetting setting;
    badColor = !color || at[9] != 9;
    if (!badColor) setting.color = *color;
    setting.bold = character(10) == "b";
    setting.italic = character(11) == "i";
    setting.underline = character(12) == "u";
    return setting;
}

// A link's priority: a priority name or its number 0 to 4; anything else is Normal.
dialogue::ConditionPriority ParseLinkPriority(std::string_view text) {
    std::string_view trimmed = engine::Trim(text);
    if (trimmed.size() == 1 && trimmed[0] >= '0' && trimmed[0] <= '4') {
        return static_cast<dialogue::ConditionPriority>(trimmed[0] - '0');
    }
    return dialogue::ParseConditionPriority(text);
}

void RequireValues(std::span<const std::string> values, std::size_t count, std::string_view what) {
    if (values.size() < count) {
        throw CSVImportError(engine::Format("{0} row has {1} values; it needs at least {2}", what, values.size(), count));
    }
}

template <typename T>
const char* KindName();
template <> const char* KindName<dialogue::Actor>() { return "Actor"; }
template <> const char* KindName<dialogue::Item>() { return "Item"; }
template <> const char* KindName<dialogue::Location>() { return "Location"; }
template <> const char* KindName<dialogue::Variable>() { return "Variable"; }
template <> const char* KindName<dialogue::Conversation>() { return "Conversation"; }

} // namespace

CSVReader::CSVReader(std::string sourceFileName_, std::optional<std::string> sourceText_)
    : sourceFileName(std::move(sourceFileName_)), sourceText(std::move(sourceText_)) {}

void CSVReader::LoadSourceFile() {
    sourceLines.clear();
    sourcePhysicalLines.clear();
    nextLine = 0;
    currentSourceLine.clear();
    currentLineNumber = 0;
    currentPhysicalLine = 0;
    if (sourceText) {
        SplitLines(*sourceText);
    } else {
        std::ifstream file(sourceFileName, std::ios::binary | std::ios::ate);
        if (!file) throw CSVImportError("Could not open file \"" + sourceFileName + "\"");
        // Read at its size in one go: growing a string while reading peaks at twice the file.
        std::streamoff size = file.tellg();
        std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
        file.seekg(0);
        if (!text.empty()) file.read(text.data(), static_cast<std::streamsize>(text.size()));
        if (file.bad() || (size > 0 && file.gcount() != size)) throw CSVImportError("Could not read file \"" + sourceFileName + "\"");
        SplitLines(text);
    }
    JoinMultilineCells();
}

void CSVReader::SetSourceLines(std::vector<std::string> lines) {
    sourceLines = std::move(lines);
    sourcePhysicalLines.resize(sourceLines.size());
    for (std::size_t i = 0; i < sourceLines.size(); ++i) sourcePhysicalLines[i] = static_cast<int>(i) + 1;
    nextLine = 0;
}

void CSVReader::SplitLines(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    sourceLines.reserve(lines);
    sourcePhysicalLines.reserve(lines);
    int physical = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // Two memchr scans (find_first_of would call memchr once per character).
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::size_t cr = text.substr(start, end - start).find('\r');
        if (cr != std::string_view::npos) end = start + cr;
        std::size_t next = end;
        if (end == text.size()) {
            next = end;
        } else {
            next = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
        }
        sourceLines.emplace_back(TrimEnd(text.substr(start, end - start)));
        sourcePhysicalLines.push_back(++physical);
        start = next;
    }
}

// A line with an odd number of (unescaped) double quotes ends inside a quoted cell, so
// the next line is joined to it with the two characters backslash and "n", which the
// cell's value turns back into a line break. An unclosed cell on the last line is closed.
void CSVReader::JoinMultilineCells() {
    // Joined in place: a joined line is written at or before the first line it took, so
    // the file's lines are never held twice.
    const std::size_t count = sourceLines.size();
    std::size_t next = 0;
    std::size_t out = 0;
    while (next < count) {
        int physical = sourcePhysicalLines[next];
        std::string line = std::move(sourceLines[next++]);
        int quotes = CountUnescapedQuotes(line);
        // The backslash-"n" adds no quotes and the joined text's first character follows
        // an "n", so the count of the joined line is the sum of both counts.
        while (!line.empty() && quotes % 2 != 0 && next < count) {
            quotes += CountUnescapedQuotes(sourceLines[next]);
            line += "\\n";
            line += sourceLines[next++];
        }
        if (!line.empty() && quotes % 2 != 0) line += '"';
        sourceLines[out] = std::move(line);
        sourcePhysicalLines[out] = physical;
        ++out;
    }
    sourceLines.resize(out);
    sourcePhysicalLines.resize(out);
    nextLine = 0;
}

bool CSVReader::IsSourceAtEnd() const { return nextLine >= sourceLines.size(); }

std::string CSVReader::PeekNextSourceLine() const {
    return IsSourceAtEnd() ? std::string() : sourceLines[nextLine];
}

std::string CSVReader::GetNextSourceLine() {
    if (IsSourceAtEnd()) throw CSVImportError("Unexpected end of file in " + sourceFileName);
    currentSourceLine = std::move(sourceLines[nextLine]);
    currentPhysicalLine = nextLine < sourcePhysicalLines.size() ? sourcePhysicalLines[nextLine] : 0;
    ++nextLine;
    ++currentLineNumber;
    return currentSourceLine;
}

std::vector<std::string> CSVReader::GetValues(std::string_view line) {
    std::vector<std::string> values;
    SplitValues(line, values);
    return values;
}

void CSVReader::SplitValues(std::string_view line, std::vector<std::string>& values, std::size_t limit) {
    std::size_t count = 0;
    std::size_t start = 0;
    while (count < limit) {
        std::size_t end = CellEnd(line, start);
        if (count == values.size()) values.emplace_back();
        UnwrapValueInto(line.substr(start, end - start), values[count]);
        ++count;
        // Text between a closed quoted cell and the next comma belongs to no cell.
        std::size_t comma = line.find(',', end);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    values.resize(count);
}

std::string CSVReader::GetFirstField(std::string_view line) {
    return std::string(line.substr(0, line.find(',')));
}

std::string CSVReader::UnwrapValue(std::string_view value) {
    std::string text;
    UnwrapValueInto(value, text);
    return text;
}

void CSVReader::UnwrapValueInto(std::string_view value, std::string& text) {
    // One pass that gives what the three replacements in turn would give: the pairs
    // backslash-"n" and backslash-"r" never contain a quote and their replacements make no
    // new pairs, so whether the text is wrapped in quotes can be decided first, and doubled
    // quotes collapsed in the same pass. A lone double quote is not a wrapped value.
    const bool wrapped = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    if (wrapped) value = value.substr(1, value.size() - 2);
    text.clear();
    const std::size_t n = value.size();
    const std::size_t none = std::string_view::npos;
    std::size_t i = 0;
    // The next backslash and quote at or after i; each is searched again only once passed.
    std::size_t backslash = value.find('\\');
    std::size_t quote = wrapped ? value.find('"') : none;
    if (backslash == none && quote == none) {
        text.assign(value);
        return;
    }
    text.reserve(n);
    while (i < n) {
        if (backslash != none && backslash < i) backslash = value.find('\\', i);
        if (quote != none && quote < i) quote = value.find('"', i);
        // Copy the run up to the next character that may start a pair.
        std::size_t run = std::min({backslash, quote, n});
        text.append(value.data() + i, run - i);
        if (run >= n) break;
        char c = value[run];
        char next = run + 1 < n ? value[run + 1] : '\0';
        if (c == '\\' && (next == 'n' || next == 'r')) {
            text += next == 'n' ? '\n' : '\r';
            i = run + 2;
        } else if (c == '"' && next == '"' && run + 1 < n) {
            text += '"';
            i = run + 2;
        } else {
            text += c;
            i = run + 1;
        }
    }
}

std::string CSVReader::RemoveTrailingCommas(std::string text) {
    for (int i = 0; i < MaxTrailingCommas && !text.empty() && text.back() == ','; ++i) text.pop_back();
    return text;
}

bool CSVReader::IsHeading(std::string_view firstField) {
    return std::find(AssetTypeHeadings.begin(), AssetTypeHeadings.end(), firstField) != AssetTypeHeadings.end();
}

FieldType CSVReader::FieldTypeFromName(std::string_view typeName) {
    if (typeName == "Number") return FieldType::Number;
    if (typeName == "Boolean") return FieldType::Boolean;
    if (typeName == "Files") return FieldType::Files;
    if (typeName == "Localization") return FieldType::Localization;
    if (typeName == "Actor") return FieldType::Actor;
    if (typeName == "Item") return FieldType::Item;
    if (typeName == "Location") return FieldType::Location;
    return FieldType::Text; // "Text", "Multiline" and anything unknown
}

FieldType CSVReader::GuessFieldType(std::string_view value, std::string_view typeName) {
    if (typeName == "Text" && !value.empty()) {
        if (engine::EqualsIgnoreCase(value, "true") || engine::EqualsIgnoreCase(value, "false")) return FieldType::Boolean;
        if (IsInvariantNumber(value)) return FieldType::Number;
    }
    return FieldTypeFromName(typeName);
}

bool CSVReader::IsInvariantNumber(std::string_view s) {
    const std::size_t n = s.size();
    std::size_t p = 0;
    bool sign = false;
    bool parens = false;
    bool currency = false;
    // Leading white space, one sign or opening parenthesis, one currency sign; white
    // space after the sign only once the currency sign has been seen.
    while (p < n) {
        char c = s[p];
        if (IsWhite(c) && !(sign && !currency)) {
            ++p;
        } else if (!sign && (c == '+' || c == '-')) {
            sign = true;
            ++p;
        } else if (!sign && c == '(') {
            sign = parens = true;
            ++p;
        } else if (!currency && s.substr(p).starts_with(CURRENCY_SIGN)) {
            currency = true;
            p += CURRENCY_SIGN.size();
        } else {
            break;
        }
    }
    // Digits with thousands separators (after a digit, before the point) and one point.
    bool digits = false;
    bool point = false;
    while (p < n) {
        char c = s[p];
        if (IsDigit(c)) {
            digits = true;
        } else if (!point && c == '.') {
            point = true;
        } else if (!point && digits && c == ',') {
        } else {
            break;
        }
        ++p;
    }
    if (digits) {
        if (p < n && (s[p] == 'e' || s[p] == 'E')) {
            std::size_t q = p + 1;
            if (q < n && (s[q] == '+' || s[q] == '-')) ++q;
            if (q < n && IsDigit(s[q])) {
                while (q < n && IsDigit(s[q])) ++q;
                p = q;
            }
        }
        // Trailing white space, a sign if none led, the closing parenthesis, the currency sign.
        while (p < n) {
            char c = s[p];
            if (IsWhite(c)) {
                ++p;
            } else if (!sign && (c == '+' || c == '-')) {
                sign = true;
                ++p;
            } else if (parens && c == ')') {
                parens = false;
                ++p;
            } else if (!currency && s.substr(p).starts_with(CURRENCY_SIGN)) {
                currency = true;
                p += CURRENCY_SIGN.size();
            } else {
                break;
            }
        }
        if (p == n && !parens) return true;
    }
    std::string_view trimmed = engine::Trim(s);
    return trimmed == "Infinity" || trimmed == "-Infinity" || trimmed == "NaN";
}

bool CSVReader::AtSectionEnd() const {
    if (IsSourceAtEnd()) return true;
    // Looks at the line in place (this runs once per row), unless a derived reader
    // supplies its lines some other way.
    if (nextLine >= sourceLines.size()) return IsHeading(GetFirstField(PeekNextSourceLine()));
    std::string_view next = sourceLines[nextLine];
    return IsHeading(next.substr(0, next.find(',')));
}

void CSVReader::ReadDatabaseProperties(dialogue::DialogueDatabase& database, bool report) {
    engine::Log::Info("Parlance CSV Importer: Reading database properties");
    GetNextSourceLine(); // column names
    std::vector<std::string> values = GetValues(GetNextSourceLine());
    if (values.size() < DATABASE_VALUE_COUNT) {
        throw CSVImportError("Incorrect number of values in database properties line");
    }
    database.name = values[0];
    database.version = values[1];
    database.author = values[2];
    database.description = values[3];
    for (std::size_t i = 0; i < dialogue::DialogueDatabase::EMPHASIS_COUNT; ++i) {
        bool badColor = false;
        database.emphasisSettings[i] = ParseEmphasis(values[4 + i], badColor);
        if (badColor && report) {
            engine::Log::Warning(engine::Format("Parlance CSV Importer: emphasis setting \"{0}\" (line {1}) does not start "
                                                "with a colour code #RRGGBBAA; it uses the default colour.",
                                                values[4 + i], currentPhysicalLine));
            ++numWarnings;
        }
    }
    GetNextSourceLine(); // the title of the script row
    // The whole row is the script; it is unwrapped before the padding commas go, so a
    // quoted script followed by padding keeps its quotes.
    database.globalUserScript = RemoveTrailingCommas(UnwrapValue(GetNextSourceLine()));
    if (sourceMap) sourceMap->globalUserScriptLine = currentPhysicalLine;
}

template <typename T>
void CSVReader::ReadAssets(std::vector<T>& assets, bool add) {
    engine::Log::Info(engine::Format("Parlance CSV Importer: {0} {1} section", add ? "Reading" : "Skipping", KindName<T>()));
    std::vector<std::string> fieldNames = GetValues(GetNextSourceLine());
    std::vector<std::string> fieldTypes = GetValues(GetNextSourceLine());
    const std::vector<std::string_view>& ignore =
        std::is_same_v<T, dialogue::Actor> ? ActorSpecialValues : DefaultSpecialValues;
    std::unordered_set<int> ids;
    if (add) {
        for (const T& asset : assets) ids.insert(asset.id);
    }
    std::vector<std::string> values;
    while (!AtSectionEnd()) {
        std::string line = GetNextSourceLine();
        if (!add) continue; // a skipped row's values are never looked at
        SplitValues(line, values);
        T asset;
        asset.id = Field::ToInt(values[0]);
        ReadAssetFields(fieldNames, fieldTypes, ignore, values, asset.fields);
        // A new asset replaces every asset of the same id.
        if (!ids.insert(asset.id).second) {
            std::erase_if(assets, [&](const T& old) { return old.id == asset.id; });
        }
        if constexpr (std::is_same_v<T, dialogue::Conversation>) {
            if (sourceMap) sourceMap->conversationLines[asset.id] = currentPhysicalLine;
        }
        assets.push_back(std::move(asset));
    }
}

template void CSVReader::ReadAssets(std::vector<dialogue::Actor>&, bool);
template void CSVReader::ReadAssets(std::vector<dialogue::Item>&, bool);
template void CSVReader::ReadAssets(std::vector<dialogue::Location>&, bool);
template void CSVReader::ReadAssets(std::vector<dialogue::Variable>&, bool);
template void CSVReader::ReadAssets(std::vector<dialogue::Conversation>&, bool);

void CSVReader::ReadAssetFields(std::span<const std::string> fieldNames, std::span<const std::string> fieldTypes,
                                std::span<const std::string_view> ignore, std::span<std::string> values,
                                std::vector<Field>& fields) const {
    if (values.size() < fieldNames.size()) {
        throw CSVImportError(engine::Format("Row has {0} values but the section has {1} columns", values.size(),
                                            fieldNames.size()));
    }
    auto initialValueTypeColumn = std::find(fieldNames.begin(), fieldNames.end(), INITIAL_VALUE_TYPE_COLUMN);
    const bool hasInitialValueType = initialValueTypeColumn != fieldNames.end();
    FieldType initialValueType = FieldType::Text;
    if (hasInitialValueType) {
        initialValueType = FieldTypeFromName(values[static_cast<std::size_t>(initialValueTypeColumn - fieldNames.begin())]);
    }
    auto skipped = [&](std::size_t j) {
        const std::string& name = fieldNames[j];
        return name.empty() || values[j] == OMIT || std::find(ignore.begin(), ignore.end(), name) != ignore.end();
    };
    // Exactly the fields kept: a story holds hundreds of thousands of entries, and a list
    // grown by doubling (or sized for every column) would leave half of each unused.
    std::size_t kept = 0;
    for (std::size_t j = 0; j < fieldNames.size(); ++j) kept += skipped(j) ? 0 : 1;
    fields.reserve(fields.size() + kept);
    for (std::size_t j = 0; j < fieldNames.size(); ++j) {
        const std::string& name = fieldNames[j];
        if (skipped(j)) continue;
        FieldType type;
        if (hasInitialValueType && name == INITIAL_VALUE_COLUMN) {
            type = initialValueType;
        } else {
            if (j >= fieldTypes.size()) {
                throw CSVImportError(engine::Format("Column \"{0}\" has no type in the column-type row", name));
            }
            type = GuessFieldType(values[j], fieldTypes[j]);
        }
        fields.push_back({name, std::move(values[j]), type});
    }
}

void CSVReader::ReadDialogueEntries(dialogue::DialogueDatabase& database, bool add) {
    engine::Log::Info(std::string("Parlance CSV Importer: ") + (add ? "Reading" : "Skipping") + " DialogueEntries section");
    std::vector<std::string> fieldNames = GetValues(GetNextSourceLine());
    std::vector<std::string> fieldTypes = GetValues(GetNextSourceLine());
    std::vector<std::string> values;
    while (!AtSectionEnd()) {
        std::string line = GetNextSourceLine();
        if (!add) continue;
        SplitValues(line, values);
        RequireValues(values, ENTRY_VALUE_COUNT, "Dialogue entry");
        dialogue::DialogueEntry entry;
        entry.conversationID = Field::ToInt(values[1]);
        entry.id = Field::ToInt(values[2]);
        entry.SetActorID(Field::ToInt(values[3]));
        entry.SetConversantID(Field::ToInt(values[4]));
        entry.SetTitle(values[5]);
        entry.SetMenuText(values[6]);
        entry.SetDialogueText(values[7]);
        entry.isGroup = Field::ToBool(values[8]);
        entry.falseConditionAction = values[9];
        entry.conditionPriority = dialogue::ParseConditionPriority(values[10]);
        entry.conditions = values[11];
        entry.script = values[12];
        ReadAssetFields(fieldNames, fieldTypes, DialogueEntrySpecialValues, values, entry.fields);
        entry.ApplyCanvasRectField();
        CutLongTexts(entry);
        dialogue::Conversation* conversation = database.GetConversation(entry.conversationID);
        if (!conversation) {
            throw CSVImportError(engine::Format("Conversation {0} referenced in entry {1} not found",
                                                entry.conversationID, entry.id));
        }
        if (sourceMap) {
            auto key = std::make_pair(entry.conversationID, entry.id);
            if (!sourceMap->entryLines.try_emplace(key, currentPhysicalLine).second) {
                sourceMap->repeatedEntries.push_back({key, currentPhysicalLine});
            }
        }
        conversation->dialogueEntries.push_back(std::move(entry));
    }
    // The lists grew by doubling; a large story would keep up to half of each unused.
    for (dialogue::Conversation& conversation : database.conversations) conversation.dialogueEntries.shrink_to_fit();
}

namespace {

// A line or menu text, in the default language or a localised one ("zh-TW", "Menu Text en").
bool IsShownText(std::string_view title) {
    if (title == dialogue::DialogueEntry::DIALOGUE_TEXT_FIELD || title.starts_with(dialogue::DialogueEntry::MENU_TEXT_FIELD)) {
        return true;
    }
    return dialogue::SystemLanguages::FromCode(title) != dialogue::SystemLanguage::Unknown;
}

// Where the text's first `characters` code points end.
std::size_t EndOfCharacters(std::string_view text, std::size_t characters) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
        if (seen++ == characters) return at;
    }
    return at;
}

} // namespace

void CSVReader::CutLongTexts(dialogue::DialogueEntry& entry) {
    for (dialogue::Field& field : entry.fields) {
        if (field.value.size() <= MaxLineCharacters || !IsShownText(field.title)) continue;
        std::size_t end = EndOfCharacters(field.value, MaxLineCharacters);
        if (end == field.value.size()) continue;
        engine::Log::Warning(engine::Format(
            "Parlance CSV Importer: the \"{0}\" text of dialogue entry {1}.{2} (line {3}) is longer than {4} characters; "
            "it is cut there.",
            field.title, entry.conversationID, entry.id, currentPhysicalLine, MaxLineCharacters));
        ++numWarnings;
        field.value.resize(end);
    }
}

void CSVReader::ReadOutgoingLinks(dialogue::DialogueDatabase& database, bool add) {
    engine::Log::Info(std::string("Parlance CSV Importer: ") + (add ? "Reading" : "Skipping") + " OutgoingLinks section");
    GetNextSourceLine(); // column names
    GetNextSourceLine(); // column types
    std::vector<std::string> values;
    while (!AtSectionEnd()) {
        std::string line = GetNextSourceLine();
        if (!add) continue;
        // Only the first five cells mean something; the padding after them is not split.
        SplitValues(line, values, LINK_VALUE_COUNT);
        RequireValues(values, LINK_VALUE_COUNT, "Outgoing link");
        dialogue::Link link(Field::ToInt(values[0]), Field::ToInt(values[1]), Field::ToInt(values[2]),
                            Field::ToInt(values[3]));
        link.priority = ParseLinkPriority(values[4]);
        dialogue::DialogueEntry* origin = database.GetDialogueEntry(link.originConversationID, link.originDialogueID);
        if (origin) {
            origin->outgoingLinks.push_back(link);
            if (sourceMap) {
                sourceMap->linkLines[{link.originConversationID, link.originDialogueID}].push_back(currentPhysicalLine);
            }
        } else {
            engine::Log::Warning(engine::Format(
                "Parlance: CSV import error: dialogue entry {0}.{1} referenced in an outgoing link was not found.",
                link.originConversationID, link.originDialogueID));
            ++numWarnings;
            if (sourceMap) sourceMap->droppedLinks.push_back({link, currentPhysicalLine});
        }
    }
}
