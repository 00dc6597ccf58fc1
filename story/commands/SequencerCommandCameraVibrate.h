#pragma once

#include "story/commands/StorySequencerCommand.h"

// Shakes all three cameras: CameraVibrate(SMALL | MEDIUM | LARGE), any case, MEDIUM by default.
class SequencerCommandCameraVibrate : public StorySequencerCommand {
public:
    static constexpr const char* WORD = "CameraVibrate";

    void Start() override;
};
