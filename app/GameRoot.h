#pragma once

namespace engine {
class GameObject;
class Scene;
} // namespace engine

// The objects every scene of a run shares, built once into the first scene and kept
// across scene loads: the player's records (loaded at start, saved on focus loss and
// quit), the game's audio, the story database in the dialogue runtime, the scene loader
// with its transitions and loading screen (AppRootPrefab), the advertising service
// (HouseAdvert, in the mode of `--adverts`), and F11 for fullscreen (FullscreenKey).
class GameRoot {
public:
    static constexpr const char* OBJECT_NAME = "MainApp";
    // The story database, imported into the dialogue runtime when the root is built.
    static constexpr const char* STORY_DATABASE_FILE = "story/StoryDatabase.csv";

    // Builds the root into `scene` unless a kept root already exists; returns the root.
    static engine::GameObject* Ensure(engine::Scene& scene);
};
