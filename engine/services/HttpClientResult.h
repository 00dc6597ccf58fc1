#pragma once

#include <string>

namespace engine {

// How a finished request ended, with the server's answer where there was one.
struct HttpClientResult {
    enum class Kind {
        // The server answered with a status below 400; the body is whole.
        Success,
        // No usable answer: the host was not reached, the certificate was refused, the
        // transfer timed out or stalled, or the connection closed before the end.
        ConnectionError,
        // The server answered with an HTTP error status (404, 500, ...); the body is its page.
        ProtocolError,
        // An answer that could not be taken: larger than the size cap, or its encoding broken.
        DataProcessingError,
    };

    Kind result = Kind::ConnectionError;
    // The HTTP status of the last response (0 when none arrived).
    long responseCode = 0;
    // A sentence for people: what went wrong, naming the host; empty on success.
    std::string error;
    std::string body;
    // The response's Content-Type header ("text/csv; charset=utf-8"), or empty.
    std::string contentType;

    bool Succeeded() const { return result == Kind::Success; }
    static const char* KindName(Kind kind);
};

} // namespace engine
