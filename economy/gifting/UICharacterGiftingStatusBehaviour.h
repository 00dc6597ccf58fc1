#pragma once

#include <string>

#include "economy/UICharacterStatusSlot.h"

// One character's slot on the gifting screen: the figure, the name and the gifting level
// ("MAX" at the top level; UICharacterStatusSlot). A character without a gifting record
// is a silhouette.
class UICharacterGiftingStatusBehaviour : public UICharacterStatusSlot {
public:
    static constexpr const char* MAX_TEXT = "MAX";

    // Settings.
    engine::RichText* giftingLvText = nullptr;
    engine::GameObject* giftingLvUI = nullptr;

    UICharacterGiftingStatusBehaviour() { slideOffsetX = 160.0f; }

    // "MAX" at the top level, otherwise the number.
    void SetGiftingLv(int giftingLv);
    // The text a level shows as.
    static std::string LevelText(int giftingLv);

protected:
    engine::GameObject* ValueUI() const override { return giftingLvUI; }
};
