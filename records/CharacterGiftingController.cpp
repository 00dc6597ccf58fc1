/*
 * Joins the catalogue of gift items with the saved inventory and character levels, and announces
 * changes through events. Awake builds the id index that item lookups and experience sums depend
 * on, so it must run before them. The state itself stays in the record reached through Record;
 * without an asset, that logs an error and the callers return empty results or do nothing.
 */
#include "records/CharacterGiftingController.h"

#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "records/CharacterGiftingRecordAsset.h"

CharacterGiftingController::CharacterGiftingController(CharacterGiftingRecordAsset* characterGiftingRecordAsset,
                                                       std::vector<const GiftingItemModel*> giftingItemModels)
    : characterGiftingRecordAsset(characterGiftingRecordAsset), giftingItemModels(std::move(giftingItemModels)) {}

void CharacterGiftingController::Awake() {
    itemIndex_.clear();
    for (const GiftingItemModel* item : giftingItemModels) {
        // Null catalogue slots are skipped, and emplace lets the first model win when two share an
        // id.
        if (item != nullptr) itemIndex_.emplace(item->ItemID(), item);
    }
}

void CharacterGiftingController::Start() {
    CharacterGiftingRecord* record = Record();
    if (record == nullptr) return;
    CharacterGiftingRecordReadyEventArgs args {record->GetAllRecord(), GetFlattenedItemIDs()};
    OnRecordReady.Invoke(*this, args);
}

CharacterGiftingRecord* CharacterGiftingController::Record() const {
    if (characterGiftingRecordAsset == nullptr) {
        engine::Log::Error("CharacterGiftingController has no gifting record asset.");
        return nullptr;
    }
    return &characterGiftingRecordAsset->CharacterGiftingRecord();
}

// The silent lookup, used where unknown ids are simply passed over; GetGiftingItem adds the
// warning.
const GiftingItemModel* CharacterGiftingController::FindItem(int itemID) const {
    auto it = itemIndex_.find(itemID);
    return it == itemIndex_.end() ? nullptr : it->second;
}

CharacterGiftingRecordModel* CharacterGiftingController::GetRecordByID(int characterID) const {
    CharacterGiftingRecord* record = Record();
    return record == nullptr ? nullptr : record->GetCharacterGiftingRecord(characterID);
}

const GiftingItemModel* CharacterGiftingController::GetGiftingItem(int itemID) const {
    const GiftingItemModel* item = FindItem(itemID);
    if (item == nullptr) engine::Log::Warning("Cannot find item with id: " + std::to_string(itemID));
    return item;
}

int CharacterGiftingController::GetItemsTotalExp(const std::vector<int>& itemIDs) const {
    // Summed in 64 bits and capped on return: two items worth 2,000,000,000 each make
    // 4,000,000,000, which comes back as 2,147,483,647 with a 32-bit int.
    std::int64_t total = 0;
    for (int id : itemIDs) {
        if (const GiftingItemModel* item = FindItem(id)) total += item->GiftingExp();
    }
    return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

int CharacterGiftingController::GetTotalItemQuantity() const {
    CharacterGiftingRecord* record = Record();
    if (record == nullptr) return 0;
    std::int64_t total = 0;
    for (const auto& entry : record->GetAllItem()) total += entry->Quantity();
    return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

// Follows the inventory order: two of item 7 and one of item 9 give 7, 7, 9. An entry with
// quantity 0 adds nothing.
std::vector<int> CharacterGiftingController::GetFlattenedItemIDs() const {
    std::vector<int> ids;
    CharacterGiftingRecord* record = Record();
    if (record == nullptr) return ids;
    for (const auto& entry : record->GetAllItem()) {
        for (int i = 0; i < entry->Quantity(); ++i) ids.push_back(entry->ItemID());
    }
    return ids;
}

void CharacterGiftingController::AddItem(const std::vector<int>& itemIDs) {
    CharacterGiftingRecord* record = Record();
    if (record == nullptr) return;
    // An id listed twice adds two. The event follows the whole batch, so listeners see the
    // finished inventory.
    for (int id : itemIDs) record->AddItem(id, 1);
    OnItemAdded.Invoke(*this, ItemAddedEventArgs {itemIDs});
}

void CharacterGiftingController::GiftItemToCharacter(int characterID, const std::vector<int>& itemIDs) {
    CharacterGiftingRecord* record = Record();
    if (record == nullptr) return;
    // The character is looked up before any item is spent, so a missing entry leaves the inventory
    // untouched.
    CharacterGiftingRecordModel* character = record->GetCharacterGiftingRecord(characterID);
    if (character == nullptr) {
        engine::Log::Warning("Cannot give gifts to character " + std::to_string(characterID) +
                             ": it has no gifting record.");
        return;
    }
    std::int64_t total = 0;
    for (int id : itemIDs) {
        const GiftingItemModel* item = FindItem(id);
        if (item == nullptr) continue;
        record->UseItem(id);
        total += item->GiftingExp();
    }
    // The gain is applied once as a sum, which may cross several levels. The event comes
    // afterwards, so it carries the new level and the experience left within it.
    character->AddExp(static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
    OnCharacterRecordUpdate.Invoke(
        *this, CharacterGiftingRecordUpdateEventArgs {characterID, character->GiftingLv(), character->GiftingLvCurrentExp()});
}
