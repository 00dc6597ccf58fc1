#pragma once

#include "story/commands/StorySequencerCommand.h"

// Zooms the stage back out: CameraCharacterZoomOut(any, duration); the first parameter is not read.
class SequencerCommandCameraCharacterZoomOut : public StorySequencerCommand {
public:
    static constexpr const char* WORD = "CameraCharacterZoomOut";

    void Start() override;
};
