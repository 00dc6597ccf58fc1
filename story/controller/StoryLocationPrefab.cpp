#include "story/controller/StoryLocationPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "story/cameras/StoryRenderLayers.h"
#include "story/controller/StoryLocationRuntimeObject.h"

void StoryLocationPrefab::Build(engine::GameObject& root) {
    engine::GameObject* background = root.CreateChild("Background");
    auto* renderer = background->AddComponent<engine::SpriteRenderer>();
    renderer->SetRenderLayer(StoryRenderLayers::LOCATION);
    renderer->SetSortingOrder(-100);
    root.AddComponent<StoryLocationRuntimeObject>()->backgroundSpriteRenderer = renderer;
}

engine::PrefabPtr StoryLocationPrefab::Prefab() {
    static engine::PrefabPtr prefab = std::make_shared<engine::Prefab>(PREFAB_NAME, &StoryLocationPrefab::Build);
    return prefab;
}
