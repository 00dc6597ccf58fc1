#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetSystem.h"
#include "engine/storage/Json.h"

namespace engine {

// Registers a type whose content file is the JSON of its fields (see Json): unknown keys
// are ignored, missing keys keep the value of a new T, a value of the wrong kind fails.
// Kept apart from AssetSystem so that code which only loads assets does not compile the
// JSON library:
//     JsonAssetLoader::Register<SceneModel>(Assets::System(), "SceneModel");
class JsonAssetLoader {
public:
    template <JsonFields T>
    static void Register(AssetSystem& system, const std::string& typeName) {
        system.RegisterTextLoader<T>(typeName, [](const std::string& bytes, const AssetCatalog::Entry& entry,
                                                  std::string& problem) -> std::shared_ptr<T> {
            auto object = std::make_shared<T>();
            if (JsonResult read = Json::Read(bytes, *object); !read) {
                problem = entry.path.string() + ": " + read.error;
                return nullptr;
            }
            return object;
        });
    }
};

} // namespace engine
