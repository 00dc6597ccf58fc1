/*
 * Hands fixed destinations to the game's own loaders: a section to the chapter selection, where a
 * false result is only logged, and a scene to the scene loader.
 */
#include "tools/designer/DebugChapterLoading.h"

#include "app/scenes/SceneLoader.h"
#include "chapters/ChapterSelectionController.h"
#include "content/ChapterID.h"
#include "engine/core/Log.h"

void DebugChapterLoading::LoadChapter() {
    if (!ChapterSelectionController::LoadChapter(ChapterID(1, 1))) {
        engine::Log::Warning("Debug: a section is being started already; chapter 1 section 1 waits for it.");
    }
}

void DebugChapterLoading::LoadBreedingScene() { SceneLoader::LoadSceneAsync(BREEDING_SCENE_NAME, false); }
