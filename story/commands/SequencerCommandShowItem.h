#pragma once

#include "story/commands/StorySequencerCommand.h"

// Shows an item in the pop-up: ShowItem(id).
class SequencerCommandShowItem : public StorySequencerCommand {
public:
    static constexpr const char* WORD = "ShowItem";

    void Start() override;
};
