#pragma once

#include "story/commands/StorySequencerCommand.h"

// Puts a CG away: HideCG(id).
class SequencerCommandHideCG : public StorySequencerCommand {
public:
    static constexpr const char* WORD = "HideCG";

    void Start() override;
};
