#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialogue/database/Field.h"

namespace dialogue {

// What every database asset has: an integer id and an ordered list of fields. Field
// order is kept as imported, so a database dumps in its author's column order. Assets
// are plain values owned by the DialogueDatabase (or, for entries, their Conversation).
class Asset {
public:
    // Field titles the runtime itself reads.
    static constexpr std::string_view NAME_FIELD = "Name";

    int id = 0;
    std::vector<Field> fields;

    Asset() = default;
    explicit Asset(int id_) : id(id_) {}

    bool operator==(const Asset&) const = default;

    // The first field with this title, or nullptr.
    Field* FindField(std::string_view title) { return Field::Lookup(fields, title); }
    const Field* FindField(std::string_view title) const { return Field::Lookup(fields, title); }
    bool FieldExists(std::string_view title) const { return FindField(title) != nullptr; }

    // Typed reads of a field's value; a missing field reads as empty text, 0 or false.
    std::string LookupValue(std::string_view title) const { return Field::LookupValue(fields, title); }
    int LookupInt(std::string_view title) const;
    double LookupDouble(std::string_view title) const;
    bool LookupBool(std::string_view title) const;

    // Sets the first field with this title, or appends one (set or add).
    void SetField(std::string_view title, std::string_view value, FieldType type = FieldType::Text) {
        Field::SetValue(fields, title, value, type);
    }

    // The "Name" field.
    std::string Name() const { return LookupValue(NAME_FIELD); }
    void SetName(std::string_view name) { SetField(NAME_FIELD, name); }
};

} // namespace dialogue
