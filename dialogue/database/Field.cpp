/*
 * Finds and sets titled values in a field list, and reads their text as numbers and flags.
 * Searches scan from the front, so when titles repeat the first one is both read and written. The
 * readers report no errors: unreadable text gives 0 or false, just as a real 0 or false does.
 */
#include "dialogue/database/Field.h"

#include <charconv>
#include <limits>

#include "engine/core/StringUtil.h"

namespace dialogue {

const char* FieldTypeName(FieldType type) {
    switch (type) {
    case FieldType::Text: return "Text";
    case FieldType::Number: return "Number";
    case FieldType::Boolean: return "Boolean";
    case FieldType::Files: return "Files";
    case FieldType::Localization: return "Localization";
    case FieldType::Actor: return "Actor";
    case FieldType::Item: return "Item";
    case FieldType::Location: return "Location";
    }
    // Reached only by a value outside the enum.
    return "Text";
}

Field* Field::Lookup(std::vector<Field>& fields, std::string_view title) {
    for (Field& field : fields) {
        if (field.title == title) return &field;
    }
    return nullptr;
}

const Field* Field::Lookup(const std::vector<Field>& fields, std::string_view title) {
    for (const Field& field : fields) {
        if (field.title == title) return &field;
    }
    return nullptr;
}

std::string Field::LookupValue(const std::vector<Field>& fields, std::string_view title) {
    const Field* field = Lookup(fields, title);
    return field ? field->value : std::string();
}

void Field::SetValue(std::vector<Field>& fields, std::string_view title, std::string_view value, FieldType type) {
    if (Field* field = Lookup(fields, title)) {
        field->value = value;
        // The type is replaced as well, so a call that leaves it at the default turns a Number
        // field into Text.
        field->type = type;
        return;
    }
    fields.push_back({std::string(title), std::string(value), type});
}

int Field::ToInt(std::string_view text) {
    text = engine::Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return 0;
    long long magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        magnitude = magnitude * 10 + (c - '0');
        // Checked at each digit so that long input cannot overflow the sum. The limit is one above
        // the largest int because -2147483648 has that magnitude.
        if (magnitude > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return 0;
    }
    long long value = negative ? -magnitude : magnitude;
    // Without a minus sign, 2147483648 gets past the loop and is refused here.
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return 0;
    return static_cast<int>(value);
}

bool Field::ToBool(std::string_view text) {
    return engine::EqualsIgnoreCase(text, "true");
}

double Field::ToDouble(std::string_view text) {
    text = engine::Trim(text);
    // std::from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "1.5x" gives 0, not 1.5.
    if (error != std::errc() || end != text.data() + text.size()) return 0.0;
    return value;
}

} // namespace dialogue
