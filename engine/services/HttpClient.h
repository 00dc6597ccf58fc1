#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/services/HttpClientOptions.h"
#include "engine/services/HttpClientRequest.h"
#include "engine/services/HttpClientResult.h"

namespace engine {

// HTTPS GET requests on a worker thread of their own, one transfer at a time in the
// order they were asked. Certificates and host names are always verified; only https
// addresses are fetched (redirects included). The worker never touches a game object:
// a finished request waits in a queue until the main thread calls DeliverCompleted
// (the frame loop does so every frame for Shared()), which marks it done and runs its
// callback there.
//
// The client owns its worker; destroying it cancels whatever is queued or running and
// joins the worker (a running transfer notices within a second).
class HttpClient {
public:
    using Callback = std::function<void(const HttpClientResult&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues a GET of `url`; `onDone` (may be empty) runs on the main thread with the result.
    HttpClientRequest Get(std::string url, HttpClientOptions options = {}, Callback onDone = {});

    // Main thread: hands every finished request to its owner. Returns how many were delivered.
    int DeliverCompleted();
    // Requests queued, running or waiting for delivery.
    bool HasPending() const;

    // The game's client, made on first use and kept for the run.
    static HttpClient& Shared();
    // Delivers the shared client's results; nothing when it was never made.
    static void DeliverShared();
    // The shared client has a request queued, running or waiting for delivery.
    static bool SharedHasPending();

private:
    void RunWorker();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<HttpClientJob>> queued_;
    std::deque<std::shared_ptr<HttpClientJob>> finished_;
    std::shared_ptr<HttpClientJob> running_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace engine
