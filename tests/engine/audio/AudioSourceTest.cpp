/*
 * Plays clips through audio sources on the null backend and compares what the source reports with
 * what the backend recorded. A source has one main voice, started by Play, and any number of
 * one-shots on channels of their own. Stepping a frame moves the clock, the tweens and then the
 * audio system, so voices end and fades advance only when a test steps time. The fade tests at the
 * end start two looping voices and drive their volumes with tweens.
 */
#include <cmath>

#include "engine/audio/AudioTestWorld.h"
#include "engine/audio/AudioTweens.h"
#include "support/LogCapture.h"

using engine::NullAudioBackend;

struct AudioSourceTest : AudioTestWorld {};

TEST_F(AudioSourceTest, OneShotsOverlapOnChannelsOfTheirOwnAndEndByThemselves) {
    engine::AudioSource* effects = AddSource("SFX");
    engine::AudioClipPtr coin = Clip("Coin", 0.25f);
    effects->PlayOneShot(coin.get());
    // The second coin starts at 0.1 s and ends at 0.35 s. After the next frame the clock is at 0.3
    // s and only it remains; at 0.5 s both are over.
    Frame(0.1f);
    effects->PlayOneShot(coin.get(), 0.5f);
    EXPECT_EQ(heard->PlayingCount("Coin"), 2);
    EXPECT_EQ(audio->BusyChannelCount(), 2);
    EXPECT_FALSE(effects->IsPlaying()) << "one-shots are not the main voice";

    Frame(0.2f); // the first one ends at 0.25 s
    EXPECT_EQ(heard->PlayingCount("Coin"), 1);
    EXPECT_FLOAT_EQ(heard->Gain("Coin"), 0.5f);
    Frame(0.2f);
    EXPECT_EQ(heard->PlayingCount("Coin"), 0);
    EXPECT_EQ(audio->BusyChannelCount(), 0) << "ended voices give their channels back";
}

TEST_F(AudioSourceTest, MoreVoicesThanChannelsAllocateMoreChannels) {
    engine::AudioSource* effects = AddSource("SFX");
    engine::AudioClipPtr click = Clip("Click", 1.0f);
    // Eight more than the system starts with, and the clip is long enough that none can end and
    // free its channel meanwhile.
    const int voices = engine::AudioSystem::INITIAL_CHANNELS + 8;
    for (int i = 0; i < voices; ++i) effects->PlayOneShot(click.get());
    EXPECT_EQ(heard->PlayingCount("Click"), voices);
    EXPECT_GE(heard->ChannelCount(), voices);
}

TEST_F(AudioSourceTest, EndedVoicesAreReclaimedBeforeMoreChannelsAreMade) {
    engine::AudioSource* effects = AddSource("SFX");
    engine::AudioClipPtr click = Clip("Click", 0.1f);
    for (int i = 0; i < engine::AudioSystem::INITIAL_CHANNELS; ++i) effects->PlayOneShot(click.get());
    heard->Update(0.2f); // they end on the device before the audio system's next update
    // The system has not yet noticed that its voices ended, so its channels all still count as
    // taken. It must look for ended voices before growing, which leaves the channel count
    // unchanged and just this one voice busy.
    effects->PlayOneShot(click.get());
    EXPECT_EQ(heard->ChannelCount(), engine::AudioSystem::INITIAL_CHANNELS);
    EXPECT_EQ(audio->BusyChannelCount(), 1);
}

