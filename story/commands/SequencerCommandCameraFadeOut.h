#pragma once

#include "story/commands/StorySequencerCommand.h"

// The screen fades to black: CameraFadeOut(seconds), 0.5 by default.
class SequencerCommandCameraFadeOut : public StorySequencerCommand {
public:
    static constexpr const char* WORD = "CameraFadeOut";

    void Start() override;
};
