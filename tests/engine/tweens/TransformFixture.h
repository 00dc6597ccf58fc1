#pragma once

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

// A tween fixture with one loaded empty scene to make game objects in.
struct TransformFixture : TweenFixture {
    engine::SceneManager scenes;
    engine::Scene* scene = nullptr;

    void SetUp() override {
        TweenFixture::SetUp();
        scenes.RegisterScene("Test", [](engine::Scene&) {});
        scene = scenes.LoadScene("Test");
    }

    engine::Transform& Make(const char* name, engine::Transform* parent = nullptr) {
        return *scene->CreateGameObject(name, parent)->transform();
    }
    // Destroys at once, as the end of a frame would.
    void DestroyNow(engine::Transform& transform) {
        engine::GameObject::Destroy(transform.gameObject());
        scenes.ProcessDestroys();
    }
};

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