TEST_F(AudioSourceTest, PlayRestartsTheMainVoiceOnItsChannelAndStopLeavesOneShotsPlaying) {
    engine::AudioSource* source = AddSource("Music");
    source->SetClip(Clip("Theme"));
    source->SetLoop(true);
    source->Play();
    // Remembered so that the second Play can be shown to reuse the channel and not add a second
    // Theme voice beside the first.
    int channel = source->MainChannel();
    Frames(3);
    source->PlayOneShot(Clip("Door", 2.0f).get());
    source->Play();
    EXPECT_EQ(source->MainChannel(), channel);
    EXPECT_FLOAT_EQ(heard->ChannelState(channel).position, 0.0f) << "Play starts from the beginning";
    EXPECT_EQ(heard->PlayingCount("Theme"), 1);

    // Twice the clip's default length of 10 s, so a voice that did not loop would have ended.
    Frames(200); // 20 s: a looping voice never ends
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(heard->PlayingCount("Theme"), 0);

    // The earlier Door ended during those 20 s, so a fresh one is needed to show that Stop spares
    // one-shots.
    source->PlayOneShot(Clip("Door", 2.0f).get());
    source->Stop();
    EXPECT_EQ(heard->PlayingCount("Door"), 1);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingASourceStopsAllItsVoices) {
    engine::AudioSource* source = AddSource("Music");
    source->SetClip(Clip("Theme"));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(Clip("Door").get());
    source->SetEnabled(false);
    // No frame has been stepped: disabling gives back the channels of the main voice and the
    // one-shot at once.
    EXPECT_EQ(audio->BusyChannelCount(), 0);

    testing_support::LogCapture log;
    source->Play();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Audio source Music is not active and cannot play"));
    EXPECT_EQ(audio->BusyChannelCount(), 0);

    source->SetEnabled(true);
    source->Play();
    // Destruction is deferred, so a frame must run before the channels can be checked.
    engine::GameObject::Destroy(source->gameObject());
    Frame();
    EXPECT_EQ(audio->BusyChannelCount(), 0);
    EXPECT_EQ(heard->PlayingCount("Theme"), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
    engine::GameObject* object = scene->CreateGameObject("Ambience");
    // Adding a component to an active object wakes it immediately, before the clip and the flag
    // could be set. Keeping the object inactive until both are in place makes SetActive the moment
    // playback starts.
    object->SetActive(false);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetClip(Clip("Rain"));
    source->SetPlayOnAwake(true);
    EXPECT_EQ(heard->PlayingCount("Rain"), 0);
    object->SetActive(true);
    EXPECT_EQ(heard->PlayingCount("Rain"), 1);
}

TEST_F(AudioSourceTest, ASourceKeepsItsClipAliveAfterTheCallerLetsGo) {
    engine::AudioSource* source = AddSource("Music");
    engine::AudioClipPtr clip = Clip("Theme");
    std::weak_ptr<engine::AudioClip> weak = clip;
    // The source is handed a raw pointer, yet it must share ownership of the clip, since the
    // caller's reference is dropped on the next line.
    source->SetClip(clip.get());
    clip.reset();
    ASSERT_FALSE(weak.expired());
    source->Play();
    EXPECT_EQ(heard->PlayingCount("Theme"), 1);
}

// Source A starts at full volume and B at zero. Both loop, so a voice missing during a fade cannot
// be put down to its clip running out.
struct AudioFadeTest : AudioTestWorld {
    engine::AudioSource* a = nullptr;
    engine::AudioSource* b = nullptr;
    void SetUp() override {
        AudioTestWorld::SetUp();
        a = AddSource("A");
        b = AddSource("B");
        for (auto* source : {a, b}) source->SetLoop(true);
        a->SetClip(Clip("First"));
        b->SetClip(Clip("Second"));
        b->SetVolume(0.0f);
        a->Play();
        b->Play();
    }
};

TEST_F(AudioFadeTest, TwoVoicesReallyCrossFadeOverTime) {
    engine::Tweens::Fade(*a, 0.0f, 1.0f)->SetEase(engine::Ease::Linear);
    engine::Tweens::Fade(*b, 1.0f, 1.0f)->SetEase(engine::Ease::Linear);
    // Linear fades of one second sampled every 0.25 s, so the two gains add up to 1 at each step.
    const float expected[][2] = {{0.75f, 0.25f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0.0f, 1.0f}};
    for (const auto& step : expected) {
        Frame(0.25f);
        EXPECT_NEAR(heard->Gain("First"), step[0], 1e-5f) << heard->Describe();
        EXPECT_NEAR(heard->Gain("Second"), step[1], 1e-5f) << heard->Describe();
        EXPECT_EQ(heard->PlayingCount("First"), 1) << "a faded-out voice keeps playing silently";
    }
    // The recording holds the fade as gain changes stamped with the backend's clock.
    int changes = 0;
    for (const NullAudioBackend::Record& record : heard->Records()) {
        if (record.kind == NullAudioBackend::Kind::Gain && record.clip == "Second") ++changes;
    }
    // One gain change for each of the four frames; starting the voice at volume zero is not
    // counted as a change.
    EXPECT_EQ(changes, 4);
}

TEST_F(AudioFadeTest, FadesRunOnScaledTimeUnlessAskedOtherwise) {
    engine::Tweens::Fade(*a, 0.0f, 1.0f)->SetEase(engine::Ease::Linear);
    // SetUpdate(true) puts this fade on unscaled time. With the time scale at zero it still covers
    // half of its second in the frame below, while the other fade does not move.
    engine::Tweens::Fade(*b, 1.0f, 1.0f)->SetEase(engine::Ease::Linear).SetUpdate(true);
    engine::Time::SetTimeScale(0.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(a->Volume(), 1.0f);
    EXPECT_NEAR(b->Volume(), 0.5f, 1e-5f);
}

TEST_F(AudioFadeTest, AFadeOfADestroyedSourceStopsSilently) {
    auto tween = engine::Tweens::Fade(*a, 0.0f, 1.0f);
    Frame(0.25f);
    engine::GameObject::Destroy(a->gameObject());
    // The first frame carries out the destruction, and the second runs the tweens once the target
    // is certainly gone.
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_FALSE(tween->IsActive());
    // Nothing was ever tweened on the other source, so there is nothing to kill.
    EXPECT_EQ(engine::TweenManager::Kill(b), 0);
}
