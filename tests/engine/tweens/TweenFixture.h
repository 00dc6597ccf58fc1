#pragma once

#include <gtest/gtest.h>

#include "engine/tweens/TweenManager.h"

// Starts and ends every test with an empty tween manager, and steps it by hand.
struct TweenFixture : ::testing::Test {
    void SetUp() override { engine::TweenManager::KillAll(false); }
    void TearDown() override { engine::TweenManager::KillAll(false); }

    // One manager update; scaled time runs at `timeScale` of the frame.
    static void Frame(float dt, float timeScale = 1.0f) { engine::TweenManager::Update(dt * timeScale, dt); }
    static void Frames(int count, float dt, float timeScale = 1.0f) {
        for (int i = 0; i < count; ++i) Frame(dt, timeScale);
    }
};
