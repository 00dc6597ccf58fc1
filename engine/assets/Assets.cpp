/*
 * Keeps the process's asset system in one pointer that System() fills on first use; Update() and
 * Exists() look at it without filling it, and Reset() empties it.
 */
#include "engine/assets/Assets.h"

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::unique_ptr<AssetSystem>& TheSystem() {
    static std::unique_ptr<AssetSystem> system;
    return system;
}

} // namespace

std::filesystem::path Assets::ContentDirFromEnvironment() {
    const char* folder = std::getenv(CONTENT_DIR_VARIABLE);
    return folder != nullptr ? std::filesystem::path(folder) : std::filesystem::path();
}

AssetSystem& Assets::System() {
    std::unique_ptr<AssetSystem>& system = TheSystem();
    if (!system) {
        system = std::make_unique<AssetSystem>();
        std::filesystem::path root = ContentDirFromEnvironment();
        // A variable that is set but empty ends here too, as an empty path.
        if (root.empty()) {
            Log::Warning("GAME_CONTENT_DIR is not set; the asset catalog is empty");
        } else {
            // The result is dropped: after a failure the system stays, and later calls do not try
            // the folder again until Reset().
            system->SetContentRoot(root);
        }
    }
    return *system;
}

bool Assets::Exists() { return TheSystem() != nullptr; }

void Assets::Update() {
    if (Exists()) TheSystem()->Update();
}

void Assets::Reset() { TheSystem().reset(); }

} // namespace engine
