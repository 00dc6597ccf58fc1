#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/FrameLoop.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tweens/TweenManager.h"

// A headless world for sound: one empty scene "Test", an audio system on the null
// backend (`heard` reads what would be heard), and frames stepped by hand in the
// engine's order (asset loads, updates, tweens, then the audio update).
struct AudioTestWorld : ::testing::Test {
    engine::SceneManager scenes;
    engine::Scene* scene = nullptr;
    std::unique_ptr<engine::AudioSystem> audio;
    engine::NullAudioBackend* heard = nullptr;

    void SetUp() override {
        engine::Time::Reset();
        engine::TweenManager::KillAll(false);
        audio = std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>());
        heard = audio->Recorder();
        scenes.RegisterScene("Test", [](engine::Scene&) {});
        scene = scenes.LoadScene("Test");
    }
    void TearDown() override {
        scenes.UnloadAll();
        engine::TweenManager::KillAll(false);
        audio.reset();
        engine::Assets::Reset();
        engine::Time::Reset();
    }

    void Frame(float dt = 0.1f) {
        engine::Time::BeginFrame(dt);
        engine::RunFrame(scenes, {nullptr, audio.get()});
    }
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }

    engine::AudioSource* AddSource(const std::string& name) {
        return scene->CreateGameObject(name)->AddComponent<engine::AudioSource>();
    }
    // A clip without samples; the null backend plays it for `length` seconds.
    static engine::AudioClipPtr Clip(const std::string& name, float length = 10.0f) {
        return engine::AudioClip::Create(name, length, std::make_shared<char>(0));
    }
};
