#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorJson.h"
#include "engine/core/CoreTestWorld.h"

// A core world with one animated object "Panel" (children "Card" and "Card/Badge")
// and helpers to give its animator a controller written inline as JSON.
struct AnimatorTestWorld : CoreTestWorld {
    engine::GameObject* panel = nullptr;
    engine::GameObject* card = nullptr;
    engine::GameObject* badge = nullptr;
    engine::Animator* animator = nullptr;

    void SetUp() override {
        CoreTestWorld::SetUp();
        panel = scene->CreateGameObject("Panel");
        card = panel->CreateChild("Card");
        badge = card->CreateChild("Badge");
        animator = panel->AddComponent<engine::Animator>();
    }

    static std::shared_ptr<engine::AnimatorController> Read(std::string_view json) {
        std::string problem;
        auto controller = engine::AnimatorJson::ReadController(json, problem);
        EXPECT_TRUE(controller) << problem;
        return controller;
    }
    void Use(std::string_view json) { animator->SetController(Read(json)); }
};
