/*
 * Hands the name to SceneLoader, which refuses it with a warning while another load runs.
 */
#include "app/scenes/SceneLoadTrigger.h"

#include "app/scenes/SceneLoader.h"

void SceneLoadTrigger::LoadScene(const std::string& sceneName) { SceneLoader::LoadSceneAsync(sceneName, false); }
