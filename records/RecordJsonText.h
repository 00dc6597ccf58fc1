#pragma once

#include <charconv>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/storage/Json.h"

// Writes a record's compact JSON text straight into a string, byte for byte what
// engine::Json::Write gives for the same record, without building a JSON tree first
// (which is most of the cost of a save, and a save blocks a frame). Covers the shapes
// the records use: objects of fields (VisitFields), lists, owned entries
// (std::unique_ptr), optional values, booleans, integers, enumerations and texts.
// Texts that need escaping, numbers with a fraction and adapted types go through the
// engine's serialiser, so the escaping rules stay in one place.
class RecordJsonText {
public:
    template <class T>
    static std::string Write(const T& value) {
        RecordJsonText writer;
        writer.text_.reserve(4096);
        writer.Append(value);
        return std::move(writer.text_);
    }

    // Called by VisitFields for every field.
    template <class T>
    void operator()(std::string_view key, const T& value) {
        if (!first_) text_ += ',';
        first_ = false;
        text_ += '"';
        text_ += key; // field names are plain identifiers
        text_ += "\":";
        Append(value);
    }

private:
    template <class T>
    struct IsOwned : std::false_type {};
    template <class T>
    struct IsOwned<std::unique_ptr<T>> : std::true_type {};

    template <class T>
    void Append(const T& value) {
        if constexpr (IsOwned<T>::value) {
            AppendOwned(value);
        } else if constexpr (engine::JsonAdapted<T>) {
            text_ += engine::Json::Dump(engine::JsonAdapter<T>::Write(value));
        } else if constexpr (std::same_as<T, bool>) {
            text_ += value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            AppendInteger(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::integral<T>) {
            AppendInteger(value);
        } else if constexpr (std::floating_point<T>) {
            text_ += engine::Json::Dump(engine::Json::ToJson(value));
        } else if constexpr (std::same_as<T, std::string>) {
            AppendText(value);
        } else if constexpr (engine::JsonFields<T>) {
            bool outer = first_;
            first_ = true;
            text_ += '{';
            const_cast<T&>(value).VisitFields(*this);
            text_ += '}';
            first_ = outer;
        } else {
            AppendSpecial(value);
        }
    }

    template <class T>
    void AppendOwned(const std::unique_ptr<T>& value) {
        if (value) {
            Append(*value);
        } else {
            Append(T {});
        }
    }
    template <class T>
    void AppendSpecial(const std::vector<T>& list) {
        text_ += '[';
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) text_ += ',';
            Append(list[i]);
        }
        text_ += ']';
    }
    template <class T>
    void AppendSpecial(const std::optional<T>& value) {
        if (value) {
            Append(*value);
        } else {
            text_ += "null";
        }
    }

    template <class I>
    void AppendInteger(I value) {
        char digits[24];
        auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        text_.append(digits, end);
    }

    // Printable ASCII without quotes or backslashes is written as it is; anything else
    // is escaped by the engine's serialiser.
    void AppendText(const std::string& value) {
        for (unsigned char c : value) {
            if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') {
                text_ += engine::Json::Dump(engine::JsonValue(value));
                return;
            }
        }
        text_ += '"';
        text_ += value;
        text_ += '"';
    }

    std::string text_;
    bool first_ = true;
};
