#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The application's persistent data folder: where the save files and the preference
// file live. It defaults to the user's data folder ($XDG_DATA_HOME/heartline, else
// ~/.local/share/heartline); the frame loop overrides it with `--data-dir DIR` before
// anything reads or writes there. The folder is created on demand, by the first write
// (Files::WriteText creates missing folders) or by Ensure().
class DataFolder {
public:
    // The folder in use: the override when one is set, else the default.
    static const std::filesystem::path& Path();
    // Overrides the folder (made absolute now, so a later change of the working
    // directory does not move it). An empty path returns to the default.
    static void SetPath(const std::filesystem::path& folder);
    // The user's default data folder, read from the environment.
    static std::filesystem::path DefaultPath();
    // The path of a file directly inside the folder.
    static std::filesystem::path FilePath(std::string_view fileName);
    // Creates the folder if it is missing; false (with an error in the log) when it cannot.
    static bool Ensure();
};

} // namespace engine
