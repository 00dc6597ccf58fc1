#pragma once

#include <filesystem>
#include <vector>

#include "records/BreedingOperationRecordAsset.h"
#include "records/ChapterRecordAsset.h"
#include "records/CharacterGiftingRecordAsset.h"
#include "records/CharacterRelationshipRecordAsset.h"
#include "records/DialogueDatabaseRecordAsset.h"
#include "records/PlayerAccountRecordAsset.h"
#include "records/StoryResumeRecordAsset.h"

namespace engine {
class GameObject;
}
class PlayerPersistentData;

// The record assets of the game (the six of the player's progress and where sections were left), each filled with its authored content from the
// content folder's "records" folder on construction. The game uses the one Shared()
// set, made on first use and alive until the process ends; components hold pointers
// to its assets. Tests make their own sets.
class GameRecordAssets {
public:
    explicit GameRecordAssets(const std::filesystem::path& contentFolder);

    // The game's set, from GameRecordAsset::ContentFolder(), with the dialogue record
    // connected to the game's dialogue runtime (dialogue::DialogueManager).
    static GameRecordAssets& Shared();

    ChapterRecordAsset chapterRecordAsset;
    PlayerAccountRecordAsset playerAccountRecordAsset;
    CharacterGiftingRecordAsset characterGiftingRecordAsset;
    CharacterRelationshipRecordAsset characterRelationshipRecordAsset;
    DialogueDatabaseRecordAsset dialogueDatabaseRecordAsset;
    BreedingOperationRecordAsset breedingOperationRecordAsset;
    StoryResumeRecordAsset storyResumeRecordAsset;

    // All of them, in the record store's order.
    std::vector<GameRecordAsset*> All();
};

// Adds the record store, configured with every asset of `assets`, to an object (the
// persistent app root of the first scene). If the object is active, the records are
// loaded right away (once per run); they are saved on focus loss and quit.
PlayerPersistentData* AddPlayerPersistentData(engine::GameObject& object,
                                              GameRecordAssets& assets = GameRecordAssets::Shared());
