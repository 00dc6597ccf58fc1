/*
 * Holds the playback settings of one source and passes its requests to the audio system, which
 * owns the voices. Only the main voice's channel is remembered here; one-shots are found again by
 * their owner. Setters store the value first and then ask for a refresh, because the audio system
 * calls back into GainFor() to read it. A missing audio system is tolerated throughout, so
 * settings can be changed before one exists.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Voices point back at their source with a plain pointer, so none may outlive it.
AudioSource::~AudioSource() { StopAllVoices(); }

void AudioSource::SetVolume(float volume) {
    float clamped = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (clamped == volume_) return;
    volume_ = clamped;
    if (AudioSystem* audio = AudioSystem::Instance()) audio->RefreshGains(*this);
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    if (AudioSystem* audio = AudioSystem::Instance()) audio->RefreshGains(*this);
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    output_ = std::move(group);
    if (AudioSystem* audio = AudioSystem::Instance()) audio->RefreshGains(*this);
}

float AudioSource::GainFor(float scale) const {
    if (mute_) return 0.0f;
    // The cap comes after the product: volume 0.5 with a group gain of 10 gives 5, which plays at
    // 1. A negative scale counts as 0.
    float gain = volume_ * std::max(0.0f, scale) * (output_ ? output_->Gain() : 1.0f);
    return std::min(gain, 1.0f);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning(Format("Audio source {0} is not active and cannot play",
                            gameObject() ? gameObject()->Name() : std::string("?")));
        return;
    }
    AudioSystem* audio = AudioSystem::Instance();
    if (!audio) return;
    if (!clip_) {
        // Playing with no clip silences whatever the main voice was still playing.
        Stop();
        return;
    }
    // Passing the old channel lets a restart reuse it. A failed start returns -1, which marks the
    // main voice as gone.
    mainChannel_ = audio->StartVoice(*this, clip_, loop_, 1.0f, mainChannel_);
}

void AudioSource::Stop() {
    AudioSystem* audio = AudioSystem::Instance();
    if (audio && mainChannel_ >= 0) audio->StopVoice(mainChannel_);
    mainChannel_ = -1;
}

bool AudioSource::IsPlaying() const {
    AudioSystem* audio = AudioSystem::Instance();
    return audio && mainChannel_ >= 0 && audio->IsVoicePlaying(mainChannel_);
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning(Format("Audio source {0} is not active and cannot play {1}",
                            gameObject() ? gameObject()->Name() : std::string("?"), clip->Name()));
        return;
    }
    if (AudioSystem* audio = AudioSystem::Instance()) {
        // The returned channel is dropped, so Stop() cannot reach a one-shot, while
        // StopAllVoices() can.
        audio->StartVoice(*this, AudioClip::Share(clip), false, volumeScale);
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { StopAllVoices(); }

void AudioSource::OnDestroy() { StopAllVoices(); }

void AudioSource::StopAllVoices() {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->StopVoices(*this);
    mainChannel_ = -1;
}

} // namespace engine
