/*
 * Turns JSON text into values and back, and supplies the parts of JsonReader that do not depend on
 * the field type. Parse checks the text limits, then turns the parser's exceptions into a
 * JsonResult. The reader keeps a path to the current field, which Enter and EnterIndex extend, and
 * Fail puts that path before the problem.
 */
#include "engine/storage/Json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <optional>

#include "engine/core/JsonTextLimits.h"

namespace engine {

namespace detail {

// Goes through the shortest text that identifies the float, so 0.1f becomes the double 0.1 and is
// not written as 0.10000000149011612.
double JsonFloat(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[32];
    auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

} // namespace detail

std::string Json::Dump(const JsonValue& json) {
    return json.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

JsonResult Json::Parse(std::string_view text, JsonValue& out) {
    // Runs first, so text past the limits never reaches the parser.
    if (std::optional<std::string> problem = JsonTextLimits::Check(text)) return JsonResult::Failure("the JSON text is " + *problem);
    try {
        // A parse that throws does so before the assignment, leaving out as it was.
        out = JsonValue::parse(text.begin(), text.end());
        return JsonResult::Success();
    } catch (const std::exception& error) {
        // nlohmann's messages start with "[json.exception.parse_error.101] "; the rest says what and where.
        std::string_view message = error.what();
        if (auto end = message.find("] "); message.starts_with("[json.exception") && end != std::string_view::npos) {
            message.remove_prefix(end + 2);
        }
        return JsonResult::Failure("not valid JSON: " + std::string(message));
    }
}

// Returns false so that callers can write return Fail(...). The path is copied now, because
// callers shorten it again while unwinding.
bool JsonReader::Fail(std::string_view problem) {
    if (!failed_) {
        failed_ = true;
        error_ = path_.empty() ? std::string(problem) : path_ + ": " + std::string(problem);
    }
    return false;
}

std::string JsonReader::Describe(const JsonValue& json) {
    switch (json.type()) {
    case JsonValue::value_t::null: return "null";
    case JsonValue::value_t::object: return "an object";
    case JsonValue::value_t::array: return "an array";
    case JsonValue::value_t::string: return "a string";
    case JsonValue::value_t::boolean: return json.get<bool>() ? "true" : "false";
    case JsonValue::value_t::number_integer:
    case JsonValue::value_t::number_unsigned:
    case JsonValue::value_t::number_float: return "the number " + json.dump();
    default: return "an unsupported value";
    }
}

// The object check is the caller's job, since get_ref throws on another type. The pointer is valid
// only while the object stays unchanged.
const JsonValue* JsonReader::Find(const JsonValue& object, std::string_view key) {
    for (const auto& [name, value] : object.get_ref<const JsonValue::object_t&>()) {
        if (name == key) return &value;
    }
    return nullptr;
}

bool JsonReader::Expected(const char* what, const JsonValue& found) {
    return Fail(std::string("expected ") + what + ", found " + Describe(found));
}

bool JsonReader::OutOfRange(const std::string& what, const JsonValue& found) {
    return Fail(Describe(found) + " is out of range for " + what);
}

// Returns the old length for Leave to cut back to: "savedChapter" gives 12, and EnterIndex(1) then
// makes it "savedChapter[1]".
std::size_t JsonReader::Enter(std::string_view key) {
    std::size_t mark = path_.size();
    if (!path_.empty()) path_ += '.';
    path_ += key;
    return mark;
}

std::size_t JsonReader::EnterIndex(std::size_t index) {
    std::size_t mark = path_.size();
    path_ += '[' + std::to_string(index) + ']';
    return mark;
}

} // namespace engine
