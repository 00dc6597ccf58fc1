#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/services/HttpClientOptions.h"
#include "engine/services/HttpClientResult.h"

namespace engine {

// One request as the client and its handle share it. The worker writes `result` before
// it hands the job back; `done` and `onDone` belong to the main thread; the atomics are
// read and written by both.
struct HttpClientJob {
    std::string url;
    HttpClientOptions options;
    std::function<void(const HttpClientResult&)> onDone;

    std::atomic<bool> cancelled{false};
    std::atomic<float> progress{0.0f};
    std::atomic<std::int64_t> received{0};

    HttpClientResult result;
    bool done = false;
};

} // namespace engine
