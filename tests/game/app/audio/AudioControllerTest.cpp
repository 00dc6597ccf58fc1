/*
 * Drives an AudioController on a null backend that records what is played, and checks stored
 * volumes, crossfades, effects, loading by name and the static lookup in AudioManager. SetUp
 * builds the controller but runs no frame, so a test can still store volumes that the first Frame
 * applies. Requests then go in through PlayMusic, PlaySFX and StopMusic, and Frame moves fades and
 * loads on. Results are read from `heard`, which gives both the momentary gain and the history of
 * plays, or from the controller's own two music sources.
 */
#include <cmath>
#include <string>

#include "app/audio/AudioController.h"
#include "app/audio/AudioManager.h"
#include "app/audio/AudioMixerController.h"
#include "app/audio/AudioPlayer.h"
#include "engine/audio/AudioTestFiles.h"
#include "engine/audio/AudioTestWorld.h"
#include "engine/storage/PreferenceStore.h"
#include "support/LogCapture.h"

using engine::NullAudioBackend;
using engine::PreferenceStore;

// The game's audio object as built for the app root, on the null backend.
struct AudioControllerTest : AudioTestWorld {
    AudioController* controller = nullptr;
    engine::AudioClipPtr theme = Clip("Theme", 30.0f);
    engine::AudioClipPtr battle = Clip("Battle", 30.0f);

    void SetUp() override {
        AudioTestWorld::SetUp();
        // Stored volumes are read as the controller starts, so a value left behind by another test
        // would change the gains measured here.
        PreferenceStore::DeleteAll();
        controller = AudioController::Build(*scene);
    }
    void TearDown() override {
        PreferenceStore::DeleteAll();
        AudioTestWorld::TearDown();
    }

    float Decibels(const char* parameter) const {
        // 999 is no level a test expects, so a failed read cannot pass for 0 dB. EXPECT is used
        // because ASSERT needs a function that returns void.
        float value = 999.0f;
        EXPECT_TRUE(controller->audioMixer->GetFloat(parameter, value));
        return value;
    }
    // Counts the Play records over the whole test, so a clip that has already ended still counts
    // and a restart adds one. PlayingCount, by contrast, tells only what is sounding now.
    int Plays(const std::string& clip) const {
        int plays = 0;
        for (const NullAudioBackend::Record& record : heard->Records()) {
            if (record.kind == NullAudioBackend::Kind::Play && record.clip == clip) ++plays;
        }
        return plays;
    }
};

TEST_F(AudioControllerTest, StartAppliesTheStoredVolumesAsTwentyNaturalLogs) {
    struct Case {
        const char* key;
        float stored; // negative: not stored
        float decibels;
    };
    // The second case pins the natural logarithm: 20 ln 0.5 = 20 * -0.6931 = -13.8629, where a
    // base 10 logarithm would give about -6.02.
    const Case cases[] = {
        {"MUSIC_VOLUME", -1.0f, 0.0f}, // a first start: 20 ln 1
        {"SFX_VOLUME", 0.5f, -13.8629f},
    };
    for (const Case& c : cases) {
        // The values must be in the store before Frame, because that is when the controller starts
        // and applies them.
        if (c.stored >= 0.0f) PreferenceStore::SetFloat(c.key, c.stored);
    }
    Frame();
    for (const Case& c : cases) EXPECT_NEAR(Decibels(c.key), c.decibels, 1e-3f) << c.key;
}

