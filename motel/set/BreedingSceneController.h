#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetListHandle.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {
class AnimatorController;
class Transform;
} // namespace engine
class CharacterGiftingController;
class MiniCharacterController;
class MiniCharacterModel;

// The motel set's director: when the scene starts it sends out a walking figure for each
// route character the player has given gifts to (gifting level above 0), in the order
// 5, 6, 7, 10, at a random place of the spawn area, and plays the motel's music at once.
// A character without a figure model is simply not shown. The models are owned by the
// asset system (held here through `miniCharacterModelAssets` when the prefab loaded
// them); the gifting controller belongs to the scene.
class BreedingSceneController : public engine::Component {
public:
    // The characters who may walk the set, in spawning order.
    static const std::vector<int>& MiniCharacterIDs();

    // Settings.
    engine::Transform* miniCharacterParent = nullptr;
    std::vector<const MiniCharacterModel*> miniCharacterModels;
    engine::Vector2 spawnRangeX{-5.0f, 5.0f};
    engine::Vector2 spawnRangeY{-3.2f, -1.6f};
    CharacterGiftingController* characterGiftingController = nullptr;
    std::string bgm = "Motel";
    std::shared_ptr<const engine::AnimatorController> miniCharacterAnimator;
    engine::AssetListHandle<MiniCharacterModel> miniCharacterModelAssets;

    // The new figure, or null when no model has that identifier.
    MiniCharacterController* SpawnMiniCharacter(int characterID);

    void Start() override;

private:
    void IndexModels();

    std::unordered_map<int, const MiniCharacterModel*> modelIndex;
};
