#pragma once

#include "engine/core/Component.h"

// Shortcuts of the designer scene: start chapter 1 section 1 as the chapter selection
// would (its cost and records included), or go straight to the motel.
class DebugChapterLoading : public engine::Component {
public:
    static constexpr const char* BREEDING_SCENE_NAME = "BreedingScene";

    void LoadChapter();
    // The motel scene, without the loading screen.
    void LoadBreedingScene();
};
