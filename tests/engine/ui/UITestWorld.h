#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"

// A scene with an event system and helpers to build canvases and rects. The screen is
// the 1920x1080 reference, so screen pixels equal canvas units.
struct UITestWorld : ::testing::Test {
    engine::SceneManager scenes;
    engine::Scene* scene = nullptr;
    engine::EventSystem* events = nullptr;

    void SetUp() override {
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Screen::Reset();
        scenes.RegisterScene("Test", [](engine::Scene&) {});
        scene = scenes.LoadScene("Test");
        events = scene->CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Time::Reset();
    }

    engine::Canvas* MakeCanvas(const std::string& name, int sortOrder = 0) {
        engine::GameObject* object = scene->CreateGameObject(name);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({1920.0f, 1080.0f});
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->SetSortOrder(sortOrder);
        return canvas;
    }

    // A child rect anchored at the parent's bottom-left, pivot bottom-left, so
    // `area` is its rectangle in the parent's space.
    engine::RectTransform* MakeRect(engine::GameObject* parent, const std::string& name, engine::Rect area) {
        engine::GameObject* object = parent->CreateChild(name);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
        rect->SetPivot({0.0f, 0.0f});
        rect->SetSizeDelta(area.Size());
        rect->SetAnchoredPosition(area.Min());
        return rect;
    }

    // One frame of input: queued touches become this frame's, then the system routes them.
    void Step() {
        engine::Time::BeginFrame(1.0f / 60.0f);
        engine::Input::BeginFrame();
        events->Process();
    }
    void Down(engine::Vector2 p) { engine::Input::InjectTouchDown(p); Step(); }
    void MoveTo(engine::Vector2 p) { engine::Input::InjectTouchMove(p); Step(); }
    void Up(engine::Vector2 p) { engine::Input::InjectTouchUp(p); Step(); }
    void Tap(engine::Vector2 p) { Down(p); Up(p); }
};
