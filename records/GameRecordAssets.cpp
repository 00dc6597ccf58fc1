/*
 * Gathers the game's record assets into one set and hands them, as a list of pointers, to the
 * store component that loads and saves them. Construction fills each asset from its own authored
 * file. A store's later Load puts saved data over that content, so the authored step has to come
 * first.
 */
#include "records/GameRecordAssets.h"

#include "engine/core/GameObject.h"
#include "records/PlayerPersistentData.h"

namespace {

template <class Asset>
void Author(Asset& asset, const std::filesystem::path& contentFolder) {
    asset.LoadAuthoredContent(GameRecordAsset::AuthoredContentPath(contentFolder, asset.SavedFileName()));
}

} // namespace

GameRecordAssets::GameRecordAssets(const std::filesystem::path& contentFolder) {
    Author(chapterRecordAsset, contentFolder);
    Author(playerAccountRecordAsset, contentFolder);
    Author(characterGiftingRecordAsset, contentFolder);
    Author(characterRelationshipRecordAsset, contentFolder);
    Author(dialogueDatabaseRecordAsset, contentFolder);
    Author(breedingOperationRecordAsset, contentFolder);
    Author(storyResumeRecordAsset, contentFolder);
}

GameRecordAssets& GameRecordAssets::Shared() {
    static GameRecordAssets shared(GameRecordAsset::ContentFolder());
    // The game's set talks to the game's dialogue runtime.
    static const bool connected = [] {
        // Runs once, on the first call; a set built directly through the constructor is not
        // connected here.
        shared.dialogueDatabaseRecordAsset.SetDialogueRuntime(DialogueSavedState::FromDialogueManager());
        return true;
    }();
    (void)connected;
    return shared;
}

std::vector<GameRecordAsset*> GameRecordAssets::All() {
    // The pointers lead into this object's own members, so the set must outlive every holder of
    // the list.
    return {&chapterRecordAsset,      &playerAccountRecordAsset,     &characterGiftingRecordAsset,
            &characterRelationshipRecordAsset, &dialogueDatabaseRecordAsset, &breedingOperationRecordAsset,
            &storyResumeRecordAsset};
}

PlayerPersistentData* AddPlayerPersistentData(engine::GameObject& object, GameRecordAssets& assets) {
    return object.AddComponent<PlayerPersistentData>(assets.All());
}
