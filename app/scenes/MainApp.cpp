#include "app/scenes/MainApp.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

void MainApp::Awake() {
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    const std::size_t roots = scenes ? scenes->FindObjectsOfType<MainApp>(true).size() : 1;
    if (roots < 2) {
        engine::GameObject::DontDestroyOnLoad(gameObject());
    } else {
        // Switched off now, so nothing under it runs, and gone at the end of the frame.
        gameObject()->SetActive(false);
        engine::GameObject::Destroy(gameObject());
    }
}
