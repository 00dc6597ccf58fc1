#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/tweens/Tween.h"

namespace engine {
class AudioSource;
class Scene;
class Transform;
} // namespace engine

// Plays all the game's music and sound effects; the rest of the game reaches it through
// AudioManager. Music runs on two looping sources that cross-fade: a new piece always
// starts on the "next" source and fades in while the "current" one fades out, and the
// faded-out source keeps playing silently until it is reused. Effects are one-shots on
// a third source, so they overlap. The two stored volumes ("MUSIC_VOLUME",
// "SFX_VOLUME", linear slider values) are applied to the mixer's exposed parameters
// when it starts.
//
// The sources and the mixer are configured fields set by the scene builder (see
// Build); the controller does not own the sources (their objects do). Clips loaded by
// name are kept by their sources; a pending load is cancelled when the controller is
// destroyed.
class AudioController : public engine::Component {
public:
    static constexpr const char* BGM_ADDRESS = "Assets/Audio/BGM/";
    static constexpr const char* SFX_ADDRESS = "Assets/Audio/SFX/";
    static constexpr const char* BGM_EXTENSION = ".mp3";
    static constexpr const char* SFX_EXTENSION = ".wav";

    // Configured fields.
    engine::AudioMixerPtr audioMixer;
    // Exactly two music sources, outputs of the music group.
    std::array<engine::AudioSource*, 2> musicAudioSource{};
    engine::AudioSource* sfxAudioSource = nullptr;

    // Builds the game's audio object as authored: a mixer with "Music" and "SFX" groups
    // exposed as "MUSIC_VOLUME" and "SFX_VOLUME", two silent looping music sources and
    // an effects source. Returns the controller (on an object named "AudioController").
    static AudioController* Build(engine::Scene& scene, engine::Transform* parent = nullptr);

    // Cross-fades to `clip` over `fadeDuration` seconds; nothing when it is already the
    // current piece and audible.
    void PlayMusic(const engine::AudioClip* clip, float fadeDuration);
    // The same with the clip at "Assets/Audio/BGM/" + name (+ ".mp3" unless the name
    // contains it), once it has loaded.
    void PlayMusic(const std::string& audioClipName, float fadeDuration);
    void PlaySFX(const engine::AudioClip* clip);
    // The same with the clip at "Assets/Audio/SFX/" + name (+ ".wav" unless the name
    // contains it), once it has loaded.
    void PlaySFX(const std::string& audioClipName);
    // Fades the current music out (a negative duration counts as 0); the silent source
    // becomes the current one.
    void StopMusic(float fadeOutDuration);

    engine::AudioSource* CurrentMusicSource() const { return musicAudioSource[1 - activeAudioSource]; }
    engine::AudioSource* NextMusicSource() const { return musicAudioSource[activeAudioSource]; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool HasMusicSources() const;
    void LoadClip(const std::string& address, std::function<void(engine::AudioClip*)> onLoaded);
    void KillFade(int index);

    // The index of the next music source; the current one is the other.
    int activeAudioSource = 0;
    // One volume tween per music source.
    std::array<engine::TweenPtr, 2> musicFadeTweens;
    std::vector<engine::AssetHandle<engine::AudioClip>> loads_;
};
