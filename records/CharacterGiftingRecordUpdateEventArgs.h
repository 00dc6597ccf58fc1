#pragma once

// A character's gifting state after a gift.
struct CharacterGiftingRecordUpdateEventArgs {
    int characterID = 0;
    int giftingLv = 0;
    int giftingLvCurrentExp = 0;
};
