/*
 * Checks the on-screen debug log, which collects the lines sent to engine::Log, keeps a limited
 * number of them coloured by severity, and stays the same object when the scene changes. The
 * fixture registers two empty scenes and loads the first, and each test then gets the log through
 * EnsureDebugLog.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/designer/DebugPanelPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"
#include "engine/ui/RichText.h"
#include "game/support/GameWorld.h"
#include "tools/designer/DebugLog.h"

namespace {

struct DebugLogTest : GameWorld {
    void SetUp() override {
        GameWorld::SetUp();
        scenes.RegisterScene("First", [](engine::Scene&) {});
        scenes.RegisterScene("Second", [](engine::Scene&) {});
        scenes.LoadScene("First");
        Frame();
    }
    DebugLog* log = nullptr;
};

TEST_F(DebugLogTest, KeepsTheLastTenLinesNewestFirstColouredBySeverity) {
    log = DebugPanelPrefab::EnsureDebugLog(*scenes.ActiveScene());
    for (int i = 1; i <= 12; ++i) {
        const std::string text = "line " + std::to_string(i);
        if (i % 3 == 0) engine::Log::Warning(text);
        else if (i % 4 == 0) engine::Log::Error(text);
        else engine::Log::Info(text);
    }
    EXPECT_EQ(log->Entries().size(), DebugLog::MAX_ENTRIES);
    const std::string expected =
        "<color=yellow>line 12</color>\n<color=white>line 11</color>\n<color=white>line 10</color>\n"
        "<color=yellow>line 9</color>\n<color=red>line 8</color>\n<color=white>line 7</color>\n"
        "<color=yellow>line 6</color>\n<color=white>line 5</color>\n<color=red>line 4</color>\n"
        "<color=yellow>line 3</color>";
    EXPECT_EQ(log->ComposedText(), expected);
    Frame();
    EXPECT_EQ(log->logText->GetText(), expected);
}

TEST_F(DebugLogTest, ShowsOverEverySceneUntilHiddenAndIsMadeOnce) {
    log = DebugPanelPrefab::EnsureDebugLog(*scenes.ActiveScene());
    EXPECT_FALSE(log->canvas->Enabled()) << "hidden until asked";
    DebugLog::ShowLog(true);
    EXPECT_TRUE(log->canvas->Enabled());
    scenes.LoadScene("Second");
    Frames(2);
    ASSERT_EQ(DebugPanelPrefab::EnsureDebugLog(*scenes.ActiveScene()), log) << "kept across the load, not made again";
    EXPECT_TRUE(log->canvas->Enabled());
    engine::Log::Info("after the load");
    // The entries are stored oldest first, so the newest is at the back, while ComposedText shows
    // it at the top.
    EXPECT_EQ(log->Entries().back().logString, "after the load");
    log->HideLog();
    EXPECT_FALSE(log->canvas->Enabled());
    DebugLog::ShowLog(true);
    DebugLog::ShowLog(false);
    EXPECT_FALSE(log->canvas->Enabled());
}

} // namespace
