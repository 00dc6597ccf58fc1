#pragma once

#include <functional>
#include <optional>
#include <string>

// The two operations of the dialogue runtime that the dialogue variable record needs:
// produce the saved-state text of the current state, and apply a saved-state text
// (keeping every loaded dialogue database). The game connects them to the runtime at
// start; the record never looks inside the text. Applying gives the reason when the
// runtime refused the text (it then changed nothing), else nothing.
struct DialogueSavedState {
    std::function<std::string()> getSavedState;
    std::function<std::optional<std::string>(const std::string&)> applySavedState;

    bool Connected() const { return getSavedState && applySavedState; }

    // The game's dialogue runtime (dialogue::DialogueManager): its saved-state text, and
    // applying a text while keeping every loaded database. A text the runtime refuses
    // changes nothing; the reason is handed back, not logged.
    static DialogueSavedState FromDialogueManager();
};
