/*
 * Turns a gifting level into the text of a character's slot, with every level from LV_MAX upwards
 * shown as the same word.
 */
#include "economy/gifting/UICharacterGiftingStatusBehaviour.h"

#include "engine/ui/RichText.h"
#include "records/CharacterGiftingRecordModel.h"

std::string UICharacterGiftingStatusBehaviour::LevelText(int giftingLv) {
    return giftingLv >= CharacterGiftingRecordModel::LV_MAX ? MAX_TEXT : std::to_string(giftingLv);
}

void UICharacterGiftingStatusBehaviour::SetGiftingLv(int giftingLv) {
    if (giftingLvText) giftingLvText->SetText(LevelText(giftingLv));
}
