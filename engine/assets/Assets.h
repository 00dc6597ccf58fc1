#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/assets/AssetSystem.h"

namespace engine {

// The process's one asset system, reached from anywhere. It is made on first use with
// the content folder named by the environment variable GAME_CONTENT_DIR (the game's main
// sets it; tests get it from CTest), so the game's code registers its loaders and loads
// without passing the system around:
//
//     JsonAssetLoader::Register<StorySceneModel>(Assets::System(), "StorySceneModel");
//     handle_ = Assets::LoadAsync<StorySceneModel>(address, [this](StorySceneModel* model) { ... });
//
// The frame loop calls Update() once per frame. Reset() (tests, shutdown) destroys the
// system: handles still held stay safe to read and release, but loads not yet completed
// never complete, and the next use makes a new system from the environment.
class Assets {
public:
    static constexpr const char* CONTENT_DIR_VARIABLE = "GAME_CONTENT_DIR";

    static AssetSystem& System();
    // True when the system exists (Update does not make one).
    static bool Exists();
    // Completes the loads of earlier frames and runs their callbacks.
    static void Update();
    static void Reset();

    // The content folder named by GAME_CONTENT_DIR, or empty when it is not set.
    static std::filesystem::path ContentDirFromEnvironment();

    template <class T>
    [[nodiscard]] static AssetHandle<T> LoadAsync(std::string_view address, std::function<void(T*)> onCompleted = {}) {
        return System().LoadAsync<T>(address, std::move(onCompleted));
    }
    template <class T>
    [[nodiscard]] static AssetListHandle<T> LoadLabelAsync(std::string_view label, std::function<void(T*)> onEach,
                                                           std::function<void(const std::vector<T*>&)> onCompleted) {
        return System().LoadLabelAsync<T>(label, std::move(onEach), std::move(onCompleted));
    }
    template <class T>
    [[nodiscard]] static AssetListHandle<T> LoadLabelAsync(
        std::string_view label, std::function<void(const std::vector<T*>&)> onCompleted = {}) {
        return System().LoadLabelAsync<T>(label, std::move(onCompleted));
    }
    template <class T>
    static AssetHandle<T> LoadNow(std::string_view address) {
        return System().LoadNow<T>(address);
    }
    template <class T>
    static AssetListHandle<T> LoadLabelNow(std::string_view label) {
        return System().LoadLabelNow<T>(label);
    }
};

} // namespace engine
