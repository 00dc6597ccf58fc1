#pragma once

#include "engine/input/Input.h"

#include <string>

#include "dialogue/StoryBuilder.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/story/controller/StorySceneWorld.h"
#include "story/controls/SkipDialogue.h"
#include "story/controls/StoryControlKeys.h"
#include "story/controls/StoryDialogueLogBehaviour.h"
#include "story/controls/StoryIntroBehaviour.h"
#include "story/controls/StoryKeyboardControls.h"
#include "story/controls/StoryMenuBehaviour.h"
#include "story/controls/UIStorySceneControlBar.h"
#include "ui/UIController.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialogPrefabs.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/dialogue/UIDialoguePanel.h"
#include "ui/dialogue/UISubtitlePanel.h"

// The real story scene with the services its controls use around it (an event system, the
// UI controller with its system canvas, the dialog controller), and the controls found
// after Build(). Preferences and the control keys start empty.
struct StoryControlsWorld : StorySceneWorld {
    UIController* ui = nullptr;
    StoryIntroBehaviour* intro = nullptr;
    SkipDialogue* skip = nullptr;
    UIStorySceneControlBar* bar = nullptr;
    StoryMenuBehaviour* menu = nullptr;
    StoryDialogueLogBehaviour* log = nullptr;
    StoryKeyboardControls* keys = nullptr;
    UIDialoguePanel* panel = nullptr;

    void SetUp() override {
        StorySceneWorld::SetUp();
        engine::PreferenceStore::DeleteAll();
        engine::Input::Reset();
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::PreferenceStore::DeleteAll();
        StorySceneWorld::TearDown();
    }

    void BuildControls() {
        AddServices(*scene);
        Build();
        intro = Find<StoryIntroBehaviour>();
        skip = Find<SkipDialogue>();
        bar = Find<UIStorySceneControlBar>();
        menu = Find<StoryMenuBehaviour>();
        log = Find<StoryDialogueLogBehaviour>();
        keys = Find<StoryKeyboardControls>();
        panel = Find<UIDialoguePanel>();
    }

    void AddServices(engine::Scene& into) {
        into.CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* canvasObject = into.CreateGameObject("SystemCanvas");
        canvasObject->AddComponent<engine::RectTransform>()->SetSizeDelta({1920.0f, 1080.0f});
        auto* systemCanvas = canvasObject->AddComponent<engine::Canvas>();
        systemCanvas->SetSortOrder(100);
        ui = into.CreateGameObject("UIController")->AddComponent<UIController>();
        ui->systemUICanvas = systemCanvas;
        UIDialogPrefabs::BuildDialogController(into, canvasObject->transform());
    }

    // The question on screen, or null.
    static UIDialog_AskConfirm* Asked() {
        UIDialogController* dialogs = UIDialogController::Instance();
        return dialogs && dialogs->QueueLength() > 0 ? dynamic_cast<UIDialog_AskConfirm*>(dialogs->QueueHead()) : nullptr;
    }
    // Answers the question on screen and lets it close.
    void Answer(bool confirm) {
        UIDialog_AskConfirm* ask = Asked();
        ASSERT_NE(ask, nullptr);
        (confirm ? ask->confirmButton : ask->cancelButton)->Press();
        Run(1.0f);
    }
};
