#pragma once

#include "story/commands/StorySequencerCommand.h"

// Shakes one character: CharacterVibrate(SMALL | MEDIUM | LARGE | DEFAULT, id), exact upper case; the speaker without an id.
class SequencerCommandCharacterVibrate : public StorySequencerCommand {
public:
    static constexpr const char* WORD = "CharacterVibrate";

    void Start() override;
};
