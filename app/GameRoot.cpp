#include "app/GameRoot.h"

#include "app/audio/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "records/GameRecordAssets.h"

engine::GameObject* GameRoot::Ensure(engine::Scene& scene) {
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    if (scenes) {
        if (engine::GameObject* kept = scenes->PersistentScene()->Find(OBJECT_NAME)) return kept;
    }
    engine::GameObject* root = scene.CreateGameObject(OBJECT_NAME);
    AddPlayerPersistentData(*root);
    AudioController::Build(scene, root->transform());
    engine::GameObject::DontDestroyOnLoad(root);
    return root;
}
