/*
 * Checks the mixer's decibel conversions as plain functions, then a mixer named Game whose groups
 * feed sources in the headless audio world. A level set on an exposed parameter reaches the group,
 * then the voices routed to it, and the tests read the outcome as the gain held by the null
 * backend. No frame is stepped here, so the gains that are checked must change inside the setter
 * calls themselves. Groups have to exist before their volume is exposed, which the fixture's
 * set-up order respects.
 */
#include <cmath>
#include <limits>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioTweens.h"
#include "engine/audio/AudioTestWorld.h"
#include "support/LogCapture.h"

using engine::AudioMixer;

namespace {

struct DecibelCase {
    float decibels;
    float gain;
};

} // namespace

TEST(AudioMixerDecibels, ConvertToLinearGainWithClampAndSilenceAtTheMinimum) {
    const float inf = std::numeric_limits<float>::infinity();
    // Gain is 10^(dB/20), so -20 dB gives 0.1, and 40 dB is first cut to 20 dB and gives 10.
    // Without the cut to silence, -80 dB would give 0.0001, ten times the tolerance below, so the
    // two rows around the minimum really tell the cases apart.
    const DecibelCase cases[] = {
        {0.0f, 1.0f},
        {-6.0206f, 0.5f},
        {-20.0f, 0.1f},
        {-79.9f, std::pow(10.0f, -79.9f / 20.0f)},
        {-80.0f, 0.0f},                             // the minimum is silence
        {-inf, 0.0f},                               // what 20 ln(0) gives
        {std::numeric_limits<float>::quiet_NaN(), 0.0f}, // what 20 ln(negative) gives
        {40.0f, 10.0f},                             // clamped to +20 dB
    };
    for (const DecibelCase& c : cases) {
        EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, 1e-5f) << c.decibels << " dB";
    }
    EXPECT_FLOAT_EQ(AudioMixer::GainToDecibels(0.1f), -20.0f);
    // The logarithm of zero has no finite value, so a gain of zero maps to the floor instead.
    EXPECT_FLOAT_EQ(AudioMixer::GainToDecibels(0.0f), AudioMixer::MIN_DECIBELS);
}

TEST(AudioMixerDecibels, TheGameFormulaOfNaturalLogarithmsIsHeardAsAPowerCurve) {
    // 20 ln(v) read as amplitude decibels is a gain of v^ln(10).
    for (float v : {1.0f, 0.75f, 0.5f, 0.25f, 0.1f}) {
        // For v = 0.5, 20 ln(v) is about -13.9 dB, which is heard as a gain of about 0.2, not 0.5.
        EXPECT_NEAR(AudioMixer::DecibelsToGain(20.0f * std::log(v)), std::pow(v, std::log(10.0f)), 1e-5f) << v;
    }
}

struct AudioMixerTest : AudioTestWorld {
    engine::AudioMixerPtr mixer = AudioMixer::Create("Game");
    void SetUp() override {
        AudioTestWorld::SetUp();
        mixer->AddGroup("Music");
        mixer->AddGroup("SFX");
        ASSERT_TRUE(mixer->ExposeVolume("MUSIC_VOLUME", "Music"));
        ASSERT_TRUE(mixer->ExposeVolume("SFX_VOLUME", "SFX"));
    }
};

TEST_F(AudioMixerTest, ExposedParametersSetGroupVolumesAndPlayingVoicesFollowAtOnce) {
    engine::AudioSource* music = AddSource("Music");
    music->SetOutputAudioMixerGroup(mixer->FindGroup("Music"));
    engine::AudioSource* effects = AddSource("SFX");
    effects->SetOutputAudioMixerGroup(mixer->FindGroup("SFX"));
    music->SetClip(Clip("Theme"));
    music->SetLoop(true);
    music->SetVolume(0.5f);
    music->Play();
    effects->PlayOneShot(Clip("Click").get());

    EXPECT_FLOAT_EQ(heard->Gain("Theme"), 0.5f);
    ASSERT_TRUE(mixer->SetFloat("MUSIC_VOLUME", -20.0f));
    // Source volume times group gain: 0.5 * 0.1 = 0.05.
    EXPECT_FLOAT_EQ(heard->Gain("Theme"), 0.05f);
    EXPECT_FLOAT_EQ(heard->Gain("Click"), 1.0f) << "another group is untouched";

    float value = 0.0f;
    ASSERT_TRUE(mixer->GetFloat("MUSIC_VOLUME", value));
    EXPECT_FLOAT_EQ(value, -20.0f);

    mixer->SetGroupVolume(*mixer->Master(), -6.0206f);
    // The three factors multiply: 0.5 * 0.1 * 0.5 = 0.025.
    EXPECT_NEAR(heard->Gain("Theme"), 0.025f, 1e-5f) << "the master group multiplies every group";
    EXPECT_NEAR(heard->Gain("Click"), 0.5f, 1e-5f);

    mixer->SetFloat("SFX_VOLUME", -std::numeric_limits<float>::infinity());
    ASSERT_TRUE(mixer->GetFloat("SFX_VOLUME", value));
    // Minus infinity is stored as the minimum, so reading the parameter back gives a finite
    // number.
    EXPECT_FLOAT_EQ(value, AudioMixer::MIN_DECIBELS);
    EXPECT_EQ(heard->Gain("Click"), 0.0f);
    EXPECT_EQ(heard->PlayingCount("Click"), 1) << "a muted group silences, it does not stop";
}

TEST_F(AudioMixerTest, UnknownNamesAreRefusedWithAWarning) {
    testing_support::LogCapture log;
    EXPECT_FALSE(mixer->SetFloat("VOICE_VOLUME", -3.0f));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Audio mixer Game has no exposed parameter VOICE_VOLUME"));
    float value = 1.0f;
    EXPECT_FALSE(mixer->GetFloat("VOICE_VOLUME", value));
    EXPECT_EQ(mixer->AddGroup("Voice", "Nowhere"), nullptr);
    EXPECT_FALSE(mixer->ExposeVolume("X", "Nowhere"));
    EXPECT_EQ(mixer->AddGroup("Music"), mixer->FindGroup("Music")) << "a taken name gives the existing group";
}

TEST_F(AudioMixerTest, ASourceGainIsCappedAtFullEvenWhenTheGroupBoosts) {
    engine::AudioSource* music = AddSource("Music");
    music->SetOutputAudioMixerGroup(mixer->FindGroup("Music"));
    mixer->SetFloat("MUSIC_VOLUME", 12.0f);
    music->SetVolume(0.1f);
    // 12 dB is a gain of about 3.98, so a volume of 0.1 gives about 0.4 and stays under the cap.
    // At volume 1 the product would be 3.98, and the result is held at 1.
    EXPECT_NEAR(music->GainFor(1.0f), 0.1f * std::pow(10.0f, 0.6f), 1e-5f);
    music->SetVolume(1.0f);
    EXPECT_FLOAT_EQ(music->GainFor(1.0f), 1.0f);
}

TEST_F(AudioMixerTest, AGroupKeepsItsMixerAlive) {
    std::shared_ptr<engine::AudioMixerGroup> group = mixer->FindGroup("Music");
    std::weak_ptr<AudioMixer> weak = mixer;
    mixer.reset();
    // The fixture's own reference is gone, so only the group can be holding the mixer. Releasing
    // the group then frees it, which shows that the two do not own each other in a cycle.
    ASSERT_FALSE(weak.expired());
    EXPECT_EQ(group->Mixer().Name(), "Game");
    group.reset();
    EXPECT_TRUE(weak.expired());
}
