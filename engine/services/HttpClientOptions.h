#pragma once

#include <cstdint>
#include <string>

namespace engine {

// What a request asks of its transfer besides the address. Certificates and host names
// are always checked; only the trusted certificates can be changed (tests and devices
// with a private certificate authority name a bundle file).
struct HttpClientOptions {
    static constexpr std::int64_t DEFAULT_MAX_BYTES = 64LL * 1024 * 1024;

    // A PEM file of the certificate authorities to trust instead of the system's; empty
    // for the system's own.
    std::string caBundlePath;
    // Until the connection (and its secure handshake) is made.
    long connectTimeoutMs = 15000;
    // The whole request, from the start to the last byte.
    long timeoutMs = 120000;
    // A transfer that moves less than one byte a second for this long is given up.
    long stallSeconds = 20;
    // A response larger than this is aborted with an error (declared or received).
    std::int64_t maxBytes = DEFAULT_MAX_BYTES;
};

} // namespace engine
