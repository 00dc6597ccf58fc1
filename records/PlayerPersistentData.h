#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "records/GameRecordAsset.h"

// The record store: loads every configured record asset once per run (the first store
// created does it; the static flag survives scene changes), saves them all when the app
// loses focus, when it quits and at a checkpoint (a section's end), and resets them on
// request. With background writes on, saving costs the frame only the records' texts;
// quitting waits until every file is written. The assets are not owned
// and live for the whole run.
//
// The save files themselves are read and written by RecordFile.
class PlayerPersistentData : public engine::Component {
public:
    // Set once the records have been loaded in this run.
    inline static bool isLoaded = false;

    explicit PlayerPersistentData(std::vector<GameRecordAsset*> recordAssets);

    // Loads the records, unless a store has already done it in this run.
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    // Reports the background writes that failed (on the main thread, where logging is safe).
    void Update() override;

    // Logs "Game loaded." and loads every asset, in list order.
    void LoadGameRecord();
    // Logs "Game saved." and saves every asset, in list order.
    void SaveGameRecord();
    // Every asset back to a new game, its file deleted.
    void ResetRecord();

    // A checkpoint (the end of a story section): every record is written now through the
    // first record store of the loaded scenes, so a crash later loses nothing of what the
    // section unlocked. False when no store is loaded (then nothing is written).
    static bool SaveAtCheckpoint();

    const std::vector<GameRecordAsset*>& RecordAssets() const { return recordAssets; }

private:
    std::vector<GameRecordAsset*> recordAssets;
};
