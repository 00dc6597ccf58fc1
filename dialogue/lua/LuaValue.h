#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "dialogue/database/Field.h"

namespace dialogue {

// A value that crosses the Lua boundary: nil, a boolean, a number or a text. Story
// variables and actor fields hold only these; tables and functions stay inside Lua.
class LuaValue {
public:
    enum class Type { Nil, Boolean, Number, Text };

    LuaValue() = default;
    LuaValue(bool value) : value_(value) {}
    LuaValue(double value) : value_(value) {}
    LuaValue(int value) : value_(static_cast<double>(value)) {}
    LuaValue(std::string value) : value_(std::move(value)) {}
    LuaValue(std::string_view value) : value_(std::string(value)) {}
    LuaValue(const char* value) : value_(std::string(value)) {}

    Type GetType() const { return static_cast<Type>(value_.index()); }
    bool IsNil() const { return GetType() == Type::Nil; }
    bool IsBoolean() const { return GetType() == Type::Boolean; }
    bool IsNumber() const { return GetType() == Type::Number; }
    bool IsText() const { return GetType() == Type::Text; }

    // Lua's truth: everything but nil and false is true.
    bool IsTrue() const;
    // The number, a text that reads as a number, or the fallback.
    double AsNumber(double fallback = 0.0) const;
    // Truncated toward zero and clamped to the 32-bit range.
    int AsInt(int fallback = 0) const;
    // The text, a number written as Lua writes integers ("3") or shortest decimals
    // ("0.25"), "true"/"false", or empty text for nil.
    std::string AsText() const;
    // The text itself (empty for values that are not text), without a copy.
    const std::string& Text() const;

    // A field's value read by its type: Number fields become numbers, Boolean fields
    // booleans, everything else text.
    static LuaValue FromField(std::string_view value, FieldType type);
    // The number as text the way AsText writes it.
    static std::string NumberText(double value);

    bool operator==(const LuaValue&) const = default;

private:
    std::variant<std::monostate, bool, double, std::string> value_;
};

} // namespace dialogue
