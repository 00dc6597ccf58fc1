#pragma once

#include "story/commands/StorySequencerCommand.h"

// Moves the scene camera to a location: GoToLocation(id).
class SequencerCommandGoToLocation : public StorySequencerCommand {
public:
    static constexpr const char* WORD = "GoToLocation";

    void Start() override;
};
