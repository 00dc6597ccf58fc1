#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "records/CharacterGiftingRecordReadyEventArgs.h"
#include "records/CharacterGiftingRecordUpdateEventArgs.h"
#include "records/GiftingItemModel.h"
#include "records/ItemAddedEventArgs.h"

class CharacterGiftingRecordAsset;

// The scene component through which the motel adds gift items and the gifting panels
// give them to characters. Every scene that needs gifting has its own controller on the
// same record asset. The asset and the catalogue's item models are not owned and must
// outlive the controller (they live for the whole run). Events pass the controller.
class CharacterGiftingController : public engine::Component {
public:
    // The inventory limit that the motel enforces before starting an operation.
    static constexpr int ITEM_MAX_LIMIT = 99;

    CharacterGiftingController(CharacterGiftingRecordAsset* characterGiftingRecordAsset,
                               std::vector<const GiftingItemModel*> giftingItemModels);

    engine::Event<CharacterGiftingController&, const CharacterGiftingRecordReadyEventArgs&> OnRecordReady;
    engine::Event<CharacterGiftingController&, const CharacterGiftingRecordUpdateEventArgs&> OnCharacterRecordUpdate;
    engine::Event<CharacterGiftingController&, const ItemAddedEventArgs&> OnItemAdded;

    // Indexes the catalogue.
    void Awake() override;
    // Raises OnRecordReady with the character list and the flattened inventory.
    void Start() override;

    CharacterGiftingRecordModel* GetRecordByID(int characterID) const;
    // The catalogue entry; null, with the warning "Cannot find item with id: " + id, when unknown.
    const GiftingItemModel* GetGiftingItem(int itemID) const;
    // The experience of every given item (each occurrence counts; unknown ids add nothing).
    int GetItemsTotalExp(const std::vector<int>& itemIDs) const;
    int GetTotalItemQuantity() const;
    // The inventory as item ids, each repeated `quantity` times.
    std::vector<int> GetFlattenedItemIDs() const;
    // One item per id into the inventory (no limit), then OnItemAdded with the same list.
    void AddItem(const std::vector<int>& itemIDs);
    // Spends one item per known id, gives their experience to the character and raises
    // OnCharacterRecordUpdate; unknown ids cost nothing. The character must have an entry.
    void GiftItemToCharacter(int characterID, const std::vector<int>& itemIDs);

private:
    CharacterGiftingRecord* Record() const;
    const GiftingItemModel* FindItem(int itemID) const;

    CharacterGiftingRecordAsset* characterGiftingRecordAsset;
    std::vector<const GiftingItemModel*> giftingItemModels;
    std::unordered_map<int, const GiftingItemModel*> itemIndex_;
};
