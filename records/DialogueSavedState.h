#pragma once

#include <functional>
#include <string>

// The two operations of the dialogue runtime that the dialogue variable record needs:
// produce the saved-state text of the current state, and apply a saved-state text
// (keeping every loaded dialogue database). The game connects them to the runtime at
// start; the record never looks inside the text.
struct DialogueSavedState {
    std::function<std::string()> getSavedState;
    std::function<void(const std::string&)> applySavedState;

    bool Connected() const { return getSavedState && applySavedState; }

    // The game's dialogue runtime (dialogue::DialogueManager): its saved-state text, and
    // applying a text while keeping every loaded database. A text the runtime refuses is
    // logged by the runtime and changes nothing.
    static DialogueSavedState FromDialogueManager();
};
