#pragma once

#include <string>

#include "dialogue/flow/CharacterInfo.h"

namespace dialogue {

class DialogueEntry;

// One line as the conversation shows it. Made by the conversation model from its entry;
// the line event hands it to listeners before it shows, and they may change `sequence`
// (auto-advance and the game's talk commands prefix it). The entry pointer stays valid
// while the database is not changed.
struct Subtitle {
    CharacterInfo speakerInfo;
    CharacterInfo listenerInfo;
    // The dialogue text in the current language, with [var=Name] replaced.
    std::string formattedText;
    // The sequence the sequencer runs while the line shows.
    std::string sequence;
    const DialogueEntry* dialogueEntry = nullptr;

    int ConversationID() const;
    int EntryID() const;
};

} // namespace dialogue
