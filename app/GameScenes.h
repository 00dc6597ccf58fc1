#pragma once

namespace engine {
class CommandLine;
class Engine;
} // namespace engine

// The game's own command-line flags (designer and test switches).
void RegisterGameFlags(engine::CommandLine& commandLine);

// Registers every scene of the game with the engine; the first registered is where
// the game starts.
void RegisterGameScenes(engine::Engine& engine);
