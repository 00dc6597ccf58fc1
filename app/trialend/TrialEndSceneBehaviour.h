#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <vector>

namespace engine {
class Button;
class Scene;
} // namespace engine

// "TrialEndScene": thanks the player at the end of the trial, offers the game's two
// social pages (opened in the system browser through the platform services, whose
// settings hold the addresses) and goes back to the menu. The buttons are parts of the
// scene.
class TrialEndSceneBehaviour : public engine::Component {
public:
    static constexpr const char* SCENE_NAME = "TrialEndScene";

    // Settings.
    engine::Button* backMenuButton = nullptr;
    engine::Button* socialPageButton = nullptr;
    engine::Button* photoPageButton = nullptr;

    void OpenSocialPage();
    void OpenPhotoPage();
    void BackMenu();

    void OnEnable() override;
    void OnDisable() override;

    static void Build(engine::Scene& scene);

private:
    std::vector<engine::Connection> connections;
};
