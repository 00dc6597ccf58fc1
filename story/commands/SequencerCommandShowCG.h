#pragma once

#include "story/commands/StorySequencerCommand.h"

// Shows a CG (and unlocks it in the chapter record): ShowCG(id).
class SequencerCommandShowCG : public StorySequencerCommand {
public:
    static constexpr const char* WORD = "ShowCG";

    void Start() override;
};
