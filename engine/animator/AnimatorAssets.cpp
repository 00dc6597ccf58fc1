/*
 * Hooks the AnimatorJson readers into the asset system: each of the three loaders turns a file's
 * text into a shared object, or returns null with the catalog entry's path put before the reader's
 * message.
 */
#include "engine/animator/AnimatorAssets.h"

#include "engine/animator/AnimatorJson.h"
#include "engine/assets/AssetSystem.h"

namespace engine {

void AnimatorAssets::Register(AssetSystem& assets) {
    assets.RegisterTextLoader<AnimatorController>(
        "AnimatorController",
        [](const std::string& bytes, const AssetCatalog::Entry& entry, std::string& problem) -> std::shared_ptr<AnimatorController> {
            auto controller = AnimatorJson::ReadController(bytes, problem);
            // The reader has already put the place inside the JSON into `problem`, so the full
            // message reads like "path: states[0].name: must not be empty".
            if (!controller) problem = entry.path.string() + ": " + problem;
            return controller;
        });
    assets.RegisterTextLoader<AnimatorOverrideController>(
        "AnimatorOverrideController",
        [](const std::string& bytes, const AssetCatalog::Entry& entry,
           std::string& problem) -> std::shared_ptr<AnimatorOverrideController> {
            auto overrides = AnimatorJson::ReadOverride(bytes, problem);
            if (!overrides) problem = entry.path.string() + ": " + problem;
            return overrides;
        });
    assets.RegisterTextLoader<AnimationClip>(
        "AnimationClip",
        [](const std::string& bytes, const AssetCatalog::Entry& entry, std::string& problem) -> std::shared_ptr<AnimationClip> {
            // The address is only the fallback name; a "name" in the JSON wins.
            auto clip = AnimatorJson::ReadClip(bytes, entry.address, problem);
            if (!clip) problem = entry.path.string() + ": " + problem;
            return clip;
        });
}

} // namespace engine
