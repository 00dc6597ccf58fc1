#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

#include "dialogue/text/Localization.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "game/support/HeadlessWorld.h"
#include "records/PlayerPersistentData.h"

// A headless world for the game's own scenes as the game runs them: a fresh data folder
// (records and preferences start empty), silent audio that records what was played, and
// English unless a test switches. Derived worlds register and load their scenes.
struct GameWorld : HeadlessWorld {
    std::filesystem::path folder;
    std::unique_ptr<engine::AudioSystem> audio;
    engine::NullAudioBackend* heard = nullptr;

    void SetUp() override {
        HeadlessWorld::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("game-world-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::DataFolder::SetPath(folder);
        engine::PreferenceStore::DeleteAll();
        PlayerPersistentData::isLoaded = false;
        dialogue::Localization::SetLanguage("en");
        audio = std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>());
        heard = audio->Recorder();
    }
    // A frame of `dt`, with real time moving as much (transitions, loading texts and the
    // video run on it).
    void Frame(float dt = DT) {
        engine::Time::SetRealtime(engine::Time::RealtimeSinceStartup() + dt);
        HeadlessWorld::Frame(dt);
    }

    void TearDown() override {
        scenes.UnloadAll();
        audio.reset();
        dialogue::Localization::SetLanguage("");
        engine::PreferenceStore::DeleteAll();
        engine::DataFolder::SetPath({});
        PlayerPersistentData::isLoaded = false;
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        HeadlessWorld::TearDown();
    }
};
