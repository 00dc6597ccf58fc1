#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/audio/AudioClip.h"

// One of a scene model's audio clips: the name the sequencer commands look it up by
// ("Story_Daily", the clip file's stem) and the asset address it loads from
// ("Assets/Audio/BGM/Story_Daily.mp3"). Loading the model decodes nothing. The clip is
// decoded when Get() first asks for it, through the process's asset system (the audio
// system's "AudioClip" loader and cache), or ahead of time with LoadAsync, which
// completes on a later frame. The handle is kept until the last copy of this reference
// goes. Copies share one load. Main thread only.
class StoryAudioClip {
public:
    StoryAudioClip() = default;
    StoryAudioClip(std::string name, std::string address);
    // A clip made or loaded in code (tools, tests); no address.
    explicit StoryAudioClip(engine::AudioClipPtr clip);

    const std::string& Name() const;
    const std::string& Address() const;
    bool IsEmpty() const { return !state_; }

    // The clip, decoded now if it was not loaded yet; null when it cannot be loaded
    // (logged once).
    engine::AudioClipPtr Get() const;
    bool IsLoaded() const;
    // Starts loading the clip; `onLoaded` runs on a later frame with the clip (or null).
    // A second call before the first completed replaces it (its callback is dropped);
    // a code-made clip has nothing to load and calls back at once.
    void LoadAsync(std::function<void(engine::AudioClip*)> onLoaded = {}) const;

    // The clip's name when an asset address is all there is: its file stem.
    static std::string NameFromAddress(const std::string& address);

private:
    struct State {
        std::string name;
        std::string address;
        engine::AudioClipPtr clip;
        // The load of Get() and the one of LoadAsync, kept apart so that asking for the
        // clip now does not cancel the callback of a load under way.
        engine::AssetHandle<engine::AudioClip> handle {};
        engine::AssetHandle<engine::AudioClip> asyncHandle {};
        bool tried = false;
    };
    std::shared_ptr<State> state_;
};
