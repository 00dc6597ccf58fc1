#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

class BreedingOperationModel;
class GiftingItemModel;

// The motel scene's data for as long as the scene lives: the gift item catalogue (label
// "GiftingItemModel") and the operation models (label "BreedingOperationModel"), loaded
// at once when the scene is built, the models' pools resolved against the catalogue.
//
// Bad content never stops the motel: a missing catalogue is logged once (the operations
// then draw no items but still pay coins and experience), a pool that cannot be drawn is
// left out (BreedingOperationModel::ResolveItems), and a motel level 1 to 7 without its
// operation is named in a warning.
class MotelContent : public engine::Component {
public:
    static constexpr const char* GIFTING_ITEM_LABEL = "GiftingItemModel";
    static constexpr int MOTEL_LEVELS = 7;

    // Registers the operation model's loader (once) for the content catalogs.
    static void RegisterTypes();
    // Loads both labels into the component.
    void Load();
    // Takes models built elsewhere (tests); the pools are resolved against `items`.
    void Use(std::vector<std::shared_ptr<GiftingItemModel>> items,
             std::vector<std::shared_ptr<BreedingOperationModel>> operations);

    std::vector<const GiftingItemModel*> GiftingItems() const;
    std::vector<const BreedingOperationModel*> Operations() const;

private:
    void Validate();

    std::vector<std::shared_ptr<GiftingItemModel>> items_;
    std::vector<std::shared_ptr<BreedingOperationModel>> operations_;
};
