#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetHandleBase.h"

namespace engine {

// A load of every asset of a label. Assets() are the ones that loaded, in catalog
// order; the ones that failed are named in Error().
template <class T>
class AssetListHandle : public AssetHandleBase {
public:
    using AssetHandleBase::AssetHandleBase;

    std::vector<T*> Assets() const {
        std::vector<T*> assets;
        if (!IsDone()) return assets;
        assets.reserve(request_->objects.size());
        for (const auto& object : request_->objects) assets.push_back(static_cast<T*>(object.get()));
        return assets;
    }
    // The addresses of Assets(), in the same order.
    const std::vector<std::string>& Addresses() const {
        static const std::vector<std::string> none;
        return request_ ? request_->addresses : none;
    }
};

} // namespace engine
