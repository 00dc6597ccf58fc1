#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSceneServices.h"
#include "app/gallery/GalleryPrefab.h"
#include "app/views/AppViews.h"
#include "chapters/gallery/GalleryController.h"
#include "chapters/gallery/UIGallery.h"
#include "chapters/gallery/UIGalleryCGPanel.h"
#include "chapters/gallery/UIGalleryItem.h"
#include "content/story/StoryContentTypes.h"
#include "economy/PlayerAccountManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "game/support/GameWorld.h"
#include "records/GameRecordAssets.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UIMenu.h"

// A scene with the gallery over an empty menu canvas, its own record assets in the test's
// data folder, an account manager, and a content overlay of CG models:
//
//   COMMON: CG_C_EARLY (1,2; 30 coins), CG_C_MID (2,5; free), CG_C_LATE (3,1; free)
//   YE: CG_YE (11,1; 20 coins)      KIT: CG_KIT (12,3; free)
//   LAM: CG_LAM_NO_PICTURE (13,1; 10 coins; its picture file does not exist)
//   WHITE: none
//
// Every CG model of the shipped content is listed too; the tests follow CG_CP01_01 (1,1;
// 30 coins) among them and leave the rest to ListedAmongTheOverlay.
struct GalleryWorld : GameWorld {
    static constexpr const char* SCENE_NAME = "GalleryTestScene";

    std::filesystem::path content;
    std::unique_ptr<GameRecordAssets> records;
    GalleryPrefab::Parts parts;
    std::vector<std::string> warnings;
    std::vector<std::string> infos;
    engine::Connection logLines;

