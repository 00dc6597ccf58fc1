#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/AssetRequest.h"
#include "engine/assets/AssetStatus.h"

namespace engine {

// What every asset handle offers: the state of its request, and Release(). A handle is
// move-only and holds one reference on every asset it loaded; releasing it (or
// destroying it) gives them back, and an asset is freed when its last handle lets go.
// Releasing a handle before its load completed cancels the callback, so a component
// that keeps its handle in a field is never called after it is gone.
class AssetHandleBase {
public:
    AssetHandleBase() = default;
    explicit AssetHandleBase(std::shared_ptr<AssetRequest> request) : request_(std::move(request)) {}
    AssetHandleBase(const AssetHandleBase&) = delete;
    AssetHandleBase& operator=(const AssetHandleBase&) = delete;
    AssetHandleBase(AssetHandleBase&& other) noexcept = default;
    AssetHandleBase& operator=(AssetHandleBase&& other) noexcept {
        if (this != &other) {
            Release();
            request_ = std::move(other.request_);
        }
        return *this;
    }
    ~AssetHandleBase() { Release(); }

    // True while the handle holds a request (not released, not moved from).
    bool IsValid() const { return request_ != nullptr; }
    AssetStatus Status() const {
        if (!request_) return AssetStatus::None;
        if (!request_->done) return AssetStatus::Loading;
        return request_->error.empty() ? AssetStatus::Succeeded : AssetStatus::Failed;
    }
    bool IsDone() const { return request_ && request_->done; }
    // Done, and every asset asked for was loaded.
    bool Succeeded() const { return Status() == AssetStatus::Succeeded; }
    // Why the load failed (empty while loading and on success).
    const std::string& Error() const { return request_ ? request_->error : Empty(); }
    // The address or label asked for.
    const std::string& Key() const { return request_ ? request_->key : Empty(); }

    void Release() {
        if (!request_) return;
        std::shared_ptr<AssetRequest> request = std::move(request_);
        request->released = true;
        request->onCompleted = nullptr;
        if (request->releaseReferences) request->releaseReferences(*request);
        request->objects.clear();
        request->addresses.clear();
    }

protected:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    std::shared_ptr<AssetRequest> request_;
};

} // namespace engine
