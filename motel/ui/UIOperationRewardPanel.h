#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class RichText;
class Sprite;
class Transform;
} // namespace engine
class UIOverlay;

// What an operation paid: one icon per gift item drawn, the motel experience and the
// coins. The icons are copies of the template, the picture in each copy's first child.
class UIOperationRewardPanel : public engine::Component {
public:
    // Configured fields.
    UIOverlay* uiOverlay = nullptr;
    engine::PrefabPtr rewardItemTemplate;
    engine::Transform* rewardItemSpawnParent = nullptr;
    engine::RichText* motelPointText = nullptr;
    engine::RichText* coinText = nullptr;

    // Replaces the icons of the previous reward; motelPoint carries the experience.
    void SetRewardPanel(const std::vector<std::shared_ptr<engine::Sprite>>& rewardedItemSprites, int motelPoint, int coin);

    const std::vector<engine::GameObject*>& Icons() const { return icons_; }

private:
    std::vector<engine::GameObject*> icons_;
};
