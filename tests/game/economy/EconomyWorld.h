#pragma once

#include <chrono>
#include <string>

#include "app/localisation/LocalizationAssets.h"
#include "app/localisation/TextEmojiAtlas.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/WallClock.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RichText.h"
#include "game/support/GameWorld.h"
#include "records/ChapterRecordAsset.h"
#include "records/DateTimeText.h"
#include "records/PlayerAccountRecordAsset.h"
#include "ui/UIController.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialogPrefabs.h"
#include "ui/UIDialog_Notice.h"
#include "dialogue/text/Localization.h"

// A menu scene for the economy: event system, a screen canvas, the UI controller with the
// shipped text table (English) and the dialog controller, over a fresh data folder. The
// account and chapter records are the test's own (a new game), and the wall clock is fixed
// at NOON of 2026-12-24 until a test moves it. Frames are 0.25 s, exact in binary, so
// waits of whole and half seconds end on known frames.
struct EconomyWorld : GameWorld {
    static constexpr float STEP = 0.25f;

    engine::Scene* scene = nullptr;
    engine::Canvas* canvas = nullptr;
    UIDialogController* dialogs = nullptr;
    PlayerAccountRecordAsset accountAsset;
    ChapterRecordAsset chapterAsset;

    static std::chrono::local_seconds At(const char* text) { return *DateTimeText::ParseLocal(text); }

    void SetUp() override {
        GameWorld::SetUp();
        TextEmojiAtlas::EnsureRegistered(); // the bar's and the notices' icons
        engine::WallClock::SetFixed(At("2026-12-24 12:00:00"));
        Account().Reset();
        chapterAsset.ChapterRecord().Reset();
        scenes.RegisterScene("Menu", [this](engine::Scene& built) { Build(built); });
        scene = scenes.LoadScene("Menu");
    }
    void TearDown() override {
        GameWorld::TearDown();
        engine::WallClock::Reset();
    }
    void Build(engine::Scene& built) {
        built.CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* system = built.CreateGameObject("SystemCanvas");
        system->AddComponent<engine::RectTransform>();
        auto* systemCanvas = system->AddComponent<engine::Canvas>();
        systemCanvas->SetSortOrder(100);
        auto* ui = built.CreateGameObject("UIController")->AddComponent<UIController>();
        ui->systemUICanvas = systemCanvas;
        ui->textTable = LocalizationAssets::UITextTable();
        dialogs = UIDialogPrefabs::BuildDialogController(built);
        engine::GameObject* screen = built.CreateGameObject("Canvas");
        screen->AddComponent<engine::RectTransform>();
        canvas = screen->AddComponent<engine::Canvas>();
    }

    PlayerAccountRecord& Account() { return accountAsset.PlayerAccountRecord(); }

    void Step(int count = 1) { Frames(count, STEP); }
    // The texts of the notices spawned and not yet recycled, in spawn order.
    std::vector<std::string> Notices() {
        std::vector<std::string> texts;
        engine::Transform* system = scene->Find("SystemCanvas")->transform();
        for (int i = 0; i < system->ChildCount(); ++i) {
            engine::GameObject* child = system->GetChild(i)->gameObject();
            auto* notice = child->GetComponent<UIDialog_Notice>();
            if (notice && child->ActiveSelf()) texts.push_back(notice->noticeText->GetText());
        }
        return texts;
    }
};
