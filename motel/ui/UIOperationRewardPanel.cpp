/*
 * Fills the reward panel for one payout by rebuilding its item icons and writing the two amounts;
 * opening the overlay is left to the caller.
 */
#include "motel/ui/UIOperationRewardPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "ui/UIManager.h"

void UIOperationRewardPanel::SetRewardPanel(const std::vector<std::shared_ptr<engine::Sprite>>& rewardedItemSprites,
                                            int motelPoint, int coin) {
    // The previous icons are destroyed before the list is cleared, as icons_ is the only record of
    // them here.
    for (engine::GameObject* icon : icons_) engine::GameObject::Destroy(icon);
    icons_.clear();
    if (rewardItemTemplate && rewardItemSpawnParent) {
        for (const auto& sprite : rewardedItemSprites) {
            engine::GameObject* icon = rewardItemTemplate->Instantiate(*rewardItemSpawnParent);
            if (!icon) continue;
            icons_.push_back(icon);
            // A copy without children has no picture to set, but is already listed and so goes
            // with the next reward.
            if (icon->transform()->ChildCount() == 0) continue;
            if (auto* picture = icon->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>()) {
                picture->SetSprite(sprite);
            }
        }
    }
    if (motelPointText) motelPointText->SetText(UIManager::GetLocalizedText("OPERATION_MOTEL_EXP") + std::to_string(motelPoint));
    if (coinText) coinText->SetText(UIManager::GetLocalizedText("OPERATION_COIN") + std::to_string(coin));
}
