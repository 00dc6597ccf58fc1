/*
 * Redirects the engine's data folder to a temporary directory for the length of one test and gives
 * the test helpers to locate, read and write files there. SetUp has to run before the record store
 * is used, because it sets both the path and the static loaded flag that the store shares across
 * tests.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "records/PlayerPersistentData.h"

// A fresh, empty persistent data folder for one test, removed afterwards; the record
// store's loaded flag starts cleared.
struct RecordTestFolder : ::testing::Test {
    std::filesystem::path folder;

    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("records-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::DataFolder::SetPath(folder);
        PlayerPersistentData::isLoaded = false;
    }
    void TearDown() override {
        engine::DataFolder::SetPath({});
        PlayerPersistentData::isLoaded = false;
        std::error_code ignored;
        // The error_code overload reports a failed delete instead of throwing out of TearDown.
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path File(const std::string& name) const { return folder / name; }
    // The placeholder tells an unreadable file apart from an empty one.
    std::string Text(const std::string& name) const { return engine::Files::ReadText(File(name)).value_or("<missing>"); }
    void Write(const std::string& name, const std::string& text) const { ASSERT_TRUE(engine::Files::WriteText(File(name), text)); }

    // The shipped content folder (the build's copy of data/).
    static std::filesystem::path ContentFolder() {
        if (const char* dir = std::getenv("GAME_CONTENT_DIR")) return dir;
        if (const char* source = std::getenv("GAME_SOURCE_DIR")) return std::filesystem::path(source) / "data";
        return "content";
    }
};