// The logarithm of 0 is minus infinity, so the mixer has to show its finite floor instead. The
// clip itself still plays; only its gain is exactly 0.
TEST_F(AudioControllerTest, AStoredVolumeOfZeroSilencesItsGroup) {
    PreferenceStore::SetFloat("MUSIC_VOLUME", 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(Decibels("MUSIC_VOLUME"), engine::AudioMixer::MIN_DECIBELS);
    controller->PlayMusic(theme.get(), 0.0f);
    Frame();
    EXPECT_EQ(heard->PlayingCount("Theme"), 1);
    EXPECT_EQ(heard->Gain("Theme"), 0.0f);
}

TEST_F(AudioControllerTest, ANewPieceFadesInWhileTheOldOneFadesOutAndKeepsPlayingSilently) {
    Frame();
    controller->PlayMusic(theme.get(), 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(heard->Gain("Theme"), 1.0f) << "a fade of 0 is at once";
    EXPECT_EQ(controller->CurrentMusicSource(), controller->musicAudioSource[0]);

    controller->PlayMusic(battle.get(), 1.0f);
    // The current source changes with the call itself, before any frame has moved the fade.
    EXPECT_EQ(controller->CurrentMusicSource(), controller->musicAudioSource[1]);
    // Two frames of half a second make up the fade of one second. Halfway, both gains need only
    // lie strictly between 0 and 1, which leaves the shape of the fade open.
    Frame(0.5f);
    float themeMid = heard->Gain("Theme");
    float battleMid = heard->Gain("Battle");
    EXPECT_GT(themeMid, 0.0f);
    EXPECT_LT(themeMid, 1.0f);
    EXPECT_GT(battleMid, 0.0f);
    EXPECT_LT(battleMid, 1.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(heard->Gain("Battle"), 1.0f);
    EXPECT_EQ(heard->Gain("Theme"), 0.0f);
    EXPECT_EQ(heard->PlayingCount("Theme"), 1) << "the faded-out source is not stopped";
}

TEST_F(AudioControllerTest, PlayingThePieceThatIsPlayingNeitherRestartsNorFadesIt) {
    Frame();
    controller->PlayMusic(theme.get(), 0.0f);
    Frames(5);
    controller->PlayMusic(theme.get(), 2.0f);
    Frame();
    EXPECT_EQ(Plays("Theme"), 1);
    EXPECT_FLOAT_EQ(heard->Gain("Theme"), 1.0f);
    // The second call asked for a fade of two seconds, which would still be running after this one
    // frame. No active tween means that none was begun.
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0u);
}

// The first piece is a quarter of the way through its two-second fade when the second one arrives.
// Source 0 must then turn round from the volume it has reached, while source 1 rises from silence.
TEST_F(AudioControllerTest, ASecondPieceBeforeTheFirstFadedInFadesTheFirstOutFromWhereItWas) {
    Frame();
    controller->PlayMusic(theme.get(), 2.0f);
    Frame(0.5f);
    float reached = controller->musicAudioSource[0]->Volume();
    ASSERT_GT(reached, 0.0f);
    ASSERT_LT(reached, 1.0f);

    controller->PlayMusic(battle.get(), 2.0f);
    EXPECT_EQ(controller->musicAudioSource[1]->Clip(), battle.get()) << "on the first piece's partner";
    // One fade out on source 0 and one fade in on source 1. Had the first fade in survived, there
    // would be three, and it would pull source 0 up against its fade out.
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 2u) << "the earlier fades were killed";
    // A short step of the two-second fade, so the volume should be only a little under `reached`.
    Frame(0.1f);
    float after = controller->musicAudioSource[0]->Volume();
    EXPECT_LT(after, reached);
    EXPECT_GT(after, 0.0f) << "it fades from its momentary volume, it does not jump";
    Frames(20);
    EXPECT_EQ(controller->musicAudioSource[0]->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(controller->musicAudioSource[1]->Volume(), 1.0f);
}

// After a stop the source goes on playing silently with the same clip. The controller therefore
// cannot decide by the clip alone that a piece is already on, or this second PlayMusic would be
// ignored and the game stay silent.
TEST_F(AudioControllerTest, StopThenPlayOfTheSamePieceStartsItAgainWithAFadeIn) {
    Frame();
    controller->PlayMusic(theme.get(), 0.0f);
    Frame();
    controller->StopMusic(1.0f);
    Frames(11);
    EXPECT_EQ(heard->Gain("Theme"), 0.0f);
    EXPECT_EQ(heard->PlayingCount("Theme"), 1);

    controller->PlayMusic(theme.get(), 1.0f);
    EXPECT_EQ(Plays("Theme"), 2) << "played again from the start";
    EXPECT_EQ(heard->Gain("Theme"), 0.0f);
    Frame(0.5f);
    EXPECT_GT(heard->Gain("Theme"), 0.0f);
    EXPECT_LT(heard->Gain("Theme"), 1.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(heard->Gain("Theme"), 1.0f);
}

// A negative duration acts like 0: a single frame is enough to reach silence.
TEST_F(AudioControllerTest, ANegativeStopDurationFadesOutAtOnce) {
    Frame();
    controller->PlayMusic(theme.get(), 0.0f);
    Frame();
    controller->StopMusic(-2.0f);
    Frame();
    EXPECT_EQ(heard->Gain("Theme"), 0.0f);
}

TEST_F(AudioControllerTest, EffectsOverlapOnTheEffectsSource) {
    engine::AudioClipPtr click = Clip("Click", 0.2f);
    controller->PlaySFX(click.get());
    controller->PlaySFX(click.get());
    EXPECT_EQ(heard->PlayingCount("Click"), 2);
    // A null clip is accepted and takes no channel, so the count stays at the two clicks.
    controller->PlaySFX(nullptr);
    EXPECT_EQ(audio->BusyChannelCount(), 2);
}

// The player takes no fade length. A gain of 1 after a single frame shows that it starts music at
// full volume.
TEST_F(AudioControllerTest, ThePlayerStartsMusicWithoutAFadeAndFiresEffects) {
    auto* player = scene->CreateGameObject("Button")->AddComponent<AudioPlayer>();
    Frame();
    player->PlayMusic(theme.get());
    player->PlaySFX(Clip("Confirm", 0.5f).get());
    Frame();
    EXPECT_FLOAT_EQ(heard->Gain("Theme"), 1.0f);
    EXPECT_EQ(heard->PlayingCount("Confirm"), 1);
}

// Clips by name: the addresses the game's content uses.
struct AudioByNameTest : AudioControllerTest {
    audio_tests::TempDir folder;

    // Writes a WAV file of the given length and enters it in the catalogue under `address`. The
    // two names are independent, so an address ending in .mp3 can stand for a .wav file.
    void Catalogue(const std::string& address, const std::string& file, float seconds) {
        audio_tests::WriteWav(folder.path / file, seconds);
        engine::Assets::System().Catalog().Add({address, engine::AudioSystem::CLIP_TYPE, folder.path / file, {}, "test"});
    }
};

// "Click" is looked up as Assets/Audio/SFX/Click.wav, while "Theme.mp3" gets only the folder
// Assets/Audio/BGM/ in front. A second extension would miss the catalogue entry and leave no Play
// record.
TEST_F(AudioByNameTest, NamesGetTheirFolderAndAnExtensionOnlyWhenTheyLackOne) {
    Catalogue("Assets/Audio/SFX/Click.wav", "Click.wav", 0.2f);
    Catalogue("Assets/Audio/BGM/Theme.mp3", "Theme.wav", 4.0f);
    Frame();
    controller->PlaySFX("Click");
    controller->PlayMusic("Theme.mp3", 0.0f);
    EXPECT_EQ(heard->PlayingCount("Click"), 0) << "nothing plays before the load completes";
    Frames(3);
    EXPECT_EQ(heard->PlayingCount("Click"), 0) << "the click has ended";
    // The click lasts 0.2 seconds and is over by now, so only the history can show that it was
    // played.
    EXPECT_EQ(Plays("Click"), 1);
    EXPECT_EQ(Plays("Theme"), 1);
    EXPECT_FLOAT_EQ(heard->Gain("Theme"), 1.0f);
}

TEST_F(AudioByNameTest, AMissingClipPlaysNothingAndReachesNoCaller) {
    Frame();
    testing_support::LogCapture log;
    controller->PlaySFX("NoSuchSound");
    controller->PlayMusic("NoSuchTheme", 1.0f);
    Frames(3);
    EXPECT_TRUE(heard->Records().empty());
    // Either level will do: the check fails only when there is neither a warning nor an error.
    EXPECT_FALSE(log.Texts(engine::LogLevel::Warning).empty() && log.Texts(engine::LogLevel::Error).empty());
}

// The controller is removed between the request and the next frame, so the load cannot finish
// first. Three frames are enough for a load in the test of names above, so the missing Play record
// here comes from the cancelling.
TEST_F(AudioByNameTest, ALoadStillPendingWhenTheControllerGoesIsCancelled) {
    Catalogue("Assets/Audio/SFX/Coin.wav", "Coin.wav", 0.2f);
    Frame();
    controller->PlaySFX("Coin");
    engine::GameObject::Destroy(controller->gameObject());
    scenes.ProcessDestroys(); // the end of this frame, before the load completes
    Frames(3);
    EXPECT_EQ(Plays("Coin"), 0);
}

TEST_F(AudioControllerTest, TheManagerFindsTheActiveControllerAndDropsADestroyedOne) {
    Frame();
    EXPECT_EQ(AudioManager::GetAudioController(), controller);
    AudioManager::PlayMusic(theme.get(), 0.0f);
    AudioManager::PlaySFX(Clip("Coin", 0.2f).get());
    Frame();
    EXPECT_FLOAT_EQ(heard->Gain("Theme"), 1.0f);
    EXPECT_EQ(heard->PlayingCount("Coin"), 1);
    AudioManager::StopMusic(0.0f);
    Frame();
    EXPECT_EQ(heard->Gain("Theme"), 0.0f);

    engine::GameObject::Destroy(controller->gameObject());
    // The lookup is checked after a frame, which carries out the destroy.
    Frame();
    testing_support::LogCapture log;
    EXPECT_EQ(AudioManager::GetAudioController(), nullptr);
    AudioManager::PlaySFX(Clip("Coin").get());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "AudioManager.PlaySFX: no active AudioController in the loaded scenes"));

    // A new controller in the same scene must be found even though the last lookup gave null, so
    // an empty result may not be remembered.
    AudioController* other = AudioController::Build(*scene);
    other->gameObject()->SetActive(false);
    EXPECT_EQ(AudioManager::GetAudioController(), nullptr) << "an inactive controller is not used";
    other->gameObject()->SetActive(true);
    EXPECT_EQ(AudioManager::GetAudioController(), other);
}
