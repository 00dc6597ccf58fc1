#pragma once

#include "engine/core/Component.h"

namespace engine {
class Scene;
class SpriteRenderer;
class Text;
} // namespace engine

// The first screen of the game: the motel at dusk, a beating heart over its sign,
// the game's name easing in and a breathing prompt, all driven by tweens.
class TitleScreen : public engine::Component {
public:
    static constexpr const char* SCENE_NAME = "TitleScene";

    // Builds the scene as an editor would author it: camera, background, heart, canvas.
    static void Build(engine::Scene& scene);

    void Start() override;

private:
    engine::SpriteRenderer* heart_ = nullptr;
    engine::Text* title_ = nullptr;
    engine::Text* prompt_ = nullptr;
    float titleStartY_ = 0.0f;
};
