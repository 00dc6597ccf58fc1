#pragma once

#include <memory>

#include "engine/storage/Json.h"

// Records keep their entries as std::unique_ptr so that an entry handed out by a
// lookup stays where it is while the list grows or is sorted. In the files an owned
// entry is simply the entry's object; it is always written, never as null.
namespace engine {

template <class T>
struct JsonAdapter<std::unique_ptr<T>> {
    static JsonValue Write(const std::unique_ptr<T>& value) {
        return value ? JsonWriter::ToJson(*value) : JsonWriter::ToJson(T {});
    }
    static bool Read(const JsonValue& json, std::unique_ptr<T>& value, JsonReader& reader) {
        auto fresh = std::make_unique<T>();
        if (!reader.Read(json, *fresh)) return false;
        value = std::move(fresh);
        return true;
    }
};

} // namespace engine
