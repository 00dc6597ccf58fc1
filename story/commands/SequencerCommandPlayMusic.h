#pragma once

#include "story/commands/StorySequencerCommand.h"

// Changes the music: PlayMusic(clip, fade seconds); the fade is rounded to whole seconds (halves to even).
class SequencerCommandPlayMusic : public StorySequencerCommand {
public:
    static constexpr const char* WORD = "PlayMusic";

    void Start() override;
};
