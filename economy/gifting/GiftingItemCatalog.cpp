/*
 * Reads the gift items of the content and keeps the usable ones as a list of plain pointers. Load
 * makes sure a loader exists, loads the labelled assets, pairs each model with a file name for
 * messages, and passes the pairs through Validate. Bad items are stopped at two points: the loader
 * rejects a single faulty item, while Validate catches ids that clash between items. The pointers
 * in the list stay usable because the asset handle is held beside them.
 */
#include "economy/gifting/GiftingItemCatalog.h"

#include <filesystem>
#include <unordered_set>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Json.h"

namespace {

// The file as messages name it: relative to the content folder when it lies inside.
std::string ContentFileName(const std::filesystem::path& file, const std::filesystem::path& root) {
    // With root "/game/content", the file "/game/content/gifts/rose.json" becomes
    // "gifts/rose.json". The comparison is purely textual; an empty result or a leading ".." means
    // the file lies elsewhere, and the full path is used.
    if (!root.empty()) {
        std::filesystem::path relative = file.lexically_relative(root);
        if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
    }
    return file.generic_string();
}

std::filesystem::path ContentRoot(const engine::AssetSystem& assets) {
    return assets.ContentRoot().empty() ? engine::Assets::ContentDirFromEnvironment() : assets.ContentRoot();
}

} // namespace

void GiftingItemCatalog::RegisterLoader(engine::AssetSystem& assets) {
    if (assets.HasLoader(TYPE)) return;
    // The loader keeps a reference to `assets` and asks for the content root at each load, so a
    // root set after registration still counts.
    assets.RegisterTextLoader<GiftingItemModel>(
        TYPE, [&assets](const std::string& bytes, const engine::AssetCatalog::Entry& entry,
                        std::string& problem) -> std::shared_ptr<GiftingItemModel> {
            const std::string file = ContentFileName(entry.path, ContentRoot(assets));
            auto model = std::make_shared<GiftingItemModel>();
            if (engine::JsonResult read = engine::Json::Read(bytes, *model); !read) {
                problem = file + ": " + read.error;
                return nullptr;
            }
            // Zero experience is accepted; only negative values are refused.
            if (model->GiftingExp() < 0) {
                problem = engine::Format("{0}: gift item {1} has a negative gifting experience ({2}); it is left out.", file,
                                         model->ItemID(), model->GiftingExp());
                return nullptr;
            }
            return model;
        });
}

std::vector<const GiftingItemModel*> GiftingItemCatalog::Validate(const std::vector<Source>& sources) {
    std::vector<const GiftingItemModel*> kept;
    std::unordered_set<int> seen;
    for (const Source& source : sources) {
        if (source.model == nullptr) continue;
        // insert reports false in `second` when the id is already present, so one call both tests
        // and records it.
        if (!seen.insert(source.model->ItemID()).second) {
            engine::Log::Warning(engine::Format("{0}: gift item id {1} is already in the catalogue; this one is left out.",
                                                source.file, source.model->ItemID()));
            continue;
        }
        kept.push_back(source.model);
    }
    return kept;
}

std::string GiftingItemCatalog::PicturePath(const GiftingItemModel& model) {
    std::string path = model.ItemSprite();
    // The test is case-sensitive and needs something before the extension: "rose.svg" becomes
    // "rose.png", while "rose.SVG" and a bare ".svg" stay as they are.
    if (path.size() > 4 && path.ends_with(".svg")) path.replace(path.size() - 4, 4, ".png");
    return path;
}

void GiftingItemCatalog::Load() {
    engine::AssetSystem& assets = engine::Assets::System();
    RegisterLoader(assets);
    // Kept in the member because models_ stores raw pointers to what this handle holds.
    handle_ = engine::Assets::LoadLabelNow<GiftingItemModel>(LABEL);
    const std::vector<GiftingItemModel*> loaded = handle_.Assets();
    const std::vector<std::string>& addresses = handle_.Addresses();
    std::vector<Source> sources;
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        // Models and addresses are matched by index. The address stands in as the file name until
        // the catalogue lookup below finds the real path; a model without an address gets an empty
        // name.
        Source source {loaded[i], i < addresses.size() ? addresses[i] : std::string()};
        if (const engine::AssetCatalog::Entry* entry = assets.Catalog().Find(source.file)) {
            source.file = ContentFileName(entry->path, ContentRoot(assets));
        }
        sources.push_back(std::move(source));
    }
    models_ = Validate(sources);
    if (models_.empty()) {
        engine::Log::Warning("The content has no gift items (label \"GiftingItemModel\"); the gifting screens show none.");
    }
}
