#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/video/VideoPlayer.h"

// The game's own frame loop with its headless clock (a fixed quarter second a frame)
// and the real mixer (SDL's dummy audio driver): the intro's sound becomes a mixer
// clip of the clip's length, and the end comes once, 7 s of frames after Play.
TEST(VideoInTheEngine, TheIntroPlaysThroughTheFrameLoopWithItsSoundOnTheMixer) {
    engine::EngineOptions options;
    options.headless = true;
    options.fixedDt = 0.25f;
    options.dataDir = (std::filesystem::temp_directory_path() / "engine-video-test-data").string();
    engine::Engine game(options);
    game.SetRenderingEnabled(false); // nothing here looks at pictures
    engine::VideoPlayer* player = nullptr;
    long playFrame = -1;
    std::vector<long> endFrames;
    game.Scenes().RegisterScene("Intro", [&](engine::Scene& scene) {
        player = scene.CreateGameObject("Intro")->AddComponent<engine::VideoPlayer>();
        player->SetClipPath("video/intro.mp4");
        player->OnLoopPointReached()
            .Subscribe([&](engine::VideoPlayer&) { endFrames.push_back(engine::Time::FrameCount()); })
            .Release();
        player->Play();
        playFrame = engine::Time::FrameCount();
    });
    ASSERT_TRUE(game.Start());
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->SoundClip(), nullptr);
    if (std::string(engine::AudioSystem::Instance()->Backend().Name()) == "SDL2_mixer") {
        EXPECT_NEAR(player->SoundClip()->Length(), 7.0f, 0.1f);
    }
    game.Step();
    auto* sound = player->gameObject()->GetComponent<engine::AudioSource>();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->IsPlaying()) << "played from the scene's builder, heard from the first frame";
    for (int i = 1; i < 32; ++i) game.Step();
    ASSERT_EQ(endFrames.size(), 1u);
    EXPECT_EQ(endFrames[0] - playFrame, 28) << "7 s at 0.25 s a frame";
    game.Shutdown();
}
