#pragma once

#include "story/commands/StorySequencerCommand.h"

// The stage line-up, left to right: ShowCharacters(3, 12); ShowCharacters() clears the stage.
class SequencerCommandShowCharacters : public StorySequencerCommand {
public:
    static constexpr const char* WORD = "ShowCharacters";

    void Start() override;
};
