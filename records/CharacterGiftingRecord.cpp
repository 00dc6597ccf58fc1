/*
 * Stores gifting entries in owning lists and finds them through two id indexes that point into
 * those lists. Lists and indexes must change together: the Add methods register what they append,
 * and UseItem removes from both. VisitFields exposes just the lists, so Load rebuilds the indexes
 * before it merges anything. Entries live on the heap, so their addresses survive growth and
 * removal of others in the vectors.
 */
#include "records/CharacterGiftingRecord.h"

#include <algorithm>

#include "engine/core/Log.h"

CharacterGiftingRecordModel* CharacterGiftingRecord::GetCharacterGiftingRecord(int characterID) const {
    auto it = characterIndex_.find(characterID);
    return it == characterIndex_.end() ? nullptr : it->second;
}

// Stores a copy, and indexes the copy's address rather than the argument's.
void CharacterGiftingRecord::AddRecord(const CharacterGiftingRecordModel& model) {
    if (HasRecord(model.CharacterID())) return;
    auto& added = characterGiftingRecordModels.emplace_back(std::make_unique<CharacterGiftingRecordModel>(model));
    characterIndex_.emplace(added->CharacterID(), added.get());
}

// Stricter than GetItemRecord: an entry with quantity 0 is found there but does not count as held
// here.
bool CharacterGiftingRecord::HasItem(int itemID) const {
    const GiftingItemRecordModel* entry = GetItemRecord(itemID);
    return entry != nullptr && entry->Quantity() > 0;
}

GiftingItemRecordModel* CharacterGiftingRecord::GetItemRecord(int itemID) const {
    auto it = itemIndex_.find(itemID);
    return it == itemIndex_.end() ? nullptr : it->second;
}

void CharacterGiftingRecord::AddItem(int itemID, int quantity) {
    if (GiftingItemRecordModel* entry = GetItemRecord(itemID)) {
        entry->SetQuantity(entry->Quantity() + quantity);
        return;
    }
    auto& added = giftingItemRecordModels.emplace_back(std::make_unique<GiftingItemRecordModel>(itemID, quantity));
    itemIndex_.emplace(itemID, added.get());
}

// A quantity of 2 drops to 1 and the entry stays; 1 drops to 0 and the entry leaves both index and
// list. An entry already at 0 is removed as well.
void CharacterGiftingRecord::UseItem(int itemID) {
    GiftingItemRecordModel* entry = GetItemRecord(itemID);
    if (entry == nullptr) return;
    if (entry->Quantity() > 0) entry->SetQuantity(entry->Quantity() - 1);
    if (entry->Quantity() != 0) return;
    itemIndex_.erase(itemID);
    // Destroys the entry, so pointers obtained earlier from GetItemRecord for this item end here.
    std::erase_if(giftingItemRecordModels, [entry](const auto& item) { return item.get() == entry; });
}

void CharacterGiftingRecord::BuildIndexes() {
    characterIndex_.clear();
    itemIndex_.clear();
    // The lists and the indexes must hold the same entries, so a repeated id keeps its first entry.
    std::erase_if(characterGiftingRecordModels, [this](const auto& entry) {
        // A failed emplace means the id came earlier in the list; returning true then removes this
        // later entry.
        if (characterIndex_.emplace(entry->CharacterID(), entry.get()).second) return false;
        engine::Log::Warning("The gifting record lists character " + std::to_string(entry->CharacterID()) +
                             " twice; the first entry is kept.");
        return true;
    });
    std::erase_if(giftingItemRecordModels, [this](const auto& entry) {
        if (itemIndex_.emplace(entry->ItemID(), entry.get()).second) return false;
        engine::Log::Warning("The gifting record lists item " + std::to_string(entry->ItemID()) +
                             " twice; the first entry is kept.");
        return true;
    });
}

void CharacterGiftingRecord::Load(const CharacterGiftingRecord* savedData) {
    // Needed even without saved data, since the lookups see only what is indexed.
    BuildIndexes();
    if (savedData == nullptr) return;
    for (const auto& entry : savedData->characterGiftingRecordModels) AddRecord(*entry);
    for (const auto& entry : savedData->giftingItemRecordModels) {
        if (HasItem(entry->ItemID())) {
            // Replaces the held amount instead of adding to it: 3 held and 5 saved leave 5. An
            // item held at 0 takes the other branch, where 0 + 5 gives the same result.
            GetItemRecord(entry->ItemID())->Copy(*entry);
        } else {
            AddItem(entry->ItemID(), entry->Quantity());
        }
    }
}

void CharacterGiftingRecord::Reset() {
    characterGiftingRecordModels.clear();
    giftingItemRecordModels.clear();
    // The indexes go too, because their pointers refer to the entries just destroyed.
    characterIndex_.clear();
    itemIndex_.clear();
}
