#pragma once

#include "story/commands/StorySequencerCommand.h"

// Switches the visual camera's look: CameraFilter(FLASH_BACK), CameraFilter(NONE).
class SequencerCommandCameraFilter : public StorySequencerCommand {
public:
    static constexpr const char* WORD = "CameraFilter";

    void Start() override;
};
