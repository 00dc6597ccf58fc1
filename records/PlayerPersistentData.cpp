/*
 * Ties the record assets to the application's life: they load on the first Awake of the run and
 * are saved on focus loss, on quitting and at checkpoints. The load, save and reset passes walk
 * the same list in order and skip null entries. A static flag shared by the stores keeps a later
 * Awake from reading the files over progress held in memory.
 */
#include "records/PlayerPersistentData.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "records/RecordFile.h"

using engine::Log;

PlayerPersistentData::PlayerPersistentData(std::vector<GameRecordAsset*> recordAssets)
    : recordAssets(std::move(recordAssets)) {}

void PlayerPersistentData::Awake() {
    if (isLoaded) return;
    LoadGameRecord();
    isLoaded = true;
}

void PlayerPersistentData::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SaveGameRecord();
}

void PlayerPersistentData::OnApplicationQuit() {
    SaveGameRecord();
    // Must follow the save, which may only have queued its texts; waiting first would miss them.
    RecordFile::FinishWrites();
}

void PlayerPersistentData::Update() { RecordFile::ReportWriteFailures(); }

void PlayerPersistentData::LoadGameRecord() {
    Log::Info("Game loaded.");
    for (GameRecordAsset* asset : recordAssets) {
        if (asset != nullptr) asset->Load();
    }
}

void PlayerPersistentData::SaveGameRecord() {
    Log::Info("Game saved.");
    for (GameRecordAsset* asset : recordAssets) {
        if (asset != nullptr) asset->Save();
    }
}

void PlayerPersistentData::ResetRecord() {
    for (GameRecordAsset* asset : recordAssets) {
        if (asset != nullptr) asset->Reset();
    }
}

bool PlayerPersistentData::SaveAtCheckpoint() {
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    if (scenes == nullptr) return false;
    for (engine::Scene* scene : scenes->LoadedScenes()) {
        for (PlayerPersistentData* store : scene->FindObjectsOfType<PlayerPersistentData>()) {
            store->SaveGameRecord();
            // True means a store was found, not that its writes succeeded.
            return true;
        }
    }
    return false;
}
