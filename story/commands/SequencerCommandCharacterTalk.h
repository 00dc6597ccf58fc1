#pragma once

#include "story/commands/StorySequencerCommand.h"

// Starts or stops the speaker's mouth: CharacterTalk(true), CharacterTalk(false).
class SequencerCommandCharacterTalk : public StorySequencerCommand {
public:
    static constexpr const char* WORD = "CharacterTalk";

    void Start() override;
};
