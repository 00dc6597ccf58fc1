#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/FrameLoop.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/video/VideoPlayer.h"

// A headless world for video: one empty scene "Test", audio on the null backend
// (`heard` reads what would be heard), and frames stepped by hand through the engine's
// frame order with exact frame times. `backend` is null until a test draws.
struct VideoTestWorld : ::testing::Test {
    // The clip the build makes from data/video/intro.video.
    static constexpr const char* INTRO = "video/intro.mp4";
    static constexpr const char* INTRO_ADDRESS = "Assets/Video/Intro.mp4";
    static constexpr double INTRO_SECONDS = 7.0;
    static constexpr double INTRO_FPS = 24.0;

    engine::SceneManager scenes;
    engine::Scene* scene = nullptr;
    std::unique_ptr<engine::AudioSystem> audio;
    engine::NullAudioBackend* heard = nullptr;
    std::unique_ptr<engine::OffscreenBackend> backend;
    int ends = 0;
    engine::Connection endConnection;

    void SetUp() override {
        engine::Time::Reset();
        engine::Screen::Reset();
        engine::Input::Reset();
        engine::RenderSystem::Invalidate();
        audio = std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>());
        heard = audio->Recorder();
        scenes.RegisterScene("Test", [](engine::Scene&) {});
        scene = scenes.LoadScene("Test");
    }
    void TearDown() override {
        endConnection.Disconnect();
        scenes.UnloadAll();
        audio.reset();
        engine::Assets::Reset();
        engine::Screen::Reset();
        engine::Input::Reset();
        engine::Time::Reset();
    }

    // A player of `clip` (a content path) whose end events are counted in `ends`.
    engine::VideoPlayer* AddPlayer(const std::string& clip = INTRO) {
        auto* player = scene->CreateGameObject("Video")->AddComponent<engine::VideoPlayer>();
        player->SetClipPath(clip);
        endConnection = player->OnLoopPointReached().Subscribe([this](engine::VideoPlayer&) { ++ends; });
        return player;
    }

    void Frame(float dt) {
        engine::Time::BeginFrame(dt);
        engine::RunFrame(scenes, {backend.get(), audio.get()});
    }
};
