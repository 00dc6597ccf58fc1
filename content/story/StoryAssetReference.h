#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Assets.h"

// A reference from story content to another asset by its address (an animation
// controller of a CG). Nothing is loaded with the model that holds it: Get() loads the
// asset through the process's asset system (Assets) the first time it is asked for and
// keeps the handle until the last copy of this reference goes, so the asset lives as
// long as the model. A failed load is logged once by the asset system and gives null
// from then on. Copies share one handle. Main thread only.
template <class T>
class StoryAssetReference {
public:
    StoryAssetReference() = default;
    explicit StoryAssetReference(std::string address) {
        if (!address.empty()) state_ = std::make_shared<State>(State {std::move(address)});
    }

    bool IsEmpty() const { return !state_; }
    explicit operator bool() const { return !IsEmpty(); }
    const std::string& Address() const {
        static const std::string empty;
        return state_ ? state_->address : empty;
    }

    // The asset, loaded now if it was not yet; null when empty or when it failed.
    T* Get() const {
        if (!state_) return nullptr;
        if (!state_->tried) {
            state_->tried = true;
            state_->handle = engine::Assets::LoadNow<T>(state_->address);
        }
        return state_->handle.Get();
    }
    // The same, shared (what animators and sources keep).
    std::shared_ptr<T> Shared() const {
        Get();
        return state_ ? state_->handle.Shared() : nullptr;
    }
    bool IsLoaded() const { return state_ && state_->handle.Get() != nullptr; }

    bool operator==(const StoryAssetReference& other) const { return Address() == other.Address(); }

private:
    struct State {
        std::string address;
        engine::AssetHandle<T> handle {};
        bool tried = false;
    };
    std::shared_ptr<State> state_;
};
