#pragma once

namespace dialogue {
class SequencerCommandRegistry;
}

// Registers the game's 23 sequencer commands under their words (the story command word
// list) with a registry; the game registers them in the global registry at start.
class StorySequencerCommands {
public:
    static void Register(dialogue::SequencerCommandRegistry& registry);
    // The global registry, once per run (later calls do nothing).
    static void RegisterGlobal();
};
