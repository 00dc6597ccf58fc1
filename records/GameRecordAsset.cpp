/*
 * Works out where authored content lies and guards an unreadable save file against being
 * overwritten.
 */
#include "records/GameRecordAsset.h"

#include <cstdlib>

#include "engine/core/Log.h"

std::filesystem::path GameRecordAsset::AuthoredContentPath(const std::filesystem::path& contentFolder,
                                                           std::string_view savedFileName) {
    std::filesystem::path name(savedFileName);
    return contentFolder / "records" / name.replace_extension(".json");
}

std::filesystem::path GameRecordAsset::ContentFolder() {
    const char* folder = std::getenv("GAME_CONTENT_DIR");
    // An empty variable counts as unset. The fallback is a relative path, so it depends on the
    // working folder.
    return folder != nullptr && *folder != '\0' ? std::filesystem::path(folder) : std::filesystem::path("content");
}

bool GameRecordAsset::SaveAllowed() const {
    // The flag is only read here, so each refused save logs the error again.
    if (!keepBadFile_) return true;
    engine::Log::Error("Not saving " + savedFileName_ +
                       ": the unreadable save file could not be moved aside and is kept as it is.");
    return false;
}
