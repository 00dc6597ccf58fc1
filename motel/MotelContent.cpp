/*
 * Loads the motel's two kinds of model and holds shared ownership of them. Load fetches both
 * labels and passes them to Use, which stores them, resolves the pools and checks the levels;
 * tests can enter at Use directly. The getters hand out plain pointers in loading order.
 */
#include "motel/MotelContent.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonAssetLoader.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "motel/BreedingOperationModel.h"
#include "records/GiftingItemModel.h"

namespace {

// Lists the label's addresses, then loads them one by one. An address that yields no model is
// skipped, so the result holds no nulls and may be shorter than the label's list.
template <class T>
std::vector<std::shared_ptr<T>> LoadLabel(const char* label) {
    std::vector<std::shared_ptr<T>> loaded;
    engine::AssetListHandle<T> list = engine::Assets::LoadLabelNow<T>(label);
    for (const std::string& address : list.Addresses()) {
        if (auto model = engine::Assets::LoadNow<T>(address).Shared()) loaded.push_back(std::move(model));
    }
    return loaded;
}

} // namespace

void MotelContent::RegisterTypes() {
    engine::AssetSystem& assets = engine::Assets::System();
    // The check makes repeated calls harmless, for example when the scene is built again.
    if (!assets.HasLoader(BreedingOperationModel::TYPE_NAME)) {
        engine::JsonAssetLoader::Register<BreedingOperationModel>(assets, BreedingOperationModel::TYPE_NAME);
    }
}

void MotelContent::Load() {
    // The loader must be known before the operation label is loaded below.
    RegisterTypes();
    std::vector<std::shared_ptr<GiftingItemModel>> items = LoadLabel<GiftingItemModel>(GIFTING_ITEM_LABEL);
    if (items.empty()) {
        engine::Log::Warning("The motel found no gift item catalogue (label GiftingItemModel); operations draw no items.");
    }
    Use(std::move(items), LoadLabel<BreedingOperationModel>(BreedingOperationModel::LABEL));
}

void MotelContent::Use(std::vector<std::shared_ptr<GiftingItemModel>> items,
                       std::vector<std::shared_ptr<BreedingOperationModel>> operations) {
    // Stored before the catalogue is built, because GiftingItems() reads items_.
    items_ = std::move(items);
    operations_ = std::move(operations);
    const std::vector<const GiftingItemModel*> catalogue = GiftingItems();
    // Without a catalogue every pool would be named in a warning; the one above says it all.
    if (!catalogue.empty()) {
        for (const auto& operation : operations_) operation->ResolveItems(catalogue);
    }
    Validate();
}

// Only warns and changes nothing; an operation with an id outside 1 to MOTEL_LEVELS is kept
// without a message.
void MotelContent::Validate() {
    for (int level = 1; level <= MOTEL_LEVELS; ++level) {
        const bool found = std::any_of(operations_.begin(), operations_.end(),
                                       [level](const auto& operation) { return operation->Id() == level; });
        if (!found) {
            engine::Log::Warning(engine::Format("No operation model with id[{0}]: motel level {0} has no operation.", level));
        }
    }
}

std::vector<const GiftingItemModel*> MotelContent::GiftingItems() const {
    std::vector<const GiftingItemModel*> items;
    for (const auto& item : items_) items.push_back(item.get());
    return items;
}

// The pointers are borrowed from operations_, so take a new list after another Load or Use.
std::vector<const BreedingOperationModel*> MotelContent::Operations() const {
    std::vector<const BreedingOperationModel*> operations;
    for (const auto& operation : operations_) operations.push_back(operation.get());
    return operations;
}
