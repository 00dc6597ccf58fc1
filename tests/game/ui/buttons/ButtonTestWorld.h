#pragma once

#include <string>

#include "app/audio/AudioController.h"
#include "engine/audio/AudioTestWorld.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

// A screen of buttons on the null audio backend with the game's audio object: a
// 1920x1080 canvas (screen pixels equal canvas units), an event system, and frames
// stepped in the engine's order with touches injected before them.
struct ButtonTestWorld : AudioTestWorld {
    engine::GameObject* canvas = nullptr;

    void SetUp() override {
        AudioTestWorld::SetUp();
        engine::Input::Reset();
        engine::Screen::Reset();
        scene->CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        AudioController::Build(*scene);
        canvas = scene->CreateGameObject("Canvas");
        canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({1920.0f, 1080.0f});
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Screen::Reset();
        AudioTestWorld::TearDown();
    }

    // An image at `area` (bottom-left origin) under the canvas; touches at its centre hit it.
    engine::GameObject* Widget(const std::string& name, engine::Rect area = {100, 100, 200, 100}) {
        engine::GameObject* object = canvas->CreateChild(name);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(area.Size());
        rect->SetAnchoredPosition(area.Center());
        object->AddComponent<engine::Image>();
        return object;
    }

    // The frame loop reads input at the start of each frame.
    void Step(float dt = 1.0f / 60.0f) { Frame(dt); }
    void Down(engine::Vector2 p, int id = 0, float dt = 1.0f / 60.0f) {
        engine::Input::InjectTouchDown(p, id);
        Step(dt);
    }
    void Up(engine::Vector2 p, int id = 0, float dt = 1.0f / 60.0f) {
        engine::Input::InjectTouchUp(p, id);
        Step(dt);
    }
    void Click(engine::Vector2 p) {
        Down(p);
        Up(p);
    }

    int Plays(const std::string& clip) const {
        int plays = 0;
        for (const engine::NullAudioBackend::Record& record : heard->Records()) {
            if (record.kind == engine::NullAudioBackend::Kind::Play && record.clip == clip) ++plays;
        }
        return plays;
    }
};
