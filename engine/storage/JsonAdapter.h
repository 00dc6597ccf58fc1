#pragma once

#include <concepts>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonValue.h"

namespace engine {

class JsonReader;

// A serialisable type lists its persisted fields once, in declaration order, with a
// member template that both the writer and the reader call:
//
//     template <class V> void VisitFields(V& v) {
//         v("chapterID", chapterID);
//         v("isAvailable", isAvailable);
//     }
//
// The keys are the JSON keys, in the order they are written. VisitFields must only name
// fields (the writer calls it on a const object through a const_cast). Fields not named
// (lookup tables, events) are never written or read.
struct JsonFieldProbe {
    template <class T>
    void operator()(std::string_view, T&) {}
};

template <class T>
concept JsonFields = requires(T& object, JsonFieldProbe& probe) { object.VisitFields(probe); };

// For the rare type whose JSON form is not an object of fields, specialise
// JsonAdapter<T> with
//     static JsonValue Write(const T& value);
//     static bool Read(const JsonValue& json, T& value, JsonReader& reader);
// where Read reports a problem through reader.Fail(...) and returns false.
template <class T>
struct JsonAdapter {};

template <class T>
concept JsonAdapted = requires(const T& value, T& target, const JsonValue& json, JsonReader& reader) {
    { JsonAdapter<T>::Write(value) } -> std::convertible_to<JsonValue>;
    { JsonAdapter<T>::Read(json, target, reader) } -> std::same_as<bool>;
};

} // namespace engine
