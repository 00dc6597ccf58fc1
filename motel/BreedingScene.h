#pragma once

namespace engine {
class Scene;
}

// "BreedingScene", the motel: the game's services, the motel's content and logic (the
// gifting controller on the shared record with the loaded catalogue, the operation
// controller with the loaded operations, the account manager, the speed-up advert), the
// motel's music, the set behind and the screen on top (UIBreedingCanvasPrefab).
class BreedingScene {
public:
    static constexpr const char* SCENE_NAME = "BreedingScene";

    static void Build(engine::Scene& scene);
};
