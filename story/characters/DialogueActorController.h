#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace dialogue {
class DialogueSystem;
class TextTable;
} // namespace dialogue

// Switches the name an actor is shown under: the text-table field actor name + "_" +
// a number of at least two digits ("Ye_07"), read in the current language, becomes the
// actor's "Display Name" field, so later lines name the speaker that way. The Lua
// function "SetDisplayName" calls it. The text table and the runtime are not owned.
//
// The number chosen is kept beside it in the actor's "Display Name ID" field (saved with
// the dialogue state), so the name is read again in the new language when the language
// changes and when a conversation starts (after a saved state written in another
// language was applied): a switched name never stays in the language it was set in.
class DialogueActorController : public engine::Component {
public:
    static constexpr const char* DISPLAY_NAME_ID_FIELD = "Display Name ID";

    // Settings.
    const dialogue::TextTable* displayNameTextTable = nullptr;
    // The runtime whose actors it renames; null: the game's one runtime.
    dialogue::DialogueSystem* dialogueSystem = nullptr;

    void SetDisplayName(int actorID, int displayNameID);
    // Reads every switched name again in the current language.
    void RefreshDisplayNames();

    void OnEnable() override;
    void OnDisable() override;

    // Actor name + "_" + the number with at least two digits.
    static std::string DisplayNameField(const std::string& actorName, int displayNameID);

private:
    dialogue::DialogueSystem& System() const;
    // The text of the field in the current language (the field name without a table).
    std::string DisplayNameText(const std::string& field) const;

    engine::Connection languageConnection;
    engine::Connection conversationConnection;
};
