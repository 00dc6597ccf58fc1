#pragma once

#include "story/commands/StorySequencerCommand.h"

// The black screen fades to clear: CameraFadeIn(seconds), 0.5 by default.
class SequencerCommandCameraFadeIn : public StorySequencerCommand {
public:
    static constexpr const char* WORD = "CameraFadeIn";

    void Start() override;
};
