#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"

namespace engine {

// A component that plays sound: one main voice for its clip (Play/Stop, optionally
// looping) and any number of overlapping one-shots (PlayOneShot), each on a mixer
// channel of its own taken from the audio system. Every voice sounds at
//   volume × (one-shot volume scale) × output group gain, capped at 1,
// and follows changes of the volume and of the mixer at once.
//
// Voices stop when the component is disabled or destroyed. A voice keeps playing at
// volume 0 (a faded-out looping music source goes on silently until it is reused).
// With no audio system alive the calls are accepted and nothing sounds.
class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    AudioClip* Clip() const { return clip_.get(); }
    // The clip Play() uses; the source shares it, so the caller may let its pointer go.
    void SetClip(const AudioClip* clip) { clip_ = AudioClip::Share(clip); }
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }

    float Volume() const { return volume_; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    // Applies from the next Play().
    void SetLoop(bool loop) { loop_ = loop; }
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    AudioMixerGroup* OutputAudioMixerGroup() const { return output_.get(); }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

    // Plays the clip from its start on the main voice (restarting it if it was playing).
    // On an inactive source it logs a warning and does nothing.
    void Play();
    // Stops the main voice (one-shots play on).
    void Stop();
    // The main voice is sounding (also at volume 0).
    bool IsPlaying() const;
    // Plays `clip` once on a voice of its own, overlapping everything else.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);

    // The gain a voice of this source with `scale` sounds at.
    float GainFor(float scale) const;
    // The main voice's channel, or -1.
    int MainChannel() const { return mainChannel_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;

    void StopAllVoices();

    AudioClipPtr clip_;
    std::shared_ptr<AudioMixerGroup> output_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    int mainChannel_ = -1;
};

} // namespace engine
