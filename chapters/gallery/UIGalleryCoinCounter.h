#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class RichText;
}
class PlayerAccountRecordAsset;

// The coins the player holds, beside the prices of the CG panel (the menu's consumable
// bar lies under the gallery): the coin icon and the balance, kept up to date while
// enabled. The account asset outlives it.
class UIGalleryCoinCounter : public engine::Component {
public:
    // Settings.
    PlayerAccountRecordAsset* playerAccountRecordAsset = nullptr;
    engine::RichText* coinText = nullptr;

    // Shown again when it starts too: the records may be read after the scene was built.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowBalance();
    void Show(int coins);

    engine::Connection coinUpdates;
};
