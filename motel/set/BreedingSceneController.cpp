/*
 * Populates the motel set at the start: it indexes the figure models, spawns a figure for each
 * listed character with a gifting level, then starts the music.
 */
#include "motel/set/BreedingSceneController.h"

#include "app/audio/AudioManager.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "motel/set/MiniCharacterController.h"
#include "motel/set/MiniCharacterModel.h"
#include "motel/set/MiniCharacterPrefab.h"
#include "records/CharacterGiftingController.h"
#include "records/CharacterGiftingRecordModel.h"

using namespace engine;

const std::vector<int>& BreedingSceneController::MiniCharacterIDs() {
    static const std::vector<int> ids{5, 6, 7, 10};
    return ids;
}

MiniCharacterController* BreedingSceneController::SpawnMiniCharacter(int characterID) {
    auto found = modelIndex.find(characterID);
    // An unknown id or an unset parent spawns nothing.
    if (found == modelIndex.end() || !miniCharacterParent) return nullptr;
    MiniCharacterController* figure =
        MiniCharacterPrefab::Instantiate(*found->second, *miniCharacterParent, miniCharacterAnimator);
    const float x = Random::Range(spawnRangeX.x, spawnRangeX.y);
    const float y = Random::Range(spawnRangeY.x, spawnRangeY.y);
    figure->transform()->SetLocalPosition({x, y, 0.0f});
    // Delay and patrol period are drawn for each figure, so the figures don't all move in step.
    figure->startDelay = Random::Range(1.0f, 3.5f);
    figure->patrolFrequency = static_cast<float>(Random::Range(7, 10));
    return figure;
}

void BreedingSceneController::Start() {
    // Must run before the loop, since SpawnMiniCharacter looks its model up in this index.
    IndexModels();
    for (int id : MiniCharacterIDs()) {
        // Without a gifting controller or a record the character stays away, but the music still
        // plays.
        const CharacterGiftingRecordModel* record =
            characterGiftingController ? characterGiftingController->GetRecordByID(id) : nullptr;
        if (record && record->GiftingLv() > 0) SpawnMiniCharacter(id);
    }
    AudioManager::PlayMusic(bgm, 0.0f);
}

void BreedingSceneController::IndexModels() {
    modelIndex.clear();
    for (const MiniCharacterModel* model : miniCharacterModels) {
        // When two models share a character id, the later one wins.
        if (model) modelIndex[model->CharacterID()] = model;
    }
}
