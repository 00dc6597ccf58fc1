#pragma once

#include <string>
#include <string_view>

namespace engine {

// The key-value preference store: player settings and one-off flags (integers, floats
// and texts) that survive restarts, kept in "preferences.json" in the data folder.
//
// The file is read on first use (and again when the data folder changes). Changes stay
// in memory until the frame loop calls Flush() at the end of a frame or at quit, or
// until Save() is called; both write the file atomically. A file that cannot be read
// as preferences is moved aside with an error in the log, and the store starts empty.
// Main thread only.
class PreferenceStore {
public:
    static constexpr const char* FILE_NAME = "preferences.json";

    // The stored value, or `defaultValue` when the key is missing or holds another kind.
    // An integer reads as a float too.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    // Stores a value under a key, replacing any value of any kind (a float must be finite).
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file now; false when the write failed (logged, the old file kept).
    static bool Save();
    // Writes the file when something changed since the last write attempt; the frame
    // loop calls it at the end of every frame and at quit.
    static void Flush();
    static bool HasUnsavedChanges();

    // Forgets the in-memory state without saving; the next use reads the file again.
    static void Reload();
};

} // namespace engine
