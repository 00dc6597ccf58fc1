#pragma once

namespace engine {
class Scene;
}
class BreedingSceneController;
class CharacterGiftingController;

// The world half of the motel scene: its camera, the motel at dusk (sky and desert, the
// building, the lot and the road), the decorations figures walk in front of and behind,
// the parent of the walking figures and the BreedingSceneController that sends them out
// (the figure models are loaded through the asset catalog by their label; without any,
// the set is shown empty). The gifting controller belongs to the scene and must outlive
// it; without one nobody walks.
class MotelSetPrefab {
public:
    static constexpr const char* CAMERA_NAME = "BreedingSceneCamera";
    static constexpr const char* CONTROLLER_NAME = "BreedingSceneController";
    static constexpr const char* MINI_CHARACTER_PARENT_NAME = "MiniCharacters";
    static constexpr const char* ANIMATOR_ADDRESS = "Motel/Animators/MiniCharacter.controller";
    // Half the reference height in world units: the set's pictures at 100 pixels per
    // unit fill a 1920 x 1080 view.
    static constexpr float CAMERA_SIZE = 5.4f;

    static BreedingSceneController* Build(engine::Scene& scene, CharacterGiftingController* characterGiftingController);
};
