/*
 * Settles which folder holds the application's data and builds paths inside it. FilePath and
 * Ensure go through Path, which returns the folder given to SetPath or else the default. Both live
 * in function statics without a lock, and Path hands out references to them, so set the folder
 * before other threads start using it.
 */
#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kFolderName = "heartline";

std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::filesystem::path HomeFolder() {
    // A HOME that is set but empty counts as missing, so the user database is asked next.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
    return std::filesystem::current_path();
}

} // namespace

std::filesystem::path DataFolder::DefaultPath() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / kFolderName;
    }
    return HomeFolder() / ".local" / "share" / kFolderName;
}

const std::filesystem::path& DataFolder::Path() {
    static std::filesystem::path defaultFolder;
    if (Override()) return *Override();
    // Worked out once; later changes to the environment have no effect.
    if (defaultFolder.empty()) defaultFolder = DefaultPath();
    return defaultFolder;
}

void DataFolder::SetPath(const std::filesystem::path& folder) {
    if (folder.empty()) {
        Override().reset();
        return;
    }
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    // Normalising is purely textual: "/x/a/../b" becomes "/x/b" without a look at the disk.
    Override() = (error ? folder : absolute).lexically_normal();
}

std::filesystem::path DataFolder::FilePath(std::string_view fileName) {
    return Path() / std::filesystem::path(fileName);
}

bool DataFolder::Ensure() {
    std::error_code error;
    std::filesystem::create_directories(Path(), error);
    if (error) {
        Log::Error(Format("Cannot create the data folder {0}: {1}", Path().string(), error.message()));
        return false;
    }
    return true;
}

} // namespace engine
