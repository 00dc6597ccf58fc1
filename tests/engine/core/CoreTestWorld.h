#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineRunner.h"

// A scene manager stepped by hand through the core's frame phases, with exact
// frame times and one empty scene "Test" loaded.
struct CoreTestWorld : ::testing::Test {
    engine::SceneManager scenes;
    engine::Scene* scene = nullptr;

    void SetUp() override {
        engine::Time::Reset();
        scenes.RegisterScene("Test", [](engine::Scene&) {});
        scene = scenes.LoadScene("Test");
    }
    void TearDown() override { engine::Time::Reset(); }

    void Frame(float dt = 0.1f) {
        engine::Time::BeginFrame(dt);
        scenes.RunStarts();
        scenes.RunUpdates();
        engine::RoutineRunner::ResumeAll(engine::RoutineRunner::Phase::Update);
        scenes.RunLateUpdates();
        engine::RoutineRunner::ResumeAll(engine::RoutineRunner::Phase::EndOfFrame);
        scenes.ProcessDestroys();
        scenes.ProcessLoads();
    }
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
};
