#pragma once

#include "story/commands/StorySequencerCommand.h"

// The comics panel leaves: HideComics(SLIDE_OUT_RIGHT), any case; unknown effects leave to the right.
class SequencerCommandHideComics : public StorySequencerCommand {
public:
    static constexpr const char* WORD = "HideComics";

    void Start() override;
};
