#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialogue/database/FieldTitle.h"

namespace dialogue {

// How a field's value text is meant to be read. Actor, Item and Location fields hold
// the id of that asset as text.
enum class FieldType { Text, Number, Boolean, Files, Localization, Actor, Item, Location };

// The type's own name ("Text", "Number", ...), as the database JSON and the tools print it.
const char* FieldTypeName(FieldType type);

// One titled value of an asset or a dialogue entry. Values are always stored as text;
// the typed readers below turn them into numbers and flags when they are needed.
struct Field {
    FieldTitle title;
    std::string value;
    FieldType type = FieldType::Text;

    bool operator==(const Field&) const = default;

    // The first field with this title, or nullptr.
    static Field* Lookup(std::vector<Field>& fields, std::string_view title);
    static const Field* Lookup(const std::vector<Field>& fields, std::string_view title);
    // The first field's value with this title, or empty text when there is none.
    static std::string LookupValue(const std::vector<Field>& fields, std::string_view title);
    // Sets the value (and type) of the first field with this title, or appends a new field.
    static void SetValue(std::vector<Field>& fields, std::string_view title, std::string_view value,
                         FieldType type = FieldType::Text);

    // Decimal integer text with an optional sign and surrounding white space; anything else
    // (including a value outside the 32-bit range) reads as 0.
    static int ToInt(std::string_view text);
    // "True" in any letter case is true; anything else is false.
    static bool ToBool(std::string_view text);
    // A plain decimal or exponent number ("1.5", "-2e3"); anything else reads as 0.
    static double ToDouble(std::string_view text);
};

} // namespace dialogue
