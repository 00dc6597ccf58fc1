#pragma once

#include <gtest/gtest.h>

#include "engine/app/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/tweens/TweenManager.h"

// The common ground of the game's headless tests (UI, dialogue panel, story stage): a scene manager stepped through
// the engine's own frame order (RunFrame) with exact frame times, clean time, input and
// tweens around every test, and taps on named objects. The screen is the 1920x1080
// reference, so screen pixels are canvas units. Derived worlds register and load their
// scenes in SetUp.
struct HeadlessWorld : ::testing::Test {
    static constexpr float DT = 0.1f;

    engine::SceneManager scenes;

    void SetUp() override {
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Screen::Reset();
        engine::TweenManager::KillAll();
    }
    void TearDown() override {
        engine::TweenManager::KillAll();
        engine::Input::Reset();
        engine::Time::Reset();
    }

    void Frame(float dt = DT) {
        engine::Time::BeginFrame(dt);
        engine::RunFrame(scenes);
    }
    void Frames(int count, float dt = DT) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
    // A press and a release at the centre of the object's rect, one frame each.
    void Tap(engine::GameObject* object) {
        auto* rect = dynamic_cast<engine::RectTransform*>(object->transform());
        ASSERT_NE(rect, nullptr) << object->Name();
        engine::Vector2 centre = rect->CanvasRect().Center();
        engine::Input::InjectTouchDown(centre);
        Frame();
        engine::Input::InjectTouchUp(centre);
        Frame();
    }
};
