/*
 * Checks the volume formula and the panel controller that ties sliders to mixer parameters and
 * stored preferences. Opening the panel carries values from the store to the sliders and the
 * mixer; moving a slider carries them back, as decibels to the mixer and as the linear value to
 * the store. SetUp leaves the panel closed, so a test can store volumes before it opens it. The
 * last test never opens it and lets the AudioController apply the stored values instead.
 */
#include <cmath>

#include "app/audio/AudioController.h"
#include "app/audio/AudioMixerController.h"
#include "engine/audio/AudioTestWorld.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "support/LogCapture.h"

using engine::PreferenceStore;

TEST(AudioVolumeFormula, IsTwentyTimesTheNaturalLogarithm) {
    struct Case {
        float volume;
        float decibels;
    };
    // For 0.1 the result is 20 * -2.302585 = -46.0517. A volume of 2 gives a positive level, so
    // the formula itself does not clamp.
    const Case cases[] = {{1.0f, 0.0f}, {0.5f, -13.8629f}, {0.1f, -46.0517f}, {2.0f, 13.8629f}};
    for (const Case& c : cases) EXPECT_NEAR(AudioMixerController::ToDecibels(c.volume), c.decibels, 1e-3f) << c.volume;
    // The formula passes the infinity of ln 0 on; the finite floor shows only in the value read
    // back from the mixer.
    EXPECT_TRUE(std::isinf(AudioMixerController::ToDecibels(0.0f)));
}

// The volume panel: three sliders (the third is ignored) over the game's mixer.
struct AudioMixerControllerTest : AudioTestWorld {
    engine::AudioMixerPtr mixer;
    engine::Slider* sliders[3] = {};
    engine::GameObject* panel = nullptr;

    void SetUp() override {
        AudioTestWorld::SetUp();
        PreferenceStore::DeleteAll();
        // This is the mixer of the scene's AudioController, so levels set by the panel and by that
        // controller are read in one place.
        mixer = AudioController::Build(*scene)->audioMixer;
        panel = scene->CreateGameObject("VolumePanel");
        // Closed before the component is added, so that opening it later finds the mixer and the
        // sliders already assigned.
        panel->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            sliders[i] = scene->CreateGameObject("Slider", panel->transform())->AddComponent<engine::Slider>();
        }
        auto* controller = panel->AddComponent<AudioMixerController>();
        controller->audioMixer = mixer;
        controller->audioSliders = {sliders[0], sliders[1], sliders[2]};
    }
    void TearDown() override {
        PreferenceStore::DeleteAll();
        AudioTestWorld::TearDown();
    }
    float Decibels(const char* parameter) const {
        float value = 999.0f;
        EXPECT_TRUE(mixer->GetFloat(parameter, value));
        return value;
    }
};

TEST_F(AudioMixerControllerTest, OpeningThePanelShowsAndAppliesTheStoredVolumes) {
    PreferenceStore::SetFloat("MUSIC_VOLUME", 0.25f);
    // No frame is run: opening the panel must by itself fill the sliders and set the mixer.
    panel->SetActive(true);
    EXPECT_FLOAT_EQ(sliders[0]->Value(), 0.25f);
    EXPECT_FLOAT_EQ(sliders[1]->Value(), 1.0f) << "no stored effects volume reads as 1";
    EXPECT_NEAR(Decibels("MUSIC_VOLUME"), 20.0f * std::log(0.25f), 1e-4f);
    EXPECT_FLOAT_EQ(Decibels("SFX_VOLUME"), 0.0f);
    EXPECT_EQ(sliders[2]->Value(), 0.0f) << "a third slider is left alone";
}

TEST_F(AudioMixerControllerTest, MovingASliderSetsTheMixerAndStoresTheLinearValue) {
    panel->SetActive(true);
    sliders[1]->SetValue(0.5f);
    EXPECT_NEAR(Decibels("SFX_VOLUME"), -13.8629f, 1e-3f);
    // The store keeps 0.5 and not -13.8629, so the value can go straight back to a slider. The
    // fallback of -1 keeps a missing key from passing as a stored volume.
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat("SFX_VOLUME", -1.0f), 0.5f);
    sliders[0]->SetValue(0.0f);
    EXPECT_FLOAT_EQ(Decibels("MUSIC_VOLUME"), engine::AudioMixer::MIN_DECIBELS) << "0 is silence";
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat("MUSIC_VOLUME", -1.0f), 0.0f);
    sliders[2]->SetValue(0.3f);
    EXPECT_FALSE(PreferenceStore::HasKey("SFX_VOLUME") && PreferenceStore::GetFloat("SFX_VOLUME") == 0.3f);
}

TEST_F(AudioMixerControllerTest, AClosedPanelNoLongerListensToItsSliders) {
    panel->SetActive(true);
    panel->SetActive(false);
    // The slider itself still moves to 0.5, but neither the mixer nor the store may follow it.
    sliders[0]->SetValue(0.5f);
    EXPECT_FLOAT_EQ(Decibels("MUSIC_VOLUME"), 0.0f);
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat("MUSIC_VOLUME", 1.0f), 1.0f);
    panel->SetActive(true);
    EXPECT_FLOAT_EQ(sliders[0]->Value(), 1.0f) << "reopening shows the stored value again";
    EXPECT_EQ(sliders[0]->OnValueChanged().ListenerCount(), 1u) << "one handler, not one per opening";
}

TEST_F(AudioMixerControllerTest, AStoredVolumeOutsideZeroToOneIsClampedWithAWarning) {
    // Used as it stands, 5 would give 20 ln 5, about +32 dB. The text under the other key is no
    // number at all, and it too must end as 1.
    PreferenceStore::SetFloat("MUSIC_VOLUME", 5.0f);
    PreferenceStore::SetString("SFX_VOLUME", "loud");
    testing_support::LogCapture log;
    Frame(); // the controller applies the stored volumes as it starts
    EXPECT_FLOAT_EQ(Decibels("MUSIC_VOLUME"), 0.0f) << "never louder than full volume";
    EXPECT_FLOAT_EQ(Decibels("SFX_VOLUME"), 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "The stored volume MUSIC_VOLUME is not between 0 and 1; 1 is used instead."));
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat("MUSIC_VOLUME"), 1.0f) << "stored again as used";
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat("SFX_VOLUME"), 1.0f);
}
