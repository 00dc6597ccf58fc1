#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/sequencer/SequencerCommand.h"

namespace dialogue {

using SequencerCommandFactory = std::function<std::unique_ptr<SequencerCommand>()>;

// The commands a sequencer can run, found by their word (exact, case-sensitive). Every
// registry starts with the runtime's built-in words: "Continue" (advance the
// conversation), "Delay" (finish after the given seconds) and "None" (do nothing). The
// game registers its own words in Global() at start.
//
// For tools: IsKnownWord answers "is this a command word?". A tool that does not link
// the game's commands can DeclareWord the game's words so they count as known.
class SequencerCommandRegistry {
public:
    SequencerCommandRegistry();

    // The registry that sequencers use unless they are given another.
    static SequencerCommandRegistry& Global();
    static const std::vector<std::string>& BuiltInWords();

    // Replaces any command of that word.
    void Register(const std::string& word, SequencerCommandFactory factory);
    template <typename T>
    void Register(const std::string& word) {
        Register(word, [] { return std::make_unique<T>(); });
    }
    // A known word without an implementation here: not reported as unknown, runs as nothing.
    void DeclareWord(const std::string& word);
    void Unregister(std::string_view word);

    bool IsKnownWord(std::string_view word) const;
    // A new command object for the word, or nullptr for an unknown or declared-only word.
    std::unique_ptr<SequencerCommand> Create(std::string_view word) const;
    // Every known word, sorted.
    std::vector<std::string> Words() const;

private:
    std::map<std::string, SequencerCommandFactory, std::less<>> factories_;
};

} // namespace dialogue
