/*
 * Makes the scripted taps' object once and keeps it across scene loads.
 */
#include "app/designer/DesignerSwitches.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

void DesignerSwitches::Ensure(engine::Scene& scene, const std::vector<ScriptedTaps::Tap>& taps) {
    if (taps.empty()) return;
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    // A second object would press everything twice, so one already in the persistent scene ends
    // the call.
    if (scenes && scenes->PersistentScene()->Find(TAPS_OBJECT)) return;
    engine::GameObject* object = scene.CreateGameObject(TAPS_OBJECT);
    object->AddComponent<ScriptedTaps>()->taps = taps;
    engine::GameObject::DontDestroyOnLoad(object);
}
