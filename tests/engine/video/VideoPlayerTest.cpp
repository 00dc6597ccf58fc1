/*
 * Plays the intro clip through hand-stepped frames and checks what the player shows, how long it
 * runs, its sound and when its end event is raised. Other tests cover looping, stopping, a
 * truncated file and clips that cannot be opened. AddPlayer sets the clip path and counts end
 * events in the shared `ends`, and Frame advances by a given time, so position and frame index can
 * be worked out beforehand. The clip lasts 7 s at 24 frames a second: 168 frames, numbered 0 to
 * 167.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoTestWorld.h"
#include "support/LogCapture.h"

using engine::LogLevel;

struct VideoPlayerTest : VideoTestWorld {};

TEST_F(VideoPlayerTest, TheShippedIntroOpensByAddressWithItsSizeLengthAndSound) {
    auto* player = AddPlayer();
    player->SetClipAddress(INTRO_ADDRESS);
    ASSERT_TRUE(player->Prepare());
    EXPECT_EQ(player->Width(), 960);
    EXPECT_EQ(player->Height(), 540);
    EXPECT_DOUBLE_EQ(player->FrameRate(), INTRO_FPS);
    EXPECT_NEAR(player->Length(), INTRO_SECONDS, 1e-3);
    ASSERT_NE(player->GetTexture(), nullptr);
    EXPECT_EQ(player->GetTexture()->Width(), 960);
    EXPECT_EQ(player->GetTexture()->Height(), 540);
    ASSERT_NE(player->SoundClip(), nullptr) << "the intro has a sound track";
    EXPECT_NEAR(player->SoundClip()->Length(), INTRO_SECONDS, 0.1);
    EXPECT_FALSE(player->IsPlaying());
    // Prepare opens the clip without showing a picture: -1 means no frame yet, while Play goes to
    // 0.
    EXPECT_EQ(player->FrameIndex(), -1);
}

// Frames follow unscaled real time (the game's time scale is 0 throughout), overtaken
// frames are dropped, the sound plays along, and the end comes once, at the clip's length.
TEST_F(VideoPlayerTest, PlaysFramesByRealTimeAndReachesTheEndOnce) {
    engine::Time::SetTimeScale(0.0f);
    auto* player = AddPlayer();
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->FrameIndex(), 0) << "the first frame shows at once";
    EXPECT_EQ(heard->PlayingCount("intro"), 1);

    const float dt = 0.25f; // six frames of the clip per game frame
    // 7 / 0.25 = 28 steps. A quarter is exact in binary, so step * dt has no rounding error and
    // the equality checks hold.
    const int steps = static_cast<int>(INTRO_SECONDS / dt);
    for (int step = 1; step <= steps; ++step) {
        Frame(dt);
        double now = step * dt;
        ASSERT_DOUBLE_EQ(player->Time(), now);
        // At 7 s the formula gives 168, one past the last frame, hence the cap at 167.
        ASSERT_EQ(player->FrameIndex(), std::min(static_cast<long>(std::floor(now * INTRO_FPS)), 167L))
            << "at " << now << " s";
        ASSERT_EQ(ends, step == steps ? 1 : 0) << "at " << now << " s";
    }
    EXPECT_FALSE(player->IsPlaying());
    // Five of six frames are passed over in a step, about 139 in all.
    EXPECT_GT(player->DroppedFrames(), 100);
    for (int i = 0; i < 8; ++i) Frame(dt);
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(player->Time(), INTRO_SECONDS);

    player->Play(); // again from the start
    EXPECT_EQ(player->FrameIndex(), 0);
    Frame(1.0f);
    EXPECT_EQ(player->FrameIndex(), 24);
}

TEST_F(VideoPlayerTest, ALoopingClipStartsAgainAndRaisesTheEventEachTime) {
    auto* player = AddPlayer();
    player->SetLoop(true);
    player->Play();
    for (int i = 0; i < 29; ++i) Frame(0.25f); // 7.25 s
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(player->IsPlaying());
    // 7.25 s is one lap plus 0.25 s, and 0.25 * 24 = 6.
    EXPECT_DOUBLE_EQ(player->Time(), 0.25);
    EXPECT_EQ(player->FrameIndex(), 6);
    EXPECT_EQ(heard->PlayingCount("intro"), 1) << "the sound starts over with it";
    for (int i = 0; i < 28; ++i) Frame(0.25f);
    // 57 frames make 14.25 s, just past the second end at 14 s.
    EXPECT_EQ(ends, 2);
}

TEST_F(VideoPlayerTest, StopEndsPlaybackAndTheSoundWithoutTheEndEvent) {
    auto* player = AddPlayer();
    player->Play();
    Frame(1.0f);
    long shown = player->FrameIndex();
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(heard->PlayingCount("intro"), 0);
    // Ten more seconds outlast the 7 s clip, so an end event would have shown up if playback still
    // ran.
    for (int i = 0; i < 10; ++i) Frame(1.0f);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(player->FrameIndex(), shown) << "the frame stays where it stopped";
}

// A copy cut short (its index first, half its pictures) plays what it holds, keeps the
// last frame it had and still ends once at the length its index gives.
TEST_F(VideoPlayerTest, ACutShortClipPlaysWhatItHoldsAndEndsOnce) {
    auto cut = std::filesystem::temp_directory_path() / ("video-cut-" + std::to_string(::getpid()) + ".mp4");
    {
        std::ifstream in(std::filesystem::path(std::getenv("GAME_CONTENT_DIR")) / INTRO, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The temporary stream closes at the end of this statement, so the half file is written
        // out before the player opens it.
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    testing_support::LogCapture log;
    auto* player = AddPlayer(cut.string());
    player->Play();
    ASSERT_TRUE(player->IsPlaying());
    for (int i = 0; i < 40; ++i) Frame(0.25f);
    EXPECT_EQ(ends, 1);
    EXPECT_GT(player->FrameIndex(), 0);
    EXPECT_LT(player->FrameIndex(), 167);
    // Running out of pictures is not logged as an error.
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    std::filesystem::remove(cut);
}

// Callers wait for the end to go on: a clip that cannot be played says why once and
// ends in the next frame.
TEST_F(VideoPlayerTest, AClipThatCannotBeReadLogsOneErrorAndEndsNextFrame) {
    auto garbage = std::filesystem::temp_directory_path() / ("video-garbage-" + std::to_string(::getpid()) + ".mp4");
    std::ofstream(garbage, std::ios::binary) << std::string(4096, 'x');
    struct Case {
        std::string clip;
        bool address;
        std::string error;
    };
    // Three ways to fail: no such file, a file that is not a clip, and an address that is not
    // known.
    const Case cases[] = {
        {"video/missing.mp4", false, "missing.mp4 cannot be played: No such file or directory"},
        {garbage.string(), false, garbage.filename().string() + " cannot be played: Invalid data found"},
        {"Assets/Video/Missing.mp4", true, "Assets/Video/Missing.mp4 cannot be played: the address is in no"},
    };
    for (const Case& c : cases) {
        // A fresh capture and a zeroed counter keep this case's error and end event apart from
        // those of the case before.
        testing_support::LogCapture log;
        ends = 0;
        auto* player = AddPlayer();
        if (c.address) {
            player->SetClipAddress(c.clip);
        } else {
            player->SetClipPath(c.clip);
        }
        player->Play();
        EXPECT_FALSE(player->Prepare()) << c.clip << ": asking again does not log again";
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_EQ(ends, 0) << c.clip << ": not inside Play";
        Frame(0.1f);
        EXPECT_EQ(ends, 1) << c.clip;
        Frame(0.1f);
        EXPECT_EQ(ends, 1) << c.clip;
        auto errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.clip;
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        // Switched off so that the failed player takes no part in the next case's frames.
        player->gameObject()->SetActive(false);
    }
    std::filesystem::remove(garbage);
}
