#pragma once

namespace engine {
class GameObject;
class Scene;
} // namespace engine

// The objects every scene of a run shares, built once into the first scene and kept
// across scene loads: the player's records (loaded at start, saved on focus loss and
// quit) and the game's audio.
class GameRoot {
public:
    static constexpr const char* OBJECT_NAME = "MainApp";

    // Builds the root into `scene` unless a kept root already exists; returns the root.
    static engine::GameObject* Ensure(engine::Scene& scene);
};
