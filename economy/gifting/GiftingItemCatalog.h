#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetListHandle.h"
#include "engine/core/Component.h"
#include "records/GiftingItemModel.h"

namespace engine {
class AssetSystem;
}

// The gift item catalogue of a scene: every GiftingItemModel of the content (the assets
// labelled "GiftingItemModel"), checked as it is read. The loader refuses an item whose
// experience is negative (its load fails with the file named); of several items with one
// id the first in catalogue order is kept and every later one is logged with its file
// and left out. The catalogue holds the loaded models for as long as it lives, so a
// CharacterGiftingController given Models() must not outlive it.
class GiftingItemCatalog : public engine::Component {
public:
    static constexpr const char* TYPE = "GiftingItemModel";
    static constexpr const char* LABEL = "GiftingItemModel";

    // One loaded item and the content file it came from (how problems name it).
    struct Source {
        const GiftingItemModel* model = nullptr;
        std::string file;
    };

    // Registers the loader of the type (once; a second call does nothing).
    static void RegisterLoader(engine::AssetSystem& assets);
    // The items to use, in order: nulls dropped, a repeated id logged with its file and
    // left out (the first one stays).
    static std::vector<const GiftingItemModel*> Validate(const std::vector<Source>& sources);
    // The icon's picture file as the content build makes it (an SVG is rasterised to PNG).
    static std::string PicturePath(const GiftingItemModel& model);

    // Loads every labelled item now (the loader is registered first when missing). A
    // content without the label gives an empty catalogue and one warning.
    void Load();
    const std::vector<const GiftingItemModel*>& Models() const { return models_; }

private:
    engine::AssetListHandle<GiftingItemModel> handle_;
    std::vector<const GiftingItemModel*> models_;
};
