/*
 * Loads the designer scene through the game's own scene registration and checks what a user gets
 * from its download button and its two ways back. SetUp writes a settings file, names it in the
 * engine options, registers the scenes and loads the designer scene, in that order. The tests then
 * find buttons by object name, tap them, and read the downloader's status or the name of the
 * active scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/GameScenes.h"
#include "app/designer/DesignerScene.h"
#include "app/mainmenu/MainMenuScene.h"
#include "engine/app/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/storage/Files.h"
#include "engine/ui/RichText.h"
#include "game/support/GameWorld.h"
#include "tools/designer/SpreadsheetDownloader.h"
#include "tools/designer/SpreadsheetDownloaderSettings.h"

namespace {

// The designer scene as the game registers it, with `--designer-settings` naming a
// settings file whose address is left empty, as the shipped one is.
struct DesignerSceneTest : GameWorld {
    void SetUp() override {
        GameWorld::SetUp();
        const std::filesystem::path settings = folder / "designer-settings.json";
        engine::Files::WriteText(settings, R"({"documentId": "Doc", "sheetId": "0", "exportBaseAddress": ""})");
        engine::EngineOptions options;
        options.gameFlags["--designer-settings"] = settings.string();
        RegisterGameScenes(scenes, options);
        scenes.LoadScene(DesignerScene::SCENE_NAME);
        Frame();
    }
    void TearDown() override {
        // The override is static and outlives the fixture, so without this later tests would still
        // be pointed at this test's file.
        SpreadsheetDownloaderSettings::SetOverrideFile({});
        GameWorld::TearDown();
    }

    // Searches depth first, a parent before its children, and returns the first match or null. Of
    // two objects with the same name, only the earlier one is found.
    static engine::GameObject* NamedUnder(engine::Transform* parent, const std::string& name) {
        if (parent->gameObject()->Name() == name) return parent->gameObject();
        for (engine::Transform* child : parent->Children()) {
            if (engine::GameObject* found = NamedUnder(child, name)) return found;
        }
        return nullptr;
    }
    engine::GameObject* Named(const std::string& name) {
        for (engine::GameObject* root : scenes.ActiveScene()->RootObjects()) {
            if (engine::GameObject* found = NamedUnder(root->transform(), name)) return found;
        }
        // Reached only when no root holds the name. The failure is recorded but the test goes on,
        // so callers still have to check for null before they tap.
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
    // With no active scene this is false, so it can be asked at any moment during a scene change.
    bool OnScene(const std::string& name) const { return scenes.ActiveScene() && scenes.ActiveScene()->Name() == name; }
};

TEST_F(DesignerSceneTest, WithoutAConfiguredAddressTheDownloadSaysSoOnScreen) {
    auto* downloader = scenes.FindObjectOfType<SpreadsheetDownloader>();
    ASSERT_NE(downloader, nullptr);
    ASSERT_NE(downloader->statusText, nullptr);
    engine::GameObject* button = Named(DesignerScene::DOWNLOAD_BUTTON);
    ASSERT_NE(button, nullptr);
    Tap(button);
    EXPECT_EQ(downloader->LastStatus(), SpreadsheetDownloader::Status::Failed);
    // Looks for part of the text only, so the message may say more around it.
    EXPECT_NE(downloader->statusText->GetText().find("No spreadsheet address is configured"), std::string::npos)
        << downloader->statusText->GetText();
    EXPECT_TRUE(OnScene(DesignerScene::SCENE_NAME));
}

TEST_F(DesignerSceneTest, TheBackButtonAndTheBackKeyReturnToTheMainMenu) {
    // The functions capture nothing and are handed the running test instead, which gives them its
    // helpers.
    const std::function<void(DesignerSceneTest&)> ways[] = {
        [](DesignerSceneTest& world) {
            engine::GameObject* back = world.Named(DesignerScene::BACK_BUTTON);
            // A failed ASSERT leaves only this function, not the test; the loop below then goes on
            // to its own check of the scene.
            ASSERT_NE(back, nullptr);
            world.Tap(back);
        },
        [](DesignerSceneTest& world) {
            // The key is only queued here; the frame that follows lets the scene react to it.
            engine::Input::InjectBackKey();
            world.Frame();
        },
    };
    for (size_t way = 0; way < std::size(ways); ++way) {
        SCOPED_TRACE(way == 0 ? "back button" : "back key");
        // The first way starts in the scene SetUp loaded. It ends in the main menu, so the second
        // way has to load the designer scene again.
        if (!OnScene(DesignerScene::SCENE_NAME)) {
            scenes.LoadScene(DesignerScene::SCENE_NAME);
            Frame();
        }
        ASSERT_TRUE(OnScene(DesignerScene::SCENE_NAME));
        ways[way](*this);
        // Frames that move real time too: the curtain's transitions run on it.
        for (int frame = 0; frame < 60 && !OnScene(MainMenuScene::SCENE_NAME); ++frame) Frame();
        // The wait gives up after 60 frames, so a way that does not lead back fails here and does
        // not hang.
        EXPECT_TRUE(OnScene(MainMenuScene::SCENE_NAME)) << scenes.ActiveScene()->Name();
    }
}

} // namespace
