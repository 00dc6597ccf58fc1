#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/support/HeadlessWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/CanvasGeometry.h"
#include "engine/ui/EventSystem.h"
#include "ui/UIController.h"
#include "ui/UIMenu.h"

// A headless world for the UI framework: a scene "Test" with an event system, a system
// canvas and a UIController, stepped through the frame loop's phases by hand with exact
// frame times (0.1 s unless a test says otherwise). The screen is the 1920x1080
// reference, so screen pixels are canvas units.
struct UIWorld : HeadlessWorld {
    engine::Scene* scene = nullptr;
    engine::Canvas* systemCanvas = nullptr;
    UIController* ui = nullptr;

    void SetUp() override {
        HeadlessWorld::SetUp();
        scenes.RegisterScene("Test", [this](engine::Scene& built) { BuildUI(built); });
        scenes.RegisterScene("Other", [this](engine::Scene& built) { BuildUI(built); });
        scene = scenes.LoadScene("Test");
    }
    void BuildUI(engine::Scene& built) {
        built.CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* canvasObject = built.CreateGameObject("SystemCanvas");
        canvasObject->AddComponent<engine::RectTransform>()->SetSizeDelta({1920.0f, 1080.0f});
        systemCanvas = canvasObject->AddComponent<engine::Canvas>();
        ui = built.CreateGameObject("UIController")->AddComponent<UIController>();
        ui->systemUICanvas = systemCanvas;
    }

    void PressBack() {
        engine::Input::InjectBackKey();
        Frame();
    }
    // A child object of the system canvas that starts inactive, so a test can set its
    // fields before its components wake (as a scene builder does).
    engine::GameObject* MakeInactive(const std::string& name) {
        engine::GameObject* object = systemCanvas->gameObject()->CreateChild(name);
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({1920.0f, 1080.0f});
        return object;
    }
};

// A menu that records what the framework calls on it into a shared journal.
class JournalMenu : public UIMenu {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;

    void Open() override { Note("open"); }
    void Close() override { Note("close"); }
    void Awake() override {
        OnPushDown = [this] { Note("pushdown"); };
        OnPopUp = [this] { Note("popup"); };
        OnBack = [this] { Note("back"); };
    }
    void Note(const std::string& what) {
        if (journal) journal->push_back(label + " " + what);
    }
};
