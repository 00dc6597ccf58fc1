#pragma once

#include <string>

#include "engine/core/Component.h"

// Plays a music clip of the audio folder ("Motel") without fade when the scene starts:
// the motel's music while the scene has no set of its own to play it.
class MotelMusic : public engine::Component {
public:
    // Configured field.
    std::string clipName;

    void Start() override;
};
