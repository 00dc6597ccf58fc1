#pragma once

#include <memory>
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
        return IsDone() ? Typed(request_->objects) : std::vector<T*> {};
    }
    // The addresses of Assets(), in the same order.
    const std::vector<std::string>& Addresses() const {
        static const std::vector<std::string> none;
        return request_ ? request_->addresses : none;
    }

    static std::vector<T*> Typed(const std::vector<std::shared_ptr<void>>& objects) {
        std::vector<T*> assets;
        assets.reserve(objects.size());
        for (const auto& object : objects) assets.push_back(static_cast<T*>(object.get()));
        return assets;
    }
};

} // namespace engine
