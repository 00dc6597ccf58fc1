#pragma once

#include "engine/core/Component.h"

// Marks the app's kept root ("MainApp": records, audio, the scene loader with its
// transitions and loading screen). The first one survives scene loads; a second one that
// a scene brings along (for convenience when opened on its own) is destroyed at once, so
// the loader is never duplicated.
class MainApp : public engine::Component {
public:
    void Awake() override;
};
