/*
 * Builds the object tree of a location and hands it out as a registered prefab, registering it
 * when no prefab of that name is found.
 */
#include "story/controller/StoryLocationPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/SpriteRenderer.h"
#include "story/cameras/StoryRenderLayers.h"
#include "story/controller/StoryLocationRuntimeObject.h"

void StoryLocationPrefab::Build(engine::GameObject& root) {
    engine::GameObject* background = root.CreateChild("Background");
    auto* renderer = background->AddComponent<engine::SpriteRenderer>();
    renderer->SetRenderLayer(StoryRenderLayers::LOCATION);
    renderer->SetSortingOrder(-100);
    // SetLocation does not search for a renderer, so without this assignment it would warn and
    // show nothing.
    root.AddComponent<StoryLocationRuntimeObject>()->backgroundSpriteRenderer = renderer;
}

engine::PrefabPtr StoryLocationPrefab::Prefab() {
    if (engine::PrefabPtr registered = engine::PrefabRegistry::Find(PREFAB_NAME)) return registered;
    return engine::PrefabRegistry::Register(PREFAB_NAME, &StoryLocationPrefab::Build);
}
