#pragma once

#include "engine/core/Component.h"

// The social network's kit on the start scene. Its local stand-in keeps the kit's state
// in the platform services: the first start initialises it and reports an app activation,
// later starts only report one (both logged). While the kit shows its own screens it
// hides the game, which pauses game time (time scale 0) and resumes it when shown again.
class SocialSDKManager : public engine::Component {
public:
    void Awake() override;
    // The kit's callback when it hides (false) or shows (true) the game.
    void OnHideGame(bool isGameShown);

private:
    void OnInitialised(bool initialised);
};
