#pragma once

#include "story/commands/StorySequencerCommand.h"

// Stops the music: StopMusic(fade seconds), at once by default.
class SequencerCommandStopMusic : public StorySequencerCommand {
public:
    static constexpr const char* WORD = "StopMusic";

    void Start() override;
};
