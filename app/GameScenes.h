#pragma once

namespace engine {
class CommandLine;
class Engine;
class SceneManager;
struct EngineOptions;
} // namespace engine

// The game's own command-line flags (designer and test switches).
void RegisterGameFlags(engine::CommandLine& commandLine);

// Registers every scene of the game with the engine; the first registered is where
// the game starts.
void RegisterGameScenes(engine::Engine& engine);
// The same into any scene manager (tests load the game's scenes in a headless world).
void RegisterGameScenes(engine::SceneManager& scenes, const engine::EngineOptions& options);
