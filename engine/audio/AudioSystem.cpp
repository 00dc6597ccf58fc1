/*
 * Hands out the backend's channels to sources and keeps one voice record per channel, with the
 * channel number as the index into voices_. StartVoice() claims a record, computes the gain
 * through the source and starts the backend; the record stays busy until the voice is stopped, or
 * until Update() or FreeChannel() notices that the sound has ended. Releasing a record also clears
 * the source's remembered main channel, so both sides stay in step. Clips loaded from files are
 * cached by path and can also be reached through the asset system, by way of a registered loader.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cstdlib>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem* AudioSystem::instance_ = nullptr;

AudioSystem::AudioSystem(std::unique_ptr<IAudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {
    backend_->AllocateChannels(INITIAL_CHANNELS);
    // Sized by what the backend really allocated, which may differ from the number asked for.
    voices_.resize(static_cast<std::size_t>(backend_->ChannelCount()));
    instance_ = this;
    RegisterClipLoader(Assets::System());
}

AudioSystem::~AudioSystem() {
    // Sources can outlive the system; Release() resets their main channel so that they do not
    // carry an old number into a later system.
    for (std::size_t channel = 0; channel < voices_.size(); ++channel) {
        if (voices_[channel].busy) Release(static_cast<int>(channel));
    }
    // A system made after this one may already have taken the place, and must keep it.
    if (instance_ == this) instance_ = nullptr;
    // The cached clips are let go while backend_ still exists, as members are destroyed after this
    // body.
    clips_.clear();
}

std::unique_ptr<AudioSystem> AudioSystem::Open(bool forceNull) {
    const char* wanted = std::getenv("GAME_AUDIO");
    // Only the exact value "null" selects the silent backend; with another value the device is
    // tried.
    if (forceNull || (wanted && std::string_view(wanted) == "null")) {
        return std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>());
    }
    std::string problem;
    if (auto device = SdlMixerBackend::Open(problem)) {
        Log::Info(Format("Audio: SDL2_mixer at {0} Hz, {1} output channels", device->Frequency(),
                         device->OutputChannels()));
        return std::make_unique<AudioSystem>(std::move(device));
    }
    Log::Warning(Format("Audio: no sound device ({0}); playing silently", problem));
    return std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>());
}

NullAudioBackend* AudioSystem::Recorder() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

std::filesystem::path AudioSystem::ContentFolder() {
    const char* folder = std::getenv("GAME_CONTENT_DIR");
    return folder && *folder ? std::filesystem::path(folder) : std::filesystem::path("content");
}

AudioClipPtr AudioSystem::LoadClip(const std::filesystem::path& file) {
    // Normalizing lets "sfx/../a.wav" and "a.wav" share one entry. It works on the text alone, so
    // a relative and an absolute path to one file are cached separately.
    std::string key = file.lexically_normal().string();
    if (auto cached = clips_.find(key); cached != clips_.end()) return cached->second;
    float length = 0.0f;
    std::string problem;
    std::shared_ptr<void> samples = backend_->LoadSamples(file, length, problem);
    if (!samples) {
        Log::Warning(Format("Audio clip {0} cannot be loaded: {1}", file.string(), problem));
        return nullptr;
    }
    AudioClipPtr clip = AudioClip::Create(file.stem().string(), length, std::move(samples), file);
    // Only successful loads are stored, so a file that failed is tried again on the next call.
    clips_.emplace(std::move(key), clip);
    return clip;
}

AudioClipPtr AudioSystem::CreateClip(std::string name, const PcmSound& sound) {
    float length = 0.0f;
    std::string problem;
    std::shared_ptr<void> samples = backend_->LoadPcm(sound, length, problem);
    if (!samples) {
        Log::Warning(Format("Audio clip {0} cannot be made: {1}", name, problem));
        return nullptr;
    }
    // Made clips bypass the cache: two calls with the same name give two separate clips.
    return AudioClip::Create(std::move(name), length, std::move(samples));
}

AudioClipPtr AudioSystem::LoadContentClip(std::string_view relativePath) {
    return LoadClip(ContentFolder() / std::filesystem::path(relativePath));
}

void AudioSystem::RegisterClipLoader(AssetSystem& assets) {
    assets.RegisterLoader<AudioClip>(
        CLIP_TYPE, [](const AssetCatalog::Entry& entry, std::string& problem) -> std::shared_ptr<AudioClip> {
            // The instance is looked up at load time, not captured, so a loader that stays
            // registered after its audio system is gone finds the current one, or fails with a
            // reason.
            AudioSystem* audio = Instance();
            if (!audio) {
                problem = "no audio system is open";
                return nullptr;
            }
            AudioClipPtr clip = audio->LoadClip(entry.path);
            if (!clip) problem = "cannot decode " + entry.path.string();
            return clip;
        });
}

AssetHandle<AudioClip> AudioSystem::LoadClipAsync(std::string_view address, std::function<void(AudioClip*)> onLoaded) {
    // The asset system may have been made anew (tests reset it) since the last load.
    if (!Assets::System().HasLoader(CLIP_TYPE)) RegisterClipLoader(Assets::System());
    return Assets::LoadAsync<AudioClip>(address, std::move(onLoaded));
}

int AudioSystem::FreeChannel() {
    for (std::size_t channel = 0; channel < voices_.size(); ++channel) {
        if (!voices_[channel].busy) return static_cast<int>(channel);
    }
    // Voices that ended since the last Update give their channels back before more are made.
    int reclaimed = -1;
    // Reached only when every record is busy. It releases all ended voices, not just the first,
    // and hands out the lowest such channel.
    for (std::size_t channel = 0; channel < voices_.size(); ++channel) {
        if (!backend_->IsPlaying(static_cast<int>(channel))) {
            Release(static_cast<int>(channel));
            if (reclaimed < 0) reclaimed = static_cast<int>(channel);
        }
    }
    if (reclaimed >= 0) return reclaimed;
    int count = static_cast<int>(voices_.size());
    if (count >= MAX_CHANNELS) return -1;
    // Doubles up to the limit: where the limit allows, 16 channels become 32, and the old count,
    // 16, is the index of the first new one. If the backend cannot grow, the caller gets -1.
    int grown = backend_->AllocateChannels(std::min(MAX_CHANNELS, count * 2));
    if (grown <= count) return -1;
    voices_.resize(static_cast<std::size_t>(grown));
    return count;
}

int AudioSystem::StartVoice(AudioSource& owner, const AudioClipPtr& clip, bool loop, float scale, int channel) {
    if (!clip) return -1;
    // The owner check guards against an old channel number whose record has since gone to another
    // source.
    bool reuse = channel >= 0 && channel < static_cast<int>(voices_.size()) &&
                 voices_[static_cast<std::size_t>(channel)].owner == &owner;
    if (!reuse) channel = FreeChannel();
    if (channel < 0) {
        Log::Warning(Format("Audio: all {0} channels are busy; {1} is not played", voices_.size(), clip->Name()));
        return -1;
    }
    // Taken after FreeChannel(), which may resize voices_ and would leave an earlier reference
    // dangling.
    Voice& voice = voices_[static_cast<std::size_t>(channel)];
    voice = Voice{&owner, clip, scale, true};
    if (!backend_->Play(channel, *clip, loop, owner.GainFor(scale))) {
        Log::Warning(Format("Audio clip {0} cannot be played", clip->Name()));
        voice = Voice{};
        return -1;
    }
    return channel;
}

void AudioSystem::Release(int channel) {
    Voice& voice = voices_[static_cast<std::size_t>(channel)];
    // The comparison spares the main voice when one of the source's one-shots ends.
    if (voice.owner && voice.owner->mainChannel_ == channel) voice.owner->mainChannel_ = -1;
    voice = Voice{};
}

void AudioSystem::StopVoice(int channel) {
    if (channel < 0 || channel >= static_cast<int>(voices_.size())) return;
    // The backend stops first, while the record still holds the clip and so its samples.
    backend_->Stop(channel);
    Release(channel);
}

void AudioSystem::StopVoices(const AudioSource& owner) {
    for (std::size_t channel = 0; channel < voices_.size(); ++channel) {
        if (voices_[channel].busy && voices_[channel].owner == &owner) StopVoice(static_cast<int>(channel));
    }
}

bool AudioSystem::IsVoicePlaying(int channel) const {
    // A sound that has ended leaves its record busy until the next clean-up, so the backend is
    // asked as well.
    return channel >= 0 && channel < static_cast<int>(voices_.size()) &&
           voices_[static_cast<std::size_t>(channel)].busy && backend_->IsPlaying(channel);
}

void AudioSystem::RefreshGains() {
    for (std::size_t channel = 0; channel < voices_.size(); ++channel) {
        const Voice& voice = voices_[channel];
        // Each voice keeps its own scale, so a one-shot at 0.5 stays at half its source's level
        // after a refresh. A busy record always has an owner.
        if (voice.busy) backend_->SetGain(static_cast<int>(channel), voice.owner->GainFor(voice.scale));
    }
}

void AudioSystem::RefreshGains(const AudioSource& owner) {
    for (std::size_t channel = 0; channel < voices_.size(); ++channel) {
        const Voice& voice = voices_[channel];
        if (voice.busy && voice.owner == &owner) backend_->SetGain(static_cast<int>(channel), owner.GainFor(voice.scale));
    }
}

int AudioSystem::BusyChannelCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.busy; }));
}

void AudioSystem::Update() { Update(Time::UnscaledDeltaTime()); }

void AudioSystem::Update(float realSeconds) {
    // The backend advances first, so a voice that ends in this step frees its channel in the same
    // call.
    backend_->Update(realSeconds);
    for (std::size_t channel = 0; channel < voices_.size(); ++channel) {
        if (voices_[channel].busy && !backend_->IsPlaying(static_cast<int>(channel))) Release(static_cast<int>(channel));
    }
}

} // namespace engine
