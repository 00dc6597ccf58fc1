#pragma once

#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

// The location template of the story scene, "StoryLocation": a root with the
// StoryLocationRuntimeObject and a "Background" sprite renderer on the LOCATION render
// layer (seen by the scene camera only), drawn behind everything else of that layer.
class StoryLocationPrefab {
public:
    static constexpr const char* PREFAB_NAME = "StoryLocation";

    static void Build(engine::GameObject& root);
    static engine::PrefabPtr Prefab();
};
