#pragma once

#include <string>

#include "engine/core/Component.h"

namespace dialogue {
class DialogueSystem;
class TextTable;
} // namespace dialogue

// Switches the name an actor is shown under: the text-table field actor name + "_" +
// a number of at least two digits ("Ye_07"), read in the current language, becomes the
// actor's "Display Name" field, so later lines name the speaker that way. The Lua
// function "SetDisplayName" calls it. The text table and the runtime are not owned.
class DialogueActorController : public engine::Component {
public:
    // Settings.
    const dialogue::TextTable* displayNameTextTable = nullptr;
    // The runtime whose actors it renames; null: the game's one runtime.
    dialogue::DialogueSystem* dialogueSystem = nullptr;

    void SetDisplayName(int actorID, int displayNameID);

    // Actor name + "_" + the number with at least two digits.
    static std::string DisplayNameField(const std::string& actorName, int displayNameID);
};
