#pragma once

#include "story/commands/StorySequencerCommand.h"

// Zooms the stage in on a character's head: CameraCharacterZoomIn(id, duration, scale).
class SequencerCommandCameraCharacterZoomIn : public StorySequencerCommand {
public:
    static constexpr const char* WORD = "CameraCharacterZoomIn";

    void Start() override;
};
