/*
 * Tests how sounds are loaded and become clips, first through the test world's audio system and
 * then on the backends directly. A backend turns a file or raw samples into sample data and a
 * length, from which AudioClip::Create makes the clip that Play puts on a numbered channel. A
 * failed load gives a null result. A machine may have no audio device, so the SDL checks are left
 * out when the backend does not open.
 */
#include "engine/audio/AudioTestFiles.h"
#include "engine/audio/AudioTestWorld.h"
#include "engine/assets/Assets.h"
#include "engine/audio/PcmSound.h"
#include "engine/audio/SdlMixerBackend.h"
#include "support/LogCapture.h"

struct AudioClipLoadTest : AudioTestWorld {
    audio_tests::TempDir folder;
};

TEST_F(AudioClipLoadTest, AWavIsLoadedOnceNamedAfterItsFileAndTimedByItsHeader) {
    audio_tests::WriteWav(folder.path / "Coin.wav", 0.5f);
    engine::AudioClipPtr clip = audio->LoadClip(folder.path / "Coin.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Coin");
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-3f);
    // The same file under another spelling: the "." part must not lead to a second cache entry,
    // and equal pointers show that one clip is shared.
    EXPECT_EQ(audio->LoadClip(folder.path / "." / "Coin.wav"), clip) << "the cache answers the second load";
}

// The caller has to be ready for null: a missing sound is reported with a single warning and
// nothing else stops.
TEST_F(AudioClipLoadTest, AMissingFileIsAWarningAndNoClip) {
    testing_support::LogCapture log;
    EXPECT_EQ(audio->LoadClip(folder.path / "Nothing.wav"), nullptr);
    ASSERT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
}

TEST_F(AudioClipLoadTest, AnUnknownAddressCompletesWithNoClip) {
    engine::AudioClip* loaded = nullptr;
    // The clip pointer is null both before the callback and after a failed load, so this flag is
    // what shows that the callback ran.
    bool called = false;
    testing_support::LogCapture log;
    // The callback writes to locals by reference, so it has to run before the test returns. The
    // two frames below give it the chance.
    auto handle = engine::AudioSystem::LoadClipAsync("Assets/Audio/SFX/NoSuchSound.wav", [&](engine::AudioClip* clip) {
        called = true;
        loaded = clip;
    });
    Frames(2);
    EXPECT_TRUE(called);
    EXPECT_EQ(loaded, nullptr);
}

// The real device path: with SDL_AUDIODRIVER=dummy SDL2_mixer opens and mixes with no
// sound card.
TEST(SdlMixerBackendTest, OpensHeadlessDecodesAndPlaysOnChannels) {
    std::string problem;
    auto backend = engine::SdlMixerBackend::Open(problem);
    if (!backend) GTEST_SKIP() << "no audio device: " << problem;
    audio_tests::TempDir folder;
    audio_tests::WriteWav(folder.path / "Tone.wav", 0.25f);
    float length = 0.0f;
    std::shared_ptr<void> samples = backend->LoadSamples(folder.path / "Tone.wav", length, problem);
    ASSERT_NE(samples, nullptr) << problem;
    EXPECT_NEAR(length, 0.25f, 0.01f);
    EXPECT_GE(backend->AllocateChannels(engine::AudioSystem::INITIAL_CHANNELS), engine::AudioSystem::INITIAL_CHANNELS);

    auto clip = engine::AudioClip::Create("Tone", length, samples);
    // Channel 3 loops at half gain and channel 4 plays once at full gain. The tone lasts 0.25 s,
    // so channel 4 has to be checked before that time is up.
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

// Samples decoded elsewhere (a video's sound track) become clips of their length on
// either backend; a sound without samples is refused.
TEST(PcmClipTest, BothBackendsMakeClipsOfTheSoundsLength) {
    engine::PcmSound stereo;
    stereo.rate = 22050;
    stereo.channels = 2;
    // The count covers both channels: 22050 / 2 = 11025 samples for each, and 11025 / 22050 per
    // second = 0.5 s. Leaving out the channel count would give 1 s.
    stereo.samples.assign(22050, 1000); // half a second of two channels
    std::string problem;
    std::unique_ptr<engine::IAudioBackend> backends[2] = {std::make_unique<engine::NullAudioBackend>(),
                                                          engine::SdlMixerBackend::Open(problem)};
    for (auto& backend : backends) {
        if (!backend) continue; // no device: the null backend alone
        float length = 0.0f;
        EXPECT_NE(backend->LoadPcm(stereo, length, problem), nullptr) << backend->Name() << ": " << problem;
        EXPECT_NEAR(length, 0.5f, 0.01f) << backend->Name();
        EXPECT_EQ(backend->LoadPcm(engine::PcmSound{}, length, problem), nullptr) << backend->Name();
    }
}
