#pragma once

#include <array>
#include <string_view>

namespace dialogue {
class SequencerCommandRegistry;
}

// The game's own sequencer command words, the one list that both the story scene (which
// registers a command for each) and the story checker (which only needs to know the
// words) read. Words are exact and case-sensitive, like every sequencer word.
class StoryCommandWords {
public:
    static constexpr std::size_t COUNT = 23;

    static const std::array<std::string_view, COUNT>& All();
    static bool Contains(std::string_view word);
    // Declares every word in the registry as known without an implementation, for tools
    // that check sequences but do not run them.
    static void DeclareIn(dialogue::SequencerCommandRegistry& registry);
};
