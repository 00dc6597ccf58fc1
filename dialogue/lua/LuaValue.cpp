/*
 * Converts the variant inside LuaValue to a truth, a number, an integer or a text, and builds
 * values from database fields. AsInt rests on AsNumber, and AsText on NumberText. Input that does
 * not read as a number gives the caller's fallback, not an error.
 */
#include "dialogue/lua/LuaValue.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/StringUtil.h"

namespace dialogue {

bool LuaValue::IsTrue() const {
    switch (GetType()) {
    case Type::Nil: return false;
    case Type::Boolean: return std::get<bool>(value_);
    default: return true;
    }
}

double LuaValue::AsNumber(double fallback) const {
    switch (GetType()) {
    case Type::Number: return std::get<double>(value_);
    case Type::Text: {
        std::string_view text = engine::Trim(std::get<std::string>(value_), engine::SPACES_AND_LINE_BREAKS);
        if (text.empty()) return fallback;
        // from_chars takes a minus sign but no plus, so "+5" is parsed as "5". A lone "+" leaves
        // nothing to parse and ends in the fallback.
        if (text.front() == '+') text.remove_prefix(1);
        const char* end = text.data() + text.size();
        double parsed = 0.0;
        auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
        // The whole text has to be consumed: "12" gives 12, but "12abc" gives the fallback.
        return (ec == std::errc() && ptr == end) ? parsed : fallback;
    }
    default: return fallback;
    }
}

int LuaValue::AsInt(int fallback) const {
    // NaN as the inner fallback marks "no number here", which keeps it apart from a real 0.
    double number = AsNumber(std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(number)) return fallback;
    number = std::trunc(number);
    // Clamping comes before the cast because converting an out-of-range double to int is
    // undefined. 3e9 becomes 2147483647, and -2.7 was already cut to -2.
    if (number >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (number <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(number);
}

std::string LuaValue::NumberText(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // The bound is below 2^53, where a double holds whole numbers exactly. 1e16 therefore takes
    // the to_chars path below.
    if (value == std::trunc(value) && std::fabs(value) < 9.0e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

std::string LuaValue::AsText() const {
    switch (GetType()) {
    case Type::Nil: return {};
    case Type::Boolean: return std::get<bool>(value_) ? "true" : "false";
    case Type::Number: return NumberText(std::get<double>(value_));
    case Type::Text: return std::get<std::string>(value_);
    }
    return {};
}

const std::string& LuaValue::Text() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string empty;
    return IsText() ? std::get<std::string>(value_) : empty;
}

LuaValue LuaValue::FromField(std::string_view value, FieldType type) {
    switch (type) {
    case FieldType::Number: return LuaValue(Field::ToDouble(value));
    case FieldType::Boolean: return LuaValue(Field::ToBool(value));
    default: return LuaValue(value);
    }
}

} // namespace dialogue
