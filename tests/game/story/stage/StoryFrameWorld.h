#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/tweens/TweenManager.h"

// A headless story scene for the stage and its presenters: one scene "Test" stepped
// through the frame loop's phases by hand (starts, updates, routines, tweens, late
// updates, end of frame, destroys) with exact frame times. The screen is the 1920x1080
// reference; random numbers are seeded.
struct StoryFrameWorld : ::testing::Test {
    static constexpr float DT = 0.05f;
    engine::SceneManager scenes;
    engine::Scene* scene = nullptr;

    void SetUp() override {
        engine::Time::Reset();
        engine::Screen::Reset();
        engine::Screen::SetSize(1920, 1080);
        engine::TweenManager::KillAll();
        engine::Random::Seed(11);
        scenes.RegisterScene("Test", [](engine::Scene&) {});
        scene = scenes.LoadScene("Test");
    }
    void TearDown() override {
        engine::TweenManager::KillAll();
        engine::Screen::Reset();
        engine::Time::Reset();
    }

    void Frame(float dt = DT) {
        engine::Time::BeginFrame(dt);
        scenes.RunStarts();
        scenes.RunUpdates();
        engine::RoutineRunner::ResumeAll(engine::RoutineRunner::Phase::Update);
        engine::TweenManager::Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
        scenes.RunLateUpdates();
        engine::RoutineRunner::ResumeAll(engine::RoutineRunner::Phase::EndOfFrame);
        scenes.ProcessDestroys();
        scenes.ProcessLoads();
    }
    // Steps frames of `dt` until `seconds` have passed.
    void Run(float seconds, float dt = DT) {
        const int count = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < count; ++i) Frame(dt);
    }

    // A plain picture of `width` x `height` pixels (100 per unit), pivot at its centre.
    static std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name, int width, int height) {
        auto sprite = engine::Sprite::Create(engine::Texture::CreateSolid(width, height, engine::Color::White(), name));
        sprite->SetName(name);
        return sprite;
    }
};
