/*
 * Fetches addresses with libcurl on a worker thread and hands the results back on the thread that
 * calls DeliverCompleted. Get puts a job in queued_, RunWorker moves it to running_ and calls
 * Perform without the lock, and the finished job goes to finished_ until it is delivered. The
 * mutex guards these three places and stopping_, while the job's atomics carry cancellation and
 * progress across threads during a transfer. Perform turns libcurl's outcome and the HTTP status
 * into one result, and a cancelled job is dropped at whichever step next looks at its flag.
 */
#include "engine/services/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <csignal>
#include <mutex>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/services/HttpClientJob.h"

namespace engine {

const char* HttpClientResult::KindName(Kind kind) {
    switch (kind) {
    case Kind::Success:
        return "Success";
    case Kind::ConnectionError:
        return "ConnectionError";
    case Kind::ProtocolError:
        return "ProtocolError";
    case Kind::DataProcessingError:
        return "DataProcessingError";
    }
    return "Unknown";
}

namespace {

// What the worker keeps of one transfer while libcurl runs it.
struct HttpClientTransfer {
    HttpClientJob* job = nullptr;
    std::string body;
    std::string statusLine;
    bool overCap = false;
};

void EnsureCurlStarted() {
    // Clients may be built more than once, but the process-wide setup must run a single time and
    // be finished before a transfer starts.
    static std::once_flag once;
    std::call_once(once, [] {
        // A peer that hangs up mid-write must be an error of the write, not the end of the game.
        std::signal(SIGPIPE, SIG_IGN);
        curl_global_init(CURL_GLOBAL_DEFAULT);
    });
}

std::string HostOf(const std::string& url) {
    // An address that can't be parsed is returned whole, so the error sentence still names
    // something.
    std::string host = url;
    if (CURLU* parsed = curl_url()) {
        char* part = nullptr;
        if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
            host = part;
        }
        // libcurl allocated the text, so libcurl frees it; part is still null when the parse
        // failed, which curl_free accepts.
        curl_free(part);
        curl_url_cleanup(parsed);
    }
    return host;
}

// Whole mebibytes are shortened: 67108864 gives "64 MB", while 1500000 gives "1500000 bytes".
std::string Megabytes(std::int64_t bytes) {
    if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MB";
    return std::to_string(bytes) + " bytes";
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<HttpClientTransfer*>(user);
    const size_t bytes = size * count;
    const std::int64_t cap = transfer->job->options.maxBytes;
    // Tested before the append, so the body never grows past the cap; a body of exactly maxBytes
    // still passes. The flag lets Perform tell this abort from other write errors.
    if (static_cast<std::int64_t>(transfer->body.size() + bytes) > cap) {
        transfer->overCap = true;
        return 0; // aborts the transfer
    }
    transfer->body.append(data, bytes);
    transfer->job->received = static_cast<std::int64_t>(transfer->body.size());
    return bytes;
}

size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<HttpClientTransfer*>(user);
    // libcurl does not end header data with a null, so the view needs the explicit length.
    const std::string_view line(data, size * count);
    // Every response of a redirect chain starts with its status line; the last one counts.
    if (line.rfind("HTTP/", 0) == 0) {
        std::string status(line);
        while (!status.empty() && (status.back() == '\r' || status.back() == '\n')) status.pop_back();
        transfer->statusLine = status;
    }
    return size * count;
}

int OnTransferInfo(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* job = static_cast<HttpClientTransfer*>(user)->job;
    // The worker sees a cancel only here while libcurl runs, so this callback must stay installed
    // for Cancel and the destructor to cut a transfer short.
    if (job->cancelled) return 1; // aborts the transfer
    // The total is 0 while the size is unknown; progress then keeps its value and the division by
    // zero is avoided.
    if (total > 0) job->progress = std::clamp(static_cast<float>(now) / static_cast<float>(total), 0.0f, 1.0f);
    return 0;
}

// "404 Not Found" from "HTTP/1.1 404 Not Found" (or the bare status when the line is missing).
std::string StatusText(const std::string& statusLine, long code) {
    const size_t space = statusLine.find(' ');
    if (space == std::string::npos || space + 1 >= statusLine.size()) return "HTTP status " + std::to_string(code);
    return statusLine.substr(space + 1);
}

