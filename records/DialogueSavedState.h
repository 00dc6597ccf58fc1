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
};
