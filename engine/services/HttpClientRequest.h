#pragma once

#include <cstdint>
#include <memory>

#include "engine/services/HttpClientResult.h"

namespace engine {

struct HttpClientJob;

// The owner's handle of one request of an HttpClient. Move-only: destroying it (or
// Cancel) cancels the request, so a component that goes away is never called back and
// its transfer stops. Read on the main thread only; the request counts as done from the
// frame in which the client delivered its result.
class HttpClientRequest {
public:
    HttpClientRequest() = default;
    explicit HttpClientRequest(std::shared_ptr<HttpClientJob> job) : job_(std::move(job)) {}
    HttpClientRequest(HttpClientRequest&&) noexcept = default;
    HttpClientRequest& operator=(HttpClientRequest&& other) noexcept;
    HttpClientRequest(const HttpClientRequest&) = delete;
    HttpClientRequest& operator=(const HttpClientRequest&) = delete;
    ~HttpClientRequest() { Cancel(); }

    // A request is held (sent and neither cancelled nor released).
    bool IsValid() const { return job_ != nullptr; }
    bool IsDone() const;
    // 0..1 of the declared size as bytes arrive (0 while the size is unknown); 1 once done.
    float Progress() const;
    std::int64_t BytesReceived() const;
    // The result; meaningful once IsDone.
    const HttpClientResult& Result() const;

    // Stops the transfer and drops the callback; the handle is empty afterwards.
    void Cancel();
    // Lets go of a finished request without cancelling anything.
    void Release() { job_.reset(); }

private:
    std::shared_ptr<HttpClientJob> job_;
};

} // namespace engine