HttpClientResult Failure(HttpClientResult::Kind kind, std::string error, HttpClientTransfer& transfer, long code) {
    HttpClientResult result;
    result.result = kind;
    result.responseCode = code;
    result.error = std::move(error);
    // The body is moved out, so callers must read what they need from it first, as the byte count
    // of a partial answer is.
    result.body = std::move(transfer.body);
    return result;
}

// Sorts libcurl's outcome into the four kinds, with a sentence that names the host.
HttpClientResult Classify(CURLcode code, const char* detail, HttpClientTransfer& transfer, long status) {
    using Kind = HttpClientResult::Kind;
    const HttpClientJob& job = *transfer.job;
    const std::string host = HostOf(job.url);
    // An empty detail falls back to libcurl's general text for the code.
    const std::string why = detail && *detail ? std::string(detail) : curl_easy_strerror(code);
    switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
        return Failure(Kind::ConnectionError, Format("The certificate of {0} could not be verified: {1}", host, why),
                       transfer, status);
    case CURLE_SSL_CONNECT_ERROR:
        return Failure(Kind::ConnectionError, Format("The secure connection to {0} failed: {1}", host, why), transfer,
                       status);
    case CURLE_OPERATION_TIMEDOUT:
        return Failure(Kind::ConnectionError, Format("The request to {0} timed out: {1}", host, why), transfer, status);
    case CURLE_PARTIAL_FILE:
        return Failure(Kind::ConnectionError,
                       Format("The connection to {0} closed before the whole answer arrived ({1} bytes came): {2}", host,
                              transfer.body.size(), why),
                       transfer, status);
    // Reached when libcurl itself refuses the size, or when Perform substitutes this code after
    // WriteBody hit the cap.
    case CURLE_FILESIZE_EXCEEDED:
        return Failure(Kind::DataProcessingError,
                       Format("The answer of {0} is larger than the limit of {1}.", host, Megabytes(job.options.maxBytes)),
                       transfer, status);
    case CURLE_BAD_CONTENT_ENCODING:
        return Failure(Kind::DataProcessingError, Format("The answer of {0} could not be decoded: {1}", host, why),
                       transfer, status);
    case CURLE_UNSUPPORTED_PROTOCOL:
        return Failure(Kind::ConnectionError, Format("Only https addresses are fetched, not {0}: {1}", job.url, why),
                       transfer, status);
    // A cancelled transfer also lands here, but RunWorker throws its result away.
    default:
        return Failure(Kind::ConnectionError, Format("The request to {0} failed: {1}", host, why), transfer, status);
    }
}

void SetOptions(CURL* curl, HttpClientTransfer& transfer, char* errorBuffer) {
    const HttpClientOptions& options = transfer.job->options;
    curl_easy_setopt(curl, CURLOPT_URL, transfer.job->url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    // Worker threads must not use signals (name lookups would otherwise raise them).
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    // Set apart from the first address, because a redirect could otherwise lead from https to
    // plain http.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate matches the host name.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caBundlePath.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.caBundlePath.c_str());
    // For libcurl 0 means its default connect timeout here and no limit at all for the whole
    // transfer, so both are kept at 1 ms or more.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::max(1L, options.connectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, options.timeoutMs));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // A time of 0 would switch the stall check off, hence the minimum of one second.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, std::max(1L, options.stallSeconds));
    // This stops an answer whose declared size is too large before its body is read; WriteBody
    // counts the bytes of answers that declare none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "StoryGame");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, ReadHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    // Progress calls are off by default; without this line OnTransferInfo would not run.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnTransferInfo);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
}

HttpClientResult Perform(HttpClientJob& job) {
    // libcurl keeps plain pointers to this object and to the error buffer, so both must live until
    // the transfer is over.
    HttpClientTransfer transfer{&job, {}, {}, false};
    CURL* curl = curl_easy_init();
    if (!curl) {
        return Failure(HttpClientResult::Kind::ConnectionError, "The HTTP library could not start a request.", transfer, 0);
    }
    // Zero-filled, so that it reads as empty when libcurl writes no message.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    SetOptions(curl, transfer, errorBuffer);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    char* contentType = nullptr;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &contentType);
    // The pointer belongs to the curl handle and dies with it, so the text is copied before the
    // cleanup.
    const std::string type = contentType ? contentType : "";
    HttpClientResult result;
    // Tested first, because WriteBody's abort shows up as a mere write error.
    if (code == CURLE_WRITE_ERROR && transfer.overCap) {
        result = Classify(CURLE_FILESIZE_EXCEEDED, nullptr, transfer, status);
    } else if (code != CURLE_OK) {
        result = Classify(code, errorBuffer, transfer, status);
    } else if (status >= 400) {
        result = Failure(HttpClientResult::Kind::ProtocolError, StatusText(transfer.statusLine, status), transfer, status);
    } else {
        result.result = HttpClientResult::Kind::Success;
        result.responseCode = status;
        result.body = std::move(transfer.body);
    }
    result.contentType = type;
    curl_easy_cleanup(curl);
    return result;
}

// The shared client once made (null before, and again after it is destroyed at exit).
std::atomic<HttpClient*> sharedClient{nullptr};

} // namespace

