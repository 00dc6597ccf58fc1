#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Button;
class Scene;
} // namespace engine

// "BreedingScene" until the motel opens: the motel at dusk behind a card that says the
// motel opens in a later update, and the way back to the main menu (its button, or the
// back key with nothing open). The button is part of the scene.
class BreedingSceneStandIn : public engine::Component {
public:
    static constexpr const char* SCENE_NAME = "BreedingScene";
    static constexpr const char* BACK_BUTTON_NAME = "BackMenuButton";

    // Settings.
    engine::Button* backMenuButton = nullptr;

    void BackMenu();

    void OnEnable() override;
    void OnDisable() override;

    static void Build(engine::Scene& scene);

private:
    std::vector<engine::Connection> connections;
};
