#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "records/CharacterGiftingRecordModel.h"
#include "records/GiftingItemRecordModel.h"
#include "records/IPersistentData.h"

// The gifting state: one entry per character that takes part in gifting (in the order
// added) and the shared gift inventory (one entry per item kind held, in the order
// first added). Entries are owned by the lists; the indexes point at them. Owned by
// CharacterGiftingRecordAsset for the whole run.
class CharacterGiftingRecord : public IPersistentData<CharacterGiftingRecord> {
public:
    static constexpr const char* TYPE_NAME = "CharacterGiftingRecord";
    using CharacterList = std::vector<std::unique_ptr<CharacterGiftingRecordModel>>;
    using ItemList = std::vector<std::unique_ptr<GiftingItemRecordModel>>;

    CharacterGiftingRecordModel* GetCharacterGiftingRecord(int characterID) const;
    bool HasRecord(int characterID) const { return characterIndex_.contains(characterID); }
    // Appends the model when its character has no entry; otherwise the existing entry
    // stays as it is and the model is dropped.
    void AddRecord(const CharacterGiftingRecordModel& model);
    const CharacterList& GetAllRecord() const { return characterGiftingRecordModels; }
    const ItemList& GetAllItem() const { return giftingItemRecordModels; }

    // True when the item is held with a quantity above 0.
    bool HasItem(int itemID) const;
    GiftingItemRecordModel* GetItemRecord(int itemID) const;
    // Adds to the item's entry, or appends one with that quantity.
    void AddItem(int itemID, int quantity);
    // One item fewer; the entry goes when none is left. Nothing for an item not held.
    void UseItem(int itemID);

    // Indexes the lists as they stand, then takes a saved record: characters through
    // AddRecord, inventory entries copied over held ones or added.
    void Load(const CharacterGiftingRecord* savedData) override;
    void Reset() override;

    template <class V>
    void VisitFields(V& v) {
        v("characterGiftingRecordModels", characterGiftingRecordModels);
        v("giftingItemRecordModels", giftingItemRecordModels);
    }

private:
    void BuildIndexes();

    CharacterList characterGiftingRecordModels;
    ItemList giftingItemRecordModels;
    std::unordered_map<int, CharacterGiftingRecordModel*> characterIndex_;
    std::unordered_map<int, GiftingItemRecordModel*> itemIndex_;
};
