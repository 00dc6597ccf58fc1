#pragma once

#include "story/commands/StorySequencerCommand.h"

// Plays a sound once: PlaySFX(clip).
class SequencerCommandPlaySFX : public StorySequencerCommand {
public:
    static constexpr const char* WORD = "PlaySFX";

    void Start() override;
};
