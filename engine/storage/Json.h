#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonAdapter.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonResult.h"
#include "engine/storage/JsonWriter.h"

namespace engine {

// The JSON serialiser of the save files, the preference file and the content files,
// on nlohmann's ordered JSON. A type lists its fields once (see JsonFields); then
//     std::string text = Json::Write(record);          // compact, keys in declaration order
//     JsonResult read = Json::Read(text, freshRecord);  // never throws
// Supported fields: bool, integers of any width (range-checked on reading), float,
// double, std::string, enumerations (as their integer value), std::vector and
// std::optional of supported types, and nested types with VisitFields.
class Json {
public:
    template <class T>
    static JsonValue ToJson(const T& value) {
        return JsonWriter::ToJson(value);
    }

    // The compact text: exactly what nlohmann's dump() gives for the same JSON (no
    // spaces or line breaks), except that invalid UTF-8 in a text is replaced by
    // U+FFFD instead of throwing.
    template <class T>
    static std::string Write(const T& value) {
        return Dump(ToJson(value));
    }
    static std::string Dump(const JsonValue& json);

    // Parses JSON text; a failure (not JSON, truncated, a number too large for any
    // JSON number, past the nesting or size bound of JsonTextLimits) is described in
    // the result.
    static JsonResult Parse(std::string_view text, JsonValue& out);

    // Reads a JSON value or text into `target` (a new object: missing keys keep its values).
    template <class T>
    static JsonResult FromJson(const JsonValue& json, T& target) {
        JsonReader reader;
        reader.Read(json, target);
        return reader.Result();
    }
    template <class T>
    static JsonResult Read(std::string_view text, T& target) {
        JsonValue json;
        if (JsonResult parsed = Parse(text, json); !parsed) return parsed;
        return FromJson(json, target);
    }
    // The same, but a field of the wrong type or range keeps its value and is listed in
    // `skipped` ("coinAmount: expected a 32-bit integer, found a string"); the read fails
    // only when the text is not JSON or not an object of the type.
    template <class T>
    static JsonResult Read(std::string_view text, T& target, std::vector<std::string>& skipped) {
        JsonValue json;
        if (JsonResult parsed = Parse(text, json); !parsed) return parsed;
        JsonReader reader(&skipped);
        reader.Read(json, target);
        return reader.Result();
    }
};

} // namespace engine
