#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"

namespace engine {

class AssetSystem;
class AudioSource;
class NullAudioBackend;
struct PcmSound;

// The sound of the process: owns the backend, hands out its channels as voices to
// audio sources, decodes and caches clips, and keeps every voice's gain in step with
// its source and the mixers. One instance at a time (Instance()); whoever runs the
// frame loop creates it with Open and calls Update once per frame.
//
// Backends: Open tries SDL2_mixer (which also works headless with the dummy audio
// driver) and falls back to the null backend, with a warning, when no device opens;
// GAME_AUDIO=null in the environment (or `forceNull`) asks for the null backend.
class AudioSystem {
public:
    static constexpr int INITIAL_CHANNELS = 32;
    static constexpr int MAX_CHANNELS = 256;
    // The type name of clips in asset catalogs.
    static constexpr const char* CLIP_TYPE = "AudioClip";

    explicit AudioSystem(std::unique_ptr<IAudioBackend> backend);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static std::unique_ptr<AudioSystem> Open(bool forceNull = false);
    static AudioSystem* Instance() { return instance_; }

    IAudioBackend& Backend() { return *backend_; }
    // The backend when it is the null one (tests read what was heard), else null.
    NullAudioBackend* Recorder();

    // Clips. LoadClip decodes a file once and then answers from the cache (by path);
    // null, logged, when it cannot be read. LoadContentClip is relative to the content
    // folder.
    AudioClipPtr LoadClip(const std::filesystem::path& file);
    AudioClipPtr LoadContentClip(std::string_view relativePath);
    void ClearClipCache() { clips_.clear(); }
    // A clip of samples decoded elsewhere (a video's sound track), not cached; null,
    // logged, when the backend refuses them.
    AudioClipPtr CreateClip(std::string name, const PcmSound& sound);
    // GAME_CONTENT_DIR, or "content" in the working folder.
    static std::filesystem::path ContentFolder();

    // Lets `assets` load catalog entries of type "AudioClip" (decoded by the audio
    // system alive at load time). Opening an audio system registers it with Assets.
    static void RegisterClipLoader(AssetSystem& assets);
    // Starts loading the clip at an asset address through Assets; `onLoaded` runs on a
    // later frame with the clip, or null when it failed (logged). Keep the handle;
    // releasing it cancels the callback.
    [[nodiscard]] static AssetHandle<AudioClip> LoadClipAsync(std::string_view address,
                                                              std::function<void(AudioClip*)> onLoaded);

    // Voices, for AudioSource. StartVoice plays on `channel` when it is given (>= 0),
    // else on a free channel (more are allocated when all are busy); returns the
    // channel, or -1 (logged) when none is free or the clip cannot play.
    int StartVoice(AudioSource& owner, const AudioClipPtr& clip, bool loop, float scale, int channel = -1);
    void StopVoice(int channel);
    void StopVoices(const AudioSource& owner);
    bool IsVoicePlaying(int channel) const;
    // Pushes the gain of every voice (after a volume or mixer change).
    void RefreshGains();
    void RefreshGains(const AudioSource& owner);
    int BusyChannelCount() const;

    // Once per frame: advances the backend by the frame's real time and frees the
    // channels of voices that ended.
    void Update();
    void Update(float realSeconds);

private:
    struct Voice {
        AudioSource* owner = nullptr;
        AudioClipPtr clip; // kept alive while it sounds
        float scale = 1.0f;
        bool busy = false;
    };

    int FreeChannel();
    void Release(int channel);

    static AudioSystem* instance_;

    std::unique_ptr<IAudioBackend> backend_;
    std::vector<Voice> voices_;
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
};

} // namespace engine
