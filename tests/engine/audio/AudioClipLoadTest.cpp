#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioTestWorld.h"
#include "engine/assets/Assets.h"
#include "engine/audio/SdlMixerBackend.h"
#include "support/LogCapture.h"

namespace {

// A mono 16-bit WAV of `seconds` of a quiet square wave.
void WriteWav(const std::filesystem::path& file, float seconds, int rate = 22050) {
    std::uint32_t frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::uint32_t dataBytes = frames * 2;
    auto u32 = [](std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    u32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);
    u16(out, 1);
    u32(out, static_cast<std::uint32_t>(rate));
    u32(out, static_cast<std::uint32_t>(rate) * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) u16(out, (i / 50) % 2 ? 1000 : static_cast<std::uint16_t>(-1000));
}

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "audio-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace

struct AudioClipLoadTest : AudioTestWorld {
    TempDir folder;
};

TEST_F(AudioClipLoadTest, AWavIsLoadedOnceNamedAfterItsFileAndTimedByItsHeader) {
    WriteWav(folder.path / "Coin.wav", 0.5f);
    engine::AudioClipPtr clip = audio->LoadClip(folder.path / "Coin.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Coin");
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-3f);
    EXPECT_EQ(audio->LoadClip(folder.path / "." / "Coin.wav"), clip) << "the cache answers the second load";
}

TEST_F(AudioClipLoadTest, AMissingFileIsAWarningAndNoClip) {
    testing_support::LogCapture log;
    EXPECT_EQ(audio->LoadClip(folder.path / "Nothing.wav"), nullptr);
    ASSERT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
}

TEST_F(AudioClipLoadTest, AnUnknownAddressCompletesWithNoClip) {
    engine::AudioClip* loaded = nullptr;
    bool called = false;
    testing_support::LogCapture log;
    auto handle = engine::AudioSystem::LoadClipAsync("Assets/Audio/SFX/NoSuchSound.wav", [&](engine::AudioClip* clip) {
        called = true;
        loaded = clip;
    });
    for (int i = 0; i < 3 && !called; ++i) {
        Frame();
        engine::Assets::Update();
    }
    EXPECT_TRUE(called);
    EXPECT_EQ(loaded, nullptr);
}

// The real device path: with SDL_AUDIODRIVER=dummy SDL2_mixer opens and mixes with no
// sound card.
TEST(SdlMixerBackendTest, OpensHeadlessDecodesAndPlaysOnChannels) {
    std::string problem;
    auto backend = engine::SdlMixerBackend::Open(problem);
    if (!backend) GTEST_SKIP() << "no audio device: " << problem;
    TempDir folder;
    WriteWav(folder.path / "Tone.wav", 0.25f);
    float length = 0.0f;
    std::shared_ptr<void> samples = backend->LoadSamples(folder.path / "Tone.wav", length, problem);
    ASSERT_NE(samples, nullptr) << problem;
    EXPECT_NEAR(length, 0.25f, 0.01f);
    EXPECT_GE(backend->AllocateChannels(engine::AudioSystem::INITIAL_CHANNELS), engine::AudioSystem::INITIAL_CHANNELS);

    auto clip = engine::AudioClip::Create("Tone", length, samples);
    ASSERT_TRUE(backend->Play(3, *clip, true, 0.5f));
    ASSERT_TRUE(backend->Play(4, *clip, false, 1.0f));
    EXPECT_TRUE(backend->IsPlaying(3));
    EXPECT_TRUE(backend->IsPlaying(4));
    backend->SetGain(3, 0.0f);
    EXPECT_TRUE(backend->IsPlaying(3)) << "a silent channel still plays";
    backend->Stop(3);
    EXPECT_FALSE(backend->IsPlaying(3));
    EXPECT_FALSE(backend->LoadSamples(folder.path / "Missing.wav", length, problem));
}
