/*
 * Maps words to factories and builds a fresh command from them on request. A word may be held with
 * an empty factory, which makes it known but not creatable. The map's transparent comparison lets
 * lookups take a string_view without building a string.
 */
#include "dialogue/sequencer/SequencerCommandRegistry.h"

#include "dialogue/sequencer/ContinueCommand.h"
#include "dialogue/sequencer/DelayCommand.h"
#include "dialogue/sequencer/NoneCommand.h"

namespace dialogue {

SequencerCommandRegistry::SequencerCommandRegistry() {
    // Keep these words in step with the list in BuiltInWords, which is written out separately.
    Register<ContinueCommand>("Continue");
    Register<DelayCommand>("Delay");
    Register<NoneCommand>("None");
}

SequencerCommandRegistry& SequencerCommandRegistry::Global() {
    static SequencerCommandRegistry registry;
    return registry;
}

const std::vector<std::string>& SequencerCommandRegistry::BuiltInWords() {
    static const std::vector<std::string> words = {"Continue", "Delay", "None"};
    return words;
}

void SequencerCommandRegistry::Register(const std::string& word, SequencerCommandFactory factory) {
    factories_[word] = std::move(factory);
}

void SequencerCommandRegistry::DeclareWord(const std::string& word) {
    // try_emplace leaves an existing entry alone, so declaring a word never discards its
    // registered factory.
    factories_.try_emplace(word, SequencerCommandFactory());
}

void SequencerCommandRegistry::Unregister(std::string_view word) {
    auto found = factories_.find(word);
    if (found != factories_.end()) factories_.erase(found);
}

bool SequencerCommandRegistry::IsKnownWord(std::string_view word) const { return factories_.find(word) != factories_.end(); }

std::unique_ptr<SequencerCommand> SequencerCommandRegistry::Create(std::string_view word) const {
    auto found = factories_.find(word);
    // Calling an empty std::function would throw, so a declared-only word returns nullptr like an
    // unknown one.
    if (found == factories_.end() || !found->second) return nullptr;
    return found->second();
}

std::vector<std::string> SequencerCommandRegistry::Words() const {
    std::vector<std::string> words;
    for (const auto& [word, factory] : factories_) words.push_back(word);
    return words;
}

} // namespace dialogue
