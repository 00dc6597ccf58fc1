#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace dialogue {
class DialogueSystem;
struct Subtitle;
} // namespace dialogue

// Makes the speaker of every line talk: while enabled it watches the dialogue runtime's
// lines and, when `isTalk` is on, prefixes the line's sequence with the talk commands
// (the mouth moves from the start of the line and stops after 2 seconds, also when the
// line is cut short). Silent lines ("......") and thoughts in parentheses get none.
// Sits on the dialogue runtime's object; the runtime is not owned.
class StoryCharacterOnConversationBehaviour : public engine::Component {
public:
    static constexpr std::string_view TALK_SEQUENCE = "CharacterTalk(true);required CharacterTalk(false)@2;";
    static constexpr std::string_view SILENT_TEXT = "......";

    // Settings.
    bool isTalk = true;
    // The runtime whose lines it watches; null: the game's one runtime.
    dialogue::DialogueSystem* dialogueSystem = nullptr;

    // Whether a line with this shown text moves the speaker's mouth.
    static bool IsSpokenText(std::string_view text);
    // Prefixes the talk commands when the line is spoken and `isTalk` is on.
    void OnConversationLine(dialogue::Subtitle& subtitle) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection lineConnection;
};
