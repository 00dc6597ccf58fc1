#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/storage/JsonAdapter.h"

namespace engine {

namespace detail {
// The double whose shortest text is the float's shortest text, so 0.1f is written
// as 0.1 (not 0.10000000149011612) and reads back as exactly 0.1f.
double JsonFloat(float value);
} // namespace detail

// Turns values into ordered JSON: objects of fields (JsonFields) with their keys in
// declaration order, lists as arrays, enumerations as their integer value, optional
// values as null when empty. A nested record is always written, never as null.
// Non-finite floats have no JSON form and come out as null.
class JsonWriter {
public:
    explicit JsonWriter(JsonValue& object) : object_(object) {}

    // Called by VisitFields for every field.
    template <class T>
    void operator()(std::string_view key, const T& value) {
        object_[std::string(key)] = ToJson(value);
    }

    template <class T>
    static JsonValue ToJson(const T& value) {
        if constexpr (JsonAdapted<T>) {
            return JsonAdapter<T>::Write(value);
        } else if constexpr (std::same_as<T, bool>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            return ToJson(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::signed_integral<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::unsigned_integral<T>) {
            return static_cast<std::uint64_t>(value);
        } else if constexpr (std::same_as<T, float>) {
            return detail::JsonFloat(value);
        } else if constexpr (std::same_as<T, double>) {
            return value;
        } else if constexpr (std::same_as<T, std::string>) {
            return value;
        } else if constexpr (JsonFields<T>) {
            JsonValue object = JsonValue::object();
            JsonWriter writer(object);
            const_cast<T&>(value).VisitFields(writer);
            return object;
        } else {
            return Special(value);
        }
    }

private:
    template <class T>
    static JsonValue Special(const std::vector<T>& list) {
        JsonValue array = JsonValue::array();
        array.get_ref<JsonValue::array_t&>().reserve(list.size());
        for (const auto& item : list) array.push_back(ToJson(static_cast<const T&>(item)));
        return array;
    }
    template <class T>
    static JsonValue Special(const std::optional<T>& value) {
        return value ? ToJson(*value) : JsonValue(nullptr);
    }

    JsonValue& object_;
};

} // namespace engine
