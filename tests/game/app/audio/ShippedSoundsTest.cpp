/*
 * Runs the sounds of the content folder through the real AudioSystem and checks their lengths,
 * their playing by name and their raw samples. Clips come from Assets, by label for the checks of
 * whole groups and by name through an AudioController. The tests are skipped when no content
 * folder is set. The asset state, the tweens and the time are shared by the whole process, so they
 * are reset around the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/audio/AudioController.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tweens/TweenManager.h"
#include "support/LogCapture.h"

// The generated sounds of the content folder, decoded by the real mixer (headless with
// the dummy audio driver).
struct ShippedSoundsTest : ::testing::Test {
    std::unique_ptr<engine::AudioSystem> audio;

    void SetUp() override {
        // A skip here leaves out the test body but TearDown still runs, with `audio` still null,
        // which reset() accepts.
        if (engine::Assets::ContentDirFromEnvironment().empty()) GTEST_SKIP() << "GAME_CONTENT_DIR is not set";
        engine::Assets::Reset();
        audio = engine::AudioSystem::Open();
    }
    void TearDown() override {
        // Fades end before the audio system goes, and the assets are reset last, the reverse of
        // SetUp.
        engine::TweenManager::KillAll(false);
        audio.reset();
        engine::Assets::Reset();
    }
};

TEST_F(ShippedSoundsTest, EveryCataloguedClipDecodesMusicLoopsAreEightToThirtySecondsEffectsAreShort) {
    struct Label {
        const char* name;
        float shortest;
        float longest;
    };
    for (const Label& label : {Label{"BGM", 8.0f, 30.0f}, Label{"SFX", 0.02f, 3.0f}}) {
        auto clips = engine::Assets::LoadLabelNow<engine::AudioClip>(label.name);
        ASSERT_TRUE(clips.Succeeded()) << label.name << ": " << clips.Error();
        // Without this an empty label would pass, since the loop below would check nothing.
        ASSERT_FALSE(clips.Assets().empty()) << label.name;
        for (const engine::AudioClip* clip : clips.Assets()) {
            EXPECT_GE(clip->Length(), label.shortest) << clip->Name();
            EXPECT_LE(clip->Length(), label.longest) << clip->Name();
        }
    }
}

TEST_F(ShippedSoundsTest, TheGamePlaysShippedMusicAndEffectsByName) {
    engine::SceneManager scenes;
    scenes.RegisterScene("Test", [](engine::Scene&) {});
    engine::Scene* scene = scenes.LoadScene("Test");
    AudioController* controller = AudioController::Build(*scene);
    // Capturing starts before the requests, so a warning from either load is seen.
    testing_support::LogCapture log;
    controller->PlayMusic("MainMenu", 0.0f);
    controller->PlaySFX("Click");
    // Steps the engine by hand. Loads complete before tweens and audio are updated, so music that
    // starts in a frame gets its fade and its mixing in that same frame.
    for (int frame = 0; frame < 3; ++frame) {
        engine::Time::BeginFrame(1.0f / 60.0f);
        engine::Assets::Update();
        scenes.RunStarts();
        engine::TweenManager::Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
        audio->Update();
    }
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty()) << log.Texts(engine::LogLevel::Warning).front();
    ASSERT_NE(controller->CurrentMusicSource()->Clip(), nullptr);
    EXPECT_EQ(controller->CurrentMusicSource()->Clip()->Name(), "MainMenu");
    EXPECT_TRUE(controller->CurrentMusicSource()->IsPlaying());
    EXPECT_FLOAT_EQ(controller->CurrentMusicSource()->Volume(), 1.0f);
    // The scene goes while the audio system is still open; TearDown closes that afterwards.
    scenes.UnloadAll();
    engine::Time::Reset();
}

namespace {

// The 16-bit mono samples of a WAV file written by soundgen.
std::vector<int> ReadSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int> samples;
    // Sample data begins after the 44 bytes of a plain WAV header. A file that cannot be read or
    // holds no more than the header gives an empty list, and an odd last byte is dropped.
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
        // The low byte comes first: 0x00 0x80 becomes 0x8000, which is -32768 as a signed sample.
        // The unsigned casts keep a low byte of 0x80 or more from spreading its sign over the high
        // byte.
        samples.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                    (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
    return samples;
}

} // namespace

TEST_F(ShippedSoundsTest, MusicLoopsJoinWithoutASeamAndNothingClips) {
    auto music = engine::Assets::LoadLabelNow<engine::AudioClip>("BGM");
    for (const engine::AudioClip* clip : music.Assets()) {
        std::vector<int> samples = ReadSamples(clip->File());
        // Also protects front() and back() below, which need at least one sample.
        ASSERT_GT(samples.size(), 1000u) << clip->Name();
        int largestStep = 0, loudest = 0;
        for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
            largestStep = std::max(largestStep, std::abs(samples[i + 1] - samples[i]));
            loudest = std::max(loudest, std::abs(samples[i]));
        }
        // Looping puts the first sample right after the last. If that jump is no larger than the
        // largest step inside the piece, it does not stand out.
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << clip->Name() << " clicks at its loop point";
        // 16-bit samples reach 32767, so this keeps peaks a little below the limit.
        EXPECT_LT(loudest, 32000) << clip->Name();
    }
}