HttpClient::HttpClient() { EnsureCurlStarted(); }

HttpClient::~HttpClient() {
    HttpClient* self = this;
    // Clears the shared pointer only if it holds this client, so destroying another client leaves
    // it alone. A failed exchange overwrites its first argument, hence the local copy.
    sharedClient.compare_exchange_strong(self, nullptr);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (auto& job : queued_) job->cancelled = true;
        // Without this the join below would last until the running transfer ended by itself.
        if (running_) running_->cancelled = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

HttpClientRequest HttpClient::Get(std::string url, HttpClientOptions options, Callback onDone) {
    auto job = std::make_shared<HttpClientJob>();
    job->url = std::move(url);
    job->options = std::move(options);
    job->onDone = std::move(onDone);
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(job);
        // The thread starts with the first request. The check is made under the lock, so two
        // callers can't both start one.
        if (!worker_.joinable()) worker_ = std::thread([this] { RunWorker(); });
    }
    wake_.notify_one();
    return HttpClientRequest(job);
}

void HttpClient::RunWorker() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        // Stopping wins over queued jobs, which the destructor has already cancelled.
        if (stopping_) return;
        running_ = std::move(queued_.front());
        queued_.pop_front();
        if (running_->cancelled) {
            running_.reset();
            continue;
        }
        // A second reference for use without the lock; running_ stays set so that HasPending and
        // the destructor can find the job.
        std::shared_ptr<HttpClientJob> job = running_;
        lock.unlock();
        HttpClientResult result = Perform(*job);
        lock.lock();
        // Cleared under the same lock that guards the push below, so HasPending can't see a gap
        // between running and finished.
        running_.reset();
        if (!job->cancelled) {
            job->result = std::move(result);
            finished_.push_back(std::move(job));
        }
    }
}

int HttpClient::DeliverCompleted() {
    std::deque<std::shared_ptr<HttpClientJob>> ready;
    {
        std::lock_guard lock(mutex_);
        // Taken out in one step, so callbacks run without the lock; one that calls Get would
        // otherwise block on the mutex its own thread holds.
        ready.swap(finished_);
    }
    int delivered = 0;
    for (auto& job : ready) {
        // The owner may have cancelled after the worker queued the result, even from an earlier
        // callback in this loop.
        if (job->cancelled) continue;
        // Set before the callback, so a handle asked from inside it already reports the request as
        // done.
        job->done = true;
        job->progress = 1.0f;
        ++delivered;
        // The callback may send a new request or drop its handle: it is moved out first.
        if (auto onDone = std::move(job->onDone)) onDone(job->result);
    }
    return delivered;
}

bool HttpClient::HasPending() const {
    std::lock_guard lock(mutex_);
    return running_ || !queued_.empty() || !finished_.empty();
}

HttpClient& HttpClient::Shared() {
    static HttpClient client;
    sharedClient = &client;
    return client;
}

bool HttpClient::SharedHasPending() {
    // Reads the pointer instead of calling Shared(), so that asking does not create the client.
    HttpClient* client = sharedClient.load();
    return client && client->HasPending();
}

void HttpClient::DeliverShared() {
    if (HttpClient* client = sharedClient.load()) client->DeliverCompleted();
}

} // namespace engine
