#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/storage/JsonAdapter.h"
#include "engine/storage/JsonResult.h"

namespace engine {

// Reads ordered JSON into values by the rules of the save files: keys the type does
// not name are ignored; a key that is missing leaves its field as it is (so reading
// into a new object keeps the new object's value); every value must have the field's
// shape and fit its range, or the read fails with the first problem found and where
// it is. Reading never throws. After a failure the target may be partly filled: read
// into a new object and discard it when the read fails.
class JsonReader {
public:
    JsonReader() = default;
    // With `skipped`, a field whose value has the wrong type or range keeps its value
    // (a new object's) and its problem is added to the list instead of failing the read;
    // only a value that is not an object where the read starts still fails it.
    explicit JsonReader(std::vector<std::string>* skipped) : skipped_(skipped) {}

    // Reads `json` into `target`.
    template <class T>
    bool Read(const JsonValue& json, T& target) {
        if (Failed()) return false;
        if constexpr (JsonAdapted<T>) {
            return JsonAdapter<T>::Read(json, target, *this);
        } else if constexpr (std::same_as<T, bool>) {
            if (!json.is_boolean()) return Expected("a boolean", json);
            target = json.get<bool>();
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> number {};
            if (!ReadInteger(json, number, "an enumeration value")) return false;
            target = static_cast<T>(number);
            return true;
        } else if constexpr (std::integral<T>) {
            return ReadInteger(json, target, nullptr);
        } else if constexpr (std::floating_point<T>) {
            return ReadFloating(json, target);
        } else if constexpr (std::same_as<T, std::string>) {
            if (!json.is_string()) return Expected("a string", json);
            target = json.get_ref<const std::string&>();
            return true;
        } else if constexpr (JsonFields<T>) {
            if (!json.is_object()) return Expected("an object", json);
            const JsonValue* outer = object_;
            object_ = &json;
            target.VisitFields(*this);
            object_ = outer;
            return !Failed();
        } else {
            return Special(json, target);
        }
    }

    // Called by VisitFields for every field of the object being read.
    template <class T>
    void operator()(std::string_view key, T& field) {
        if (Failed() || object_ == nullptr) return;
        const JsonValue* value = Find(*object_, key);
        if (value == nullptr) return;
        std::size_t mark = Enter(key);
        if (skipped_ == nullptr) {
            Read(*value, field);
        } else {
            ReadOrSkip(*value, field);
        }
        Leave(mark);
    }

    // Records a problem at the current place (the first one wins).
    bool Fail(std::string_view problem);
    bool Failed() const { return failed_; }
    JsonResult Result() const { return failed_ ? JsonResult::Failure(error_) : JsonResult::Success(); }

    // A short description of a JSON value for messages ("a string", "the number 1e+20").
    static std::string Describe(const JsonValue& json);

private:
    // Reads one field; when that fails, the field gets its value back and the problem goes
    // to the skipped list (the innermost field that failed is the one skipped).
    template <class T>
    void ReadOrSkip(const JsonValue& json, T& field) {
        if constexpr (Copyable<T>::value) {
            T before = field;
            if (Read(json, field)) return;
            field = std::move(before);
        } else {
            // Lists of owned entries cannot be copied; they are read aside and moved in.
            T read {};
            if (Read(json, read)) {
                field = std::move(read);
                return;
            }
        }
        skipped_->push_back(error_);
        failed_ = false;
        error_.clear();
    }
    // Whether a field's value can be kept by copying (std::vector claims it can even when
    // its items cannot).
    template <class T> struct Copyable : std::bool_constant<std::is_copy_constructible_v<T>> {};
    template <class T> struct Copyable<std::vector<T>> : Copyable<T> {};
    template <class T> struct Copyable<std::optional<T>> : Copyable<T> {};
    template <class T> struct Copyable<std::unique_ptr<T>> : std::false_type {};

    template <class T>
    bool Special(const JsonValue& json, std::vector<T>& list) {
        if (!json.is_array()) return Expected("an array", json);
        list.clear();
        list.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            T item {};
            std::size_t mark = EnterIndex(i);
            bool ok = Read(json[i], item);
            Leave(mark);
            if (!ok) return false;
            list.push_back(std::move(item));
        }
        return true;
    }
    template <class T>
    bool Special(const JsonValue& json, std::optional<T>& value) {
        if (json.is_null()) {
            value.reset();
            return true;
        }
        T read = value ? *value : T {};
        if (!Read(json, read)) return false;
        value = std::move(read);
        return true;
    }

    template <class I>
    bool ReadInteger(const JsonValue& json, I& target, const char* what) {
        if (json.is_number_float()) return ReadIntegralFloat(json, target, what);
        bool fits = false;
        if (json.is_number_unsigned()) {
            fits = std::in_range<I>(json.get<std::uint64_t>());
        } else if (json.is_number_integer()) {
            fits = std::in_range<I>(json.get<std::int64_t>());
        } else {
            return Expected(what != nullptr ? what : IntegerName<I>().c_str(), json);
        }
        if (!fits) return OutOfRange(IntegerName<I>(), json);
        target = json.is_number_unsigned() ? static_cast<I>(json.get<std::uint64_t>())
                                           : static_cast<I>(json.get<std::int64_t>());
        return true;
    }

    // A whole number written with a fraction part ("12.0", "1e3") reads as that integer;
    // any other number is the wrong kind. The range is checked before any cast.
    template <class I>
    bool ReadIntegralFloat(const JsonValue& json, I& target, const char* what) {
        double number = json.get<double>();
        if (!std::isfinite(number) || number != std::trunc(number)) {
            return Expected(what != nullptr ? what : IntegerName<I>().c_str(), json);
        }
        if (number < static_cast<double>(std::numeric_limits<I>::min()) ||
            number >= static_cast<double>(std::numeric_limits<I>::max()) + 1.0) {
            return OutOfRange(IntegerName<I>(), json);
        }
        target = static_cast<I>(number);
        return true;
    }

    // A null stands for a non-finite value, which has no JSON form: the field keeps its value.
    template <class F>
    bool ReadFloating(const JsonValue& json, F& target) {
        if (json.is_null()) return true;
        if (!json.is_number()) return Expected("a number", json);
        double number = json.get<double>();
        if (std::abs(number) > static_cast<double>(std::numeric_limits<F>::max())) {
            return OutOfRange(sizeof(F) == 4 ? "a 32-bit float" : "a 64-bit float", json);
        }
        target = static_cast<F>(number);
        return true;
    }

    template <class I>
    static std::string IntegerName() {
        return std::string(std::is_signed_v<I> ? "a " : "an unsigned ") + std::to_string(sizeof(I) * 8) + "-bit integer";
    }

    static const JsonValue* Find(const JsonValue& object, std::string_view key);
    bool Expected(const char* what, const JsonValue& found);
    bool OutOfRange(const std::string& what, const JsonValue& found);
    std::size_t Enter(std::string_view key);
    std::size_t EnterIndex(std::size_t index);
    void Leave(std::size_t mark) { path_.resize(mark); }

    const JsonValue* object_ = nullptr;
    std::vector<std::string>* skipped_ = nullptr;
    std::string path_;
    bool failed_ = false;
    std::string error_;
};

} // namespace engine
