/*
 * Adds mouth movement to dialogue lines by editing each subtitle's sequence in place as the line
 * event passes it along. The talk commands go in front, and the line's own commands are kept.
 */
#include "story/characters/StoryCharacterOnConversationBehaviour.h"

#include <string>

#include "dialogue/DialogueManager.h"
#include "dialogue/flow/Subtitle.h"

bool StoryCharacterOnConversationBehaviour::IsSpokenText(std::string_view text) {
    if (text == SILENT_TEXT) return false;
    // Only the first and last characters are checked, so "(Hm.) Yes" is spoken, and so is an empty
    // text.
    const bool thought = !text.empty() && text.front() == '(' && text.back() == ')';
    return !thought;
}

void StoryCharacterOnConversationBehaviour::OnConversationLine(dialogue::Subtitle& subtitle) const {
    if (!isTalk || !IsSpokenText(subtitle.formattedText)) return;
    subtitle.sequence = std::string(TALK_SEQUENCE) + subtitle.sequence;
}

void StoryCharacterOnConversationBehaviour::OnEnable() {
    dialogue::DialogueSystem& system = dialogueSystem ? *dialogueSystem : dialogue::DialogueManager::Instance();
    lineConnection =
        system.OnConversationLine().Subscribe([this](dialogue::Subtitle& subtitle) { OnConversationLine(subtitle); });
}

void StoryCharacterOnConversationBehaviour::OnDisable() { lineConnection.Disconnect(); }
