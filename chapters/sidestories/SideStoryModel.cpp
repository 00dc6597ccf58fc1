/*
 * Registers the text loader that turns a JSON file into a SideStoryModel. Each load shortens the
 * file's path for messages, parses the text, then lets StoryContentReader fill the fields; a
 * failure in either step sets the problem text and returns null.
 */
#include "chapters/sidestories/SideStoryModel.h"

#include <filesystem>
#include <memory>

#include "content/story/StoryContentReader.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Format.h"
#include "engine/storage/Json.h"

void SideStoryModel::RegisterLoader(engine::AssetSystem& assets) {
    if (assets.HasLoader(TYPE)) return;
    assets.RegisterTextLoader<SideStoryModel>(
        TYPE, [&assets](const std::string& bytes, const engine::AssetCatalog::Entry& entry,
                        std::string& problem) -> std::shared_ptr<SideStoryModel> {
            const std::filesystem::path& root = assets.ContentRoot();
            std::filesystem::path relative = root.empty() ? entry.path : entry.path.lexically_relative(root);
            // A file outside the root gives an empty path or one starting with "..", so its full
            // path is used instead. With the root "content", "content/a/b.json" becomes
            // "a/b.json".
            if (relative.empty() || *relative.begin() == "..") relative = entry.path;
            const std::string source = relative.generic_string();
            engine::JsonValue json;
            if (engine::JsonResult parsed = engine::Json::Parse(bytes, json); !parsed) {
                problem = engine::Format("{0} is not valid JSON: {1}", source, parsed.error);
                return nullptr;
            }
            auto model = std::make_shared<SideStoryModel>();
            StoryContentReader reader(source, root);
            if (!reader.ReadObject(json, *model)) {
                problem = source + " should hold one JSON object";
                return nullptr;
            }
            return model;
        });
}
