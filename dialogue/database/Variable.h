#pragma once

#include <string>
#include <string_view>

#include "dialogue/database/Asset.h"

namespace dialogue {

// A story variable. The database holds only its authored initial value; the live value
// belongs to the Lua environment's "Variable" table.
class Variable : public Asset {
public:
    static constexpr std::string_view INITIAL_VALUE_FIELD = "Initial Value";

    using Asset::Asset;
    bool operator==(const Variable&) const = default;

    // The "Initial Value" field's text and type (Text when the field is missing).
    std::string InitialValue() const { return LookupValue(INITIAL_VALUE_FIELD); }
    FieldType InitialValueType() const;
    void SetInitialValue(std::string_view value, FieldType type) { SetField(INITIAL_VALUE_FIELD, value, type); }
};

} // namespace dialogue