    void SetUp() override {
        GameWorld::SetUp();
        content = folder / "gallery-content";
        WriteContent();
        RegisterStoryContentTypes(engine::Assets::System());
        engine::Assets::System().AddCatalog(content / "catalog.json", content);
        records = std::make_unique<GameRecordAssets>(GameRecordAsset::ContentFolder());
        scenes.RegisterScene(SCENE_NAME, [this](engine::Scene& scene) { BuildScene(scene); });
        logLines = engine::Log::OnLine().Subscribe([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Warning) warnings.push_back(line);
            if (level == engine::LogLevel::Info) infos.push_back(line);
        });
    }
    void TearDown() override {
        logLines.Disconnect();
        scenes.UnloadAll();
        // The overlay's catalog goes with the asset system; the next test starts clean.
        engine::Assets::Reset();
        GameWorld::TearDown();
    }

    void WriteContent() {
        std::filesystem::create_directories(content);
        // Pictures are named in the shipped content folder.
        constexpr const char* PICTURE = "art/story/cg/CG_CP01_01_key.svg";
        struct Cg {
            const char* id;
            const char* category;
            int chapter, section, coin;
            const char* picture;
        };
        const Cg cgs[] = {
            {"CG_C_LATE", "COMMON", 3, 1, 0, PICTURE}, {"CG_C_EARLY", "COMMON", 1, 2, 30, PICTURE},
            {"CG_YE", "YE", 11, 1, 20, PICTURE},       {"CG_C_MID", "COMMON", 2, 5, 0, PICTURE},
            {"CG_KIT", "KIT", 12, 3, 0, PICTURE},      {"CG_LAM_NO_PICTURE", "LAM", 13, 1, 10, "art/none.png"},
        };
        std::string catalog = R"({"assets": [)";
        for (const Cg& cg : cgs) {
            std::ofstream(content / (std::string(cg.id) + ".json"))
                << "{\"id\": \"" << cg.id << "\", \"category\": \"" << cg.category << "\", \"chapterID\": {\"chapter\": "
                << cg.chapter << ", \"section\": " << cg.section << "}, \"coin\": " << cg.coin << ", \"fullCG\": \""
                << cg.picture << "\"}";
            if (catalog.back() == '}') catalog += ",";
            catalog += std::string(R"({"address": "Assets/Test/Gallery/)") + cg.id + R"(.asset", "type": "StoryCGModel", "file": ")" +
                       cg.id + R"(.json", "labels": ["CG"]})";
        }
        std::ofstream(content / "catalog.json") << catalog << "]}";
    }

    void BuildScene(engine::Scene& scene) {
        GameSceneServices::Build(scene);
        scene.CreateGameObject("Account")->AddComponent<PlayerAccountManager>()->playerAccountRecordAsset =
            &records->playerAccountRecordAsset;
        AppViews::AddCanvas(scene, "MenuCanvas");
        parts = GalleryPrefab::Build(scene, nullptr);
        parts.controller->chapterRecordAsset = &records->chapterRecordAsset;
    }

    ChapterRecord& Chapters() { return records->chapterRecordAsset.ChapterRecord(); }
    PlayerAccountRecord& Account() { return records->playerAccountRecordAsset.PlayerAccountRecord(); }
    // The story has shown the CG; `paid` as if its price was paid in the gallery.
    void SeeCG(const std::string& id, bool paid = false) {
        Chapters().UnlockCG(id);
        if (paid) Chapters().GetCG(id)->SetIsAvailable(true);
    }

    // Loads the scene and opens the gallery once its models have arrived.
    void OpenGallery() {
        scenes.LoadScene(SCENE_NAME);
        Frames(3);
        ASSERT_TRUE(parts.controller->IsReady());
        parts.menu->Show(true);
        Frames(15);
    }
    void OpenCategory(int category) {
        engine::GameObject* button = Find(GalleryPrefab::CATEGORY_BUTTON_PREFIX + std::to_string(category));
        ASSERT_NE(button, nullptr);
        Tap(button);
        Frames(15);
    }
    void Back() {
        engine::Input::InjectBackKey();
        Frames(15);
    }

    // The active object of that name, or null.
    engine::GameObject* Find(const std::string& name) const {
        for (engine::Button* button : scenes.FindObjectsOfType<engine::Button>()) {
            if (button->gameObject()->Name() == name && button->gameObject()->ActiveInHierarchy()) return button->gameObject();
        }
        return nullptr;
    }
    UIGalleryItem* Tile(const std::string& id) const {
        engine::GameObject* object = Find(UIGalleryItem::OBJECT_NAME_PREFIX + id);
        return object ? object->GetComponent<UIGalleryItem>() : nullptr;
    }
    // The ids of the active tiles, in grid order.
    // The ids the tests follow, in the order given: the overlay's and CG_CP01_01, without the
    // other shipped CGs (the story adds them as it grows).
    static std::vector<std::string> ListedAmongTheOverlay(const std::vector<std::string>& ids) {
        std::vector<std::string> followed;
        for (const std::string& id : ids) {
            if (id == "CG_CP01_01" || id.rfind("CG_CP", 0) != 0) followed.push_back(id);
        }
        return followed;
    }
    std::vector<std::string> TileIds() const {
        std::vector<std::string> ids;
        for (engine::Transform* child : parts.cgPanel->cgItemParent->Children()) {
            if (!child->gameObject()->ActiveSelf()) continue;
            if (auto* item = child->gameObject()->GetComponent<UIGalleryItem>()) ids.push_back(item->Id());
        }
        return ids;
    }
    void TapTile(const std::string& id) {
        UIGalleryItem* tile = Tile(id);
        ASSERT_NE(tile, nullptr) << id;
        Tap(tile->gameObject());
        Frames(10);
    }

    template <typename T>
    T* OpenDialog() const {
        for (T* dialog : scenes.FindObjectsOfType<T>()) {
            if (dialog->gameObject()->ActiveInHierarchy() && dialog->IsOpen()) return dialog;
        }
        return nullptr;
    }
    std::string OpenNoticeText() const {
        UIDialog_Notice* notice = OpenDialog<UIDialog_Notice>();
        return notice ? notice->noticeText->GetText() : std::string();
    }
    std::string OpenQuestionText() const {
        UIDialog_AskConfirm* ask = OpenDialog<UIDialog_AskConfirm>();
        return ask ? ask->mainText->GetText() : std::string();
    }
    void AnswerQuestion(bool confirm) {
        UIDialog_AskConfirm* ask = OpenDialog<UIDialog_AskConfirm>();
        ASSERT_NE(ask, nullptr);
        Tap((confirm ? ask->confirmButton : ask->cancelButton)->gameObject());
        Frames(10);
    }
    void CloseNotice() {
        UIDialog_Notice* notice = OpenDialog<UIDialog_Notice>();
        ASSERT_NE(notice, nullptr);
        Tap(notice->confirmButton->gameObject());
        Frames(10);
    }
};
