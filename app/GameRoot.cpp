#include "app/GameRoot.h"

#include "app/audio/AudioController.h"
#include "app/scenes/AppRootPrefab.h"
#include "app/settings/FullscreenKey.h"
#include "app/localisation/LocalizationAssets.h"
#include "app/localisation/TextEmojiAtlas.h"
#include "dialogue/DialogueManager.h"
#include "economy/HouseAdvert.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "tools/CSVDialogueDatabaseImporter.h"
#include "tools/designer/SpreadsheetDownloader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "records/GameRecordAssets.h"

namespace {

// The copy the designer scene saved goes over the shipped story, as it did when it was
// downloaded; a copy that no longer imports is named, left for inspection and not used.
void ApplyDownloadedStoryDatabase(dialogue::DialogueDatabase& database, const std::filesystem::path& shipped) {
    const std::filesystem::path file = SpreadsheetDownloader::StoryDatabaseFile(shipped);
    if (file == shipped) return;
    dialogue::DialogueDatabase merged = database;
    CSVDialogueDatabaseImporter importer;
    importer.sortByID = true;
    if (!importer.ImportCSV(merged, file.string())) {
        engine::Log::Error("The downloaded story " + file.string() + " could not be imported (" +
                           importer.FailureMessage() + "); the shipped story is played.");
        return;
    }
    engine::Log::Info("The story database is the downloaded copy " + file.string() +
                      " (delete it, or press \"Use shipped story\" in the designer scene, to play the shipped story).");
    database = std::move(merged);
}

// The shipped story database goes into the dialogue runtime before the records load, so
// the saved variable state is applied over it (a database loaded later would reset the
// variables, and the next save would write that reset state).
void ImportStoryDatabase() {
    const std::filesystem::path file = engine::Assets::System().ContentRoot() / GameRoot::STORY_DATABASE_FILE;
    dialogue::DialogueDatabase database;
    CSVDialogueDatabaseImporter importer;
    if (!importer.ImportCSV(database, file.string())) {
        engine::Log::Error("The story database " + file.string() + " could not be imported (" +
                           importer.FailureMessage() + "); the story has nothing to play.");
    }
    // A designer's device keeps the script last downloaded in the designer scene.
    ApplyDownloadedStoryDatabase(database, file);
    dialogue::DialogueManager::Instance().LoadDatabase(std::move(database));
}

} // namespace

engine::GameObject* GameRoot::Ensure(engine::Scene& scene) {
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    if (scenes) {
        if (engine::GameObject* kept = scenes->PersistentScene()->Find(OBJECT_NAME)) return kept;
    }
    engine::GameObject* root = scene.CreateGameObject(OBJECT_NAME);
    // Every screen's rich text may show the coin and diamond icons.
    TextEmojiAtlas::EnsureRegistered();
    // The UI text table is shared through the dialogue runtime with every scene.
    LocalizationAssets::UITextTable();
    ImportStoryDatabase();
    AddPlayerPersistentData(*root);
    AudioController::Build(scene, root->transform());
    AppRootPrefab::Build(*root);
    // The run's advertising service: owned by the kept root, current while it lives.
    root->AddComponent<HouseAdvert>()->mode = HouseAdvert::LaunchMode();
    // F11 in every scene; the stored window mode is applied as the root wakes.
    root->AddComponent<FullscreenKey>();
    engine::GameObject::DontDestroyOnLoad(root);
    return root;
}
