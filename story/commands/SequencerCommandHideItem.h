#pragma once

#include "story/commands/StorySequencerCommand.h"

// The item pop-up closes: HideItem().
class SequencerCommandHideItem : public StorySequencerCommand {
public:
    static constexpr const char* WORD = "HideItem";

    void Start() override;
};
