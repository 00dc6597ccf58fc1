/*
 * Turns the JSON text of a route asset into a shared CharacterRouteSelectModel. The registered
 * callback parses the bytes, insists on an object at the top and lets StoryContentReader fill the
 * model's fields. A failed load returns null and leaves its reason in the problem text, with the
 * file named by its short path.
 */
#include "chapters/routes/CharacterRouteSelectModel.h"

#include <memory>

#include "content/story/StoryContentReader.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/storage/Json.h"

namespace {

// The file as messages name it: relative to the content folder when it lies inside.
std::string RouteModelSourceName(const std::filesystem::path& file, const std::filesystem::path& root) {
    // The comparison is on path text alone: content/routes/a.json under root content becomes
    // routes/a.json. An empty result or one starting with ".." lies outside the root and keeps its
    // full path.
    if (!root.empty()) {
        std::filesystem::path relative = file.lexically_relative(root);
        if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
    }
    return file.generic_string();
}

} // namespace

void CharacterRouteSelectModel::RegisterLoader(engine::AssetSystem& assets) {
    if (assets.HasLoader(TYPE_NAME)) return;
    assets.RegisterTextLoader<CharacterRouteSelectModel>(
        TYPE_NAME, [&assets](const std::string& bytes, const engine::AssetCatalog::Entry& entry,
                             std::string& problem) -> std::shared_ptr<CharacterRouteSelectModel> {
            // Looked up at each load, so a root set after registration still counts.
            const std::filesystem::path root =
                assets.ContentRoot().empty() ? engine::Assets::ContentDirFromEnvironment() : assets.ContentRoot();
            const std::string source = RouteModelSourceName(entry.path, root);
            engine::JsonValue json;
            if (engine::JsonResult parsed = engine::Json::Parse(bytes, json); !parsed) {
                problem = engine::Format("{0} is not valid JSON: {1}", source, parsed.error);
                return nullptr;
            }
            if (!json.is_object()) {
                problem = engine::Format("{0} should hold one JSON object, not {1}", source, engine::JsonReader::Describe(json));
                return nullptr;
            }
            // From here the load succeeds whatever the reader finds in single fields.
            auto model = std::make_shared<CharacterRouteSelectModel>();
            StoryContentReader reader(source, root, &assets);
            reader.ReadObject(json, *model);
            return model;
        });
}
