/*
 * Turns prize files from the content into checked models and gathers them into the table the draw
 * uses. LoadTable makes sure a loader is registered; that loader passes a file's text to Read,
 * which parses it and asks Problem whether the values are usable. A rejected file yields null and
 * a reason, and stays out of the table. Pictures are loaded later, when a model is first asked for
 * one, and are then kept in the model.
 */
#include "economy/luckydraw/LuckyDrawItemModel.h"

#include <filesystem>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Json.h"

namespace {

// The asset system's own folder comes first; the environment's folder serves when no system exists
// yet or its root is empty.
std::filesystem::path PictureRoot() {
    if (engine::Assets::Exists() && !engine::Assets::System().ContentRoot().empty()) {
        return engine::Assets::System().ContentRoot();
    }
    return engine::Assets::ContentDirFromEnvironment();
}

std::shared_ptr<engine::Sprite> LoadOnce(const std::string& path, std::shared_ptr<engine::Sprite>& sprite, bool& loaded) {
    if (!loaded) {
        // Marked before loading, so an empty path or a failed load is not tried again on later
        // calls.
        loaded = true;
        if (!path.empty()) sprite = engine::Sprite::Load((PictureRoot() / path).string());
    }
    return sprite;
}

// The file as messages name it: relative to the content folder when it lies inside.
std::string SourceName(const std::filesystem::path& file) {
    // The paths are compared as text, without touching the disk. With the root /content,
    // /content/draw/a.json gives draw/a.json, while /other/a.json gives ../other/a.json and is
    // therefore named in full.
    std::filesystem::path relative = file.lexically_relative(PictureRoot());
    if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
    return file.generic_string();
}

} // namespace

std::shared_ptr<engine::Sprite> LuckyDrawItemModel::Icon() const { return LoadOnce(icon, iconSprite_, iconLoaded_); }

std::shared_ptr<engine::Sprite> LuckyDrawItemModel::BallSprite() const {
    return LoadOnce(ballSprite, ballSprite_, ballLoaded_);
}

const char* LuckyDrawItemModel::TypeName(Type type) {
    switch (type) {
    case Type::DIAMOND:
        return "DIAMOND";
    }
    return "UNKNOWN";
}

// The first failing check supplies the text. A weight of 0 passes, while a quantity of 0 does not.
std::string LuckyDrawItemModel::Problem() const {
    if (itemType != Type::DIAMOND) {
        return engine::Format("itemType {0} is no prize kind (0 = DIAMOND)", static_cast<int>(itemType));
    }
    if (probability < 0) return engine::Format("probability {0} is below 0", probability);
    if (quantity < 1) return engine::Format("quantity {0} is below 1", quantity);
    return {};
}

std::shared_ptr<LuckyDrawItemModel> LuckyDrawItemModel::Read(std::string_view text, const std::string& source,
                                                             std::string& problem) {
    auto model = std::make_shared<LuckyDrawItemModel>();
    std::vector<std::string> skipped;
    if (engine::JsonResult read = engine::Json::Read(text, *model, skipped); !read) {
        problem = engine::Format("{0}: {1}; the prize is left out of the lucky draw", source, read.error);
        return nullptr;
    }
    // Skipped fields only cause warnings and the load goes on; a quantity left at its default of 0
    // is then rejected by Problem.
    for (const std::string& field : skipped) engine::Log::Warning(engine::Format("{0}: {1}", source, field));
    if (std::string why = model->Problem(); !why.empty()) {
        problem = engine::Format("{0}: {1}; the prize is left out of the lucky draw", source, why);
        return nullptr;
    }
    return model;
}

void LuckyDrawItemModel::Register(engine::AssetSystem& assets) {
    assets.RegisterTextLoader<LuckyDrawItemModel>(
        TYPE_NAME, [](const std::string& bytes, const engine::AssetCatalog::Entry& entry, std::string& problem) {
            return Read(bytes, SourceName(entry.path), problem);
        });
}

std::vector<std::shared_ptr<const LuckyDrawItemModel>> LuckyDrawItemModel::LoadTable() {
    return LoadTable(engine::Assets::System());
}

std::vector<std::shared_ptr<const LuckyDrawItemModel>> LuckyDrawItemModel::LoadTable(engine::AssetSystem& assets) {
    if (!assets.HasLoader(TYPE_NAME)) Register(assets);
    std::vector<std::shared_ptr<const LuckyDrawItemModel>> table;
    const std::vector<const engine::AssetCatalog::Entry*> entries = assets.Catalog().WithLabel(LABEL);
    if (entries.empty()) {
        engine::Log::Warning(engine::Format("The content has no {0} assets; the lucky draw has no prizes.", LABEL));
    }
    // One load per entry, so a bad file is logged once (by the asset system, with its reason).
    for (const engine::AssetCatalog::Entry* entry : entries) {
        // A model that failed to load is not added, so the table holds no nulls and its places
        // count only the good ones.
        if (auto model = assets.LoadNow<LuckyDrawItemModel>(entry->address).Shared()) table.push_back(std::move(model));
    }
    return table;
}
