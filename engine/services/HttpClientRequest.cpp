/*
 * Lets the owner read or cancel a job that it shares with the client, and gives fixed answers when
 * no job is held.
 */
#include "engine/services/HttpClientRequest.h"

#include "engine/services/HttpClientJob.h"

namespace engine {

HttpClientRequest& HttpClientRequest::operator=(HttpClientRequest&& other) noexcept {
    if (this != &other) {
        // The request held so far is cancelled before its handle is replaced.
        Cancel();
        job_ = std::move(other.job_);
    }
    return *this;
}

bool HttpClientRequest::IsDone() const { return job_ && job_->done; }

float HttpClientRequest::Progress() const {
    if (!job_) return 0.0f;
    return job_->done ? 1.0f : job_->progress.load();
}

std::int64_t HttpClientRequest::BytesReceived() const { return job_ ? job_->received.load() : 0; }

const HttpClientResult& HttpClientRequest::Result() const {
    static const HttpClientResult none{HttpClientResult::Kind::ConnectionError, 0, "No request was sent.", {}, {}};
    return job_ ? job_->result : none;
}

void HttpClientRequest::Cancel() {
    if (!job_) return;
    // The client may still hold the job, so the flag must be set before this reference goes.
    job_->cancelled = true;
    job_->onDone = nullptr;
    job_.reset();
}

} // namespace engine
