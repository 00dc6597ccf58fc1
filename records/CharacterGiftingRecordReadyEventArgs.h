#pragma once

#include <vector>

#include "records/CharacterGiftingRecord.h"

// Raised when a gifting controller starts: the record's character list and the
// inventory flattened into item ids (each id repeated `quantity` times, in inventory order).
struct CharacterGiftingRecordReadyEventArgs {
    const CharacterGiftingRecord::CharacterList& characterGiftingRecordModels;
    std::vector<int> giftingItemIDs;
};
