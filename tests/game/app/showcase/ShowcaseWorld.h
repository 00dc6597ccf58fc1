#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/showcase/UIShowcase.h"
#include "dialogue/text/Localization.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "game/support/GameWorld.h"
#include "records/PlayerPersistentData.h"
#include "ui/UIManager.h"

// The showcase scene as the game loads it, on the null audio backend and a fresh data
// folder, in English unless a test switches. Frames run the engine's own order; taps go
// to named objects through injected touches.
//
// With SHOWCASE_SHOTS set to a folder, every frame is also drawn offscreen and Shot()
// writes the last one there as PNG, to look at the states a test reaches.
struct ShowcaseWorld : GameWorld {
    std::unique_ptr<engine::OffscreenBackend> backend;
    engine::Scene* scene = nullptr;
    UIShowcase* screen = nullptr;

    void SetUp() override {
        GameWorld::SetUp();
        if (std::getenv("SHOWCASE_SHOTS")) backend = engine::OffscreenBackend::Create();
        RegisterUIShowcase(scenes);
        scene = scenes.LoadScene(UIShowcase::SCENE_NAME);
        ASSERT_NE(scene, nullptr);
        screen = scene->Find("ShowcaseCanvas")->GetComponent<UIShowcase>();
        ASSERT_NE(screen, nullptr);
        Frames(10); // the views hide themselves on their first frame; everything settles
    }

    void Frame(float dt = DT) {
        engine::Time::BeginFrame(dt);
        engine::RunFrame(scenes, {backend.get(), audio.get()});
    }
    void Frames(int count, float dt = DT) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
    // A tap, then time for the animation it starts.
    void TapAndSettle(const std::string& path) {
        engine::GameObject* object = Object(path);
        ASSERT_NE(object, nullptr) << path;
        Tap(object);
        Frames(6);
    }
    void Tap(engine::GameObject* object) {
        auto* rect = dynamic_cast<engine::RectTransform*>(object->transform());
        ASSERT_NE(rect, nullptr) << object->Name();
        engine::Vector2 centre = rect->CanvasRect().Center();
        engine::Input::InjectTouchDown(centre);
        Frame();
        engine::Input::InjectTouchUp(centre);
        Frame();
    }
    void PressBack() {
        engine::Input::InjectBackKey();
        Frames(6);
    }
    engine::GameObject* Object(const std::string& path) const { return scene->Find(path); }

    void Shot(const std::string& name) const {
        if (!backend) return;
        backend->SaveLastFrame((std::filesystem::path(std::getenv("SHOWCASE_SHOTS")) / (name + ".png")).string());
    }
};
