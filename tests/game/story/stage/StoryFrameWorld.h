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

// A headless story scene for the stage and its presenters: one scene "Test" stepped
// through the frame loop's phases by hand (starts, updates, routines, tweens, late
// updates, end of frame, destroys) with exact frame times. The screen is the 1920x1080
// reference; random numbers are seeded.
struct StoryFrameWorld : HeadlessWorld {
    static constexpr float DT = 0.05f;
    engine::Scene* scene = nullptr;

    void SetUp() override {
        HeadlessWorld::SetUp();
        engine::Screen::SetSize(1920, 1080);
        engine::Random::Seed(11);
        scenes.RegisterScene("Test", [](engine::Scene&) {});
        scene = scenes.LoadScene("Test");
    }
    void TearDown() override {
        engine::Screen::Reset();
        HeadlessWorld::TearDown();
    }

    void Frame(float dt = DT) { HeadlessWorld::Frame(dt); }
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
