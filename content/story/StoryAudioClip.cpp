/*
 * Loads an audio clip on demand and keeps the result in a state block that all copies of a
 * reference point to, so a load through one copy serves the others. Get() loads at once and
 * LoadAsync() in the background; both store their result in the same clip field. A default-made
 * reference has no state, and each method checks for that first.
 */
#include "content/story/StoryAudioClip.h"

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"

namespace {

void EnsureClipLoader() {
    // The asset system may have been made anew (tests reset it) since the audio system opened.
    if (!engine::Assets::System().HasLoader(engine::AudioSystem::CLIP_TYPE)) {
        engine::AudioSystem::RegisterClipLoader(engine::Assets::System());
    }
}

} // namespace

StoryAudioClip::StoryAudioClip(std::string name, std::string address) : state_(std::make_shared<State>()) {
    state_->name = std::move(name);
    state_->address = std::move(address);
}

StoryAudioClip::StoryAudioClip(engine::AudioClipPtr clip) {
    if (!clip) return;
    state_ = std::make_shared<State>();
    state_->name = clip->Name();
    state_->clip = std::move(clip);
    state_->tried = true;
}

const std::string& StoryAudioClip::Name() const {
    static const std::string empty;
    return state_ ? state_->name : empty;
}

const std::string& StoryAudioClip::Address() const {
    static const std::string empty;
    return state_ ? state_->address : empty;
}

engine::AudioClipPtr StoryAudioClip::Get() const {
    if (!state_) return nullptr;
    // Checked before the tried flag, so a clip that LoadAsync() delivered is returned even after
    // an earlier Get() failed.
    if (state_->clip) return state_->clip;
    if (state_->tried) return nullptr;
    // Set before the load, so a failed one is not repeated on each call.
    state_->tried = true;
    EnsureClipLoader();
    state_->handle = engine::Assets::LoadNow<engine::AudioClip>(state_->address);
    state_->clip = state_->handle.Shared();
    return state_->clip;
}

bool StoryAudioClip::IsLoaded() const { return state_ && state_->clip; }

void StoryAudioClip::LoadAsync(std::function<void(engine::AudioClip*)> onLoaded) const {
    if (!state_ || state_->address.empty()) {
        // A code-made clip has nothing to load: the callback runs at once.
        if (onLoaded) onLoaded(state_ ? state_->clip.get() : nullptr);
        return;
    }
    // The state owns the handle of this load, so the callback holds it only weakly and does not
    // keep it alive once the last copy is gone.
    std::weak_ptr<State> weak = state_;
    state_->asyncHandle = engine::AudioSystem::LoadClipAsync(
        state_->address, [weak, onLoaded = std::move(onLoaded)](engine::AudioClip* clip) {
            if (auto state = weak.lock(); state && clip) state->clip = engine::AudioClip::Share(clip);
            if (onLoaded) onLoaded(clip);
        });
}

std::string StoryAudioClip::NameFromAddress(const std::string& address) {
    return std::filesystem::path(address).stem().string();
}
