#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file helpers for the data folder and the content folders. None of them throws:
// expected failures come back as values, and every failure is logged with the path
// and the system's reason.
class Files {
public:
    // The whole file as text; nothing when it is missing or unreadable (a missing
    // file is not logged: it is the normal state of a new game).
    static std::optional<std::string> ReadText(const std::filesystem::path& file);

    // Replaces the file with `text` atomically: the text goes to a temporary file in
    // the same folder, is flushed to the disk, and is renamed over the old file, so a
    // crash or a full disk never leaves a half-written file. On failure the error is
    // logged, the old file is kept as it was, the temporary file is removed and the
    // result is false. Missing folders are created first.
    static bool WriteText(const std::filesystem::path& file, std::string_view text);
    // The same write without logging (safe off the main thread): nothing on success, else
    // the sentence WriteText would log.
    static std::optional<std::string> TryWriteText(const std::filesystem::path& file, std::string_view text);

    // Deletes a file; true when a file was deleted, false when there was none (or it
    // could not be deleted, which is logged).
    static bool Delete(const std::filesystem::path& file);

    static bool Exists(const std::filesystem::path& path);

    // Creates a folder and its missing parents; true when it exists afterwards.
    static bool CreateFolders(const std::filesystem::path& folder);

    // Names of the entries (files and folders) directly inside a folder, sorted;
    // empty when the folder is missing.
    static std::vector<std::string> List(const std::filesystem::path& folder);

    // Renames a file that cannot be used (a save that does not parse) out of the way,
    // to its name + ".corrupt-YYYYMMDD-HHMMSS" (universal time of `now`); when that
    // name is taken, "-2", "-3", ... is appended, so an earlier copy is never
    // overwritten. Returns the new path, or nothing (logged) when the rename failed.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                          std::chrono::system_clock::time_point now);

    // Writes `text` (what was read from the file) beside it, under the name MoveAside
    // would give; the file itself stays. The copy's path, or nothing (logged).
    static std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file, std::string_view text);

    // The suffix MoveAside appends for `now`: ".corrupt-YYYYMMDD-HHMMSS".
    static std::string CorruptSuffix(std::chrono::system_clock::time_point now);
};

} // namespace engine
