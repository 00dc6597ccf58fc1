/*
 * Holds typed preferences in one in-memory map and mirrors them to a JSON file. Reads and changes
 * go through Current(), which loads the file on first use and switches files when the data folder
 * moves. Changes just mark the store dirty; Save() and Flush() turn the map into JSON and write
 * it. Flush(), HasUnsavedChanges() and Reload() look at the store directly first, so none of them
 * causes a first load.
 */
#include "engine/storage/PreferenceStore.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <map>
#include <variant>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

// `loaded` is separate from the map being empty, so an empty store is not read from disk again on
// the next call. `std::less<>` allows lookups by string_view without building a string.
struct Store {
    bool loaded = false;
    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool dirty = false;
    // Set when a bad file could not be moved aside: writing would destroy it.
    bool writeBlocked = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

// One entry of the file; nothing when its value is not an int, a float or a text.
std::optional<Value> ReadValue(const JsonValue& json) {
    // The kind follows how the number is written: 3 becomes an int, 3.5 a float. A number that
    // FromJson refuses makes the entry invalid, as do booleans, null, lists and objects.
    if (json.is_number_integer()) {
        int number = 0;
        if (!Json::FromJson(json, number)) return std::nullopt;
        return number;
    }
    if (json.is_number_float()) {
        float number = 0.0f;
        if (!Json::FromJson(json, number)) return std::nullopt;
        return number;
    }
    if (json.is_string()) return json.get<std::string>();
    return std::nullopt;
}

// The reason the text is not a preference file, or nothing when it was read into `values`.
std::optional<std::string> ReadFile(const std::string& text, std::map<std::string, Value, std::less<>>& values) {
    JsonValue json;
    if (JsonResult parsed = Json::Parse(text, json); !parsed) return parsed.error;
    if (!json.is_object()) return "expected an object, found " + JsonReader::Describe(json);
    for (const auto& [key, value] : json.items()) {
        std::optional<Value> read = ReadValue(value);
        // One bad entry rejects the whole file. Entries before it are already in `values`, so the
        // caller has to clear the map.
        if (!read) return key + ": expected an integer, a float or a string, found " + JsonReader::Describe(value);
        values[key] = std::move(*read);
    }
    return std::nullopt;
}

void Load(Store& store, const std::filesystem::path& file) {
    // Starting from a fresh Store also drops `dirty` and `writeBlocked`, so a block on one
    // folder's file does not carry over to the next.
    store = Store {};
    store.loaded = true;
    store.file = file;
    std::optional<std::string> text = Files::ReadText(file);
    if (!text) return;
    std::optional<std::string> problem = ReadFile(*text, store.values);
    if (!problem) return;
    store.values.clear();
    std::optional<std::filesystem::path> aside = Files::MoveAside(file);
    if (aside) {
        Log::Error(Format("The preference file {0} cannot be read ({1}); it was moved to {2} and the preferences "
                          "start empty",
                          file.string(), *problem, aside->string()));
    } else {
        store.writeBlocked = true;
        Log::Error(Format("The preference file {0} cannot be read ({1}) nor moved aside; preferences will not be "
                          "saved in this run",
                          file.string(), *problem));
    }
}

bool Write(Store& store) {
    // Cleared before the attempt, so a failed or blocked write is not repeated by Flush() every
    // frame. The next change or an explicit Save() tries again.
    store.dirty = false;
    if (store.writeBlocked) return false;
    JsonValue json = JsonValue::object();
    for (const auto& entry : store.values) {
        const std::string& key = entry.first;
        std::visit([&json, &key](const auto& v) { json[key] = Json::ToJson(v); }, entry.second);
    }
    return Files::WriteText(store.file, Json::Dump(json));
}

// The store for the current data folder; pending changes go to the old folder first.
Store& Current() {
    Store& store = TheStore();
    std::filesystem::path file = DataFolder::FilePath(PreferenceStore::FILE_NAME);
    if (!store.loaded || store.file != file) {
        // `store.file` still names the old file here; Load() replaces both path and values, so
        // this write must come first.
        if (store.loaded && store.dirty) Write(store);
        Load(store, file);
    }
    return store;
}

// Null means the key is missing or holds another kind. The pointer leads into the map, so copy the
// value before anything changes or reloads the store.
template <class T>
const T* Find(std::string_view key) {
    Store& store = Current();
    auto it = store.values.find(key);
    return it == store.values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Set(std::string_view key, Value value) {
    Store& store = Current();
    auto it = store.values.find(key);
    // Variants of different kinds are unequal, so replacing int 1 with float 1.0 counts as a
    // change, while setting the same int again does not cause a write.
    if (it != store.values.end() && it->second == value) return;
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.dirty = true;
}

} // namespace

int PreferenceStore::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    if (const float* value = Find<float>(key)) return *value;
    // Tried after the float lookup fails: a stored int 3 is returned as 3.0f. GetInt has no
    // matching step, so a stored 2.5 gives its default.
    if (const int* value = Find<int>(key)) return static_cast<float>(*value);
    return defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) {
    // JSON has no infinity or NaN; storing one would make the file unreadable.
    if (!std::isfinite(value)) {
        Log::Warning(Format("Preference {0} was not set: {1} is not a finite number", key, value));
        return;
    }
    Set(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PreferenceStore::HasKey(std::string_view key) {
    Store& store = Current();
    return store.values.find(key) != store.values.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    Store& store = Current();
    auto it = store.values.find(key);
    // Deleting a missing key leaves the store as it was and causes no write.
    if (it == store.values.end()) return;
    store.values.erase(it);
    store.dirty = true;
}

void PreferenceStore::DeleteAll() {
    Store& store = Current();
    if (store.values.empty()) return;
    store.values.clear();
    store.dirty = true;
}

// Writes even when nothing changed, unlike Flush().
bool PreferenceStore::Save() { return Write(Current()); }

void PreferenceStore::Flush() {
    Store& store = TheStore();
    // Nothing was read or changed: no need to touch the disk.
    if (!store.loaded) return;
    // If the data folder moved, the first Current() has already written the pending changes to the
    // old file and loaded the new one, which is not dirty, so the second write is skipped.
    if (Current().dirty) Write(Current());
}

bool PreferenceStore::HasUnsavedChanges() { return TheStore().loaded && TheStore().dirty; }

void PreferenceStore::Reload() { TheStore() = Store {}; }

} // namespace engine
