#pragma once

#include <memory>

#include "engine/assets/AssetHandleBase.h"

namespace engine {

// A load by address. Get() is the asset once the load has completed, else null.
template <class T>
class AssetHandle : public AssetHandleBase {
public:
    using AssetHandleBase::AssetHandleBase;

    T* Get() const { return HasAsset() ? static_cast<T*>(request_->objects.front().get()) : nullptr; }
    // Shares the object itself (it then lives at least as long as the pointer).
    std::shared_ptr<T> Shared() const {
        return HasAsset() ? std::static_pointer_cast<T>(request_->objects.front()) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return HasAsset(); }

private:
    bool HasAsset() const { return IsDone() && !request_->objects.empty(); }
};

} // namespace engine
