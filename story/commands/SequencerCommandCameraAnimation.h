#pragma once

#include "story/commands/StorySequencerCommand.h"

// Sweeps the scene camera across the location: CameraAnimation(LEFT_TO_RIGHT).
class SequencerCommandCameraAnimation : public StorySequencerCommand {
public:
    static constexpr const char* WORD = "CameraAnimation";

    void Start() override;
};
