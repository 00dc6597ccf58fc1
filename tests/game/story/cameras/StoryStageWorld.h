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
#include "game/support/HeadlessWorld.h"

// A headless story stage: one scene "Test" stepped in the engine's frame order by
// hand (starts, updates, routines, tweens, late updates, end of frame, destroys) with
// exact frame times (tween timings use steps of 1/8 s, which add up without rounding).
// The screen is the 1920x1080 reference unless a test changes it;
// random numbers are seeded.
struct StoryStageWorld : HeadlessWorld {
    engine::Scene* scene = nullptr;

    void SetUp() override {
        HeadlessWorld::SetUp();
        engine::Random::Seed(7);
        scenes.RegisterScene("Test", [](engine::Scene&) {});
        scene = scenes.LoadScene("Test");
    }
    void TearDown() override {
        engine::Screen::Reset();
        HeadlessWorld::TearDown();
    }

    static constexpr float STEP = 0.125f;

    // Steps frames of `dt` until `seconds` have passed.
    void Run(float seconds, float dt = STEP) {
        int count = static_cast<int>(seconds / dt + 0.5f);
        Frames(count, dt);
    }

    // A small named picture (a 10 x 20 pixel solid, pivot at its bottom centre).
    static std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
        auto sprite = engine::Sprite::Create(engine::Texture::CreateSolid(10, 20, engine::Color::White(), name),
                                             engine::Rect{0.0f, 0.0f, 10.0f, 20.0f}, {0.5f, 0.1f});
        sprite->SetName(name);
        return sprite;
    }
};
