#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A certificate and its private key made for one test run (never stored in the repo):
// self-signed, valid from an hour ago for a day, for the given IP addresses and DNS names.
struct TestCertificate {
    std::string certificatePem;
    std::string keyPem;

    static TestCertificate Make(const std::vector<std::string>& ipAddresses, const std::vector<std::string>& dnsNames);
    // Writes the certificate as a CA bundle file a client can trust.
    void WriteCertificate(const std::filesystem::path& file) const;
};

// An HTTPS server on 127.0.0.1 (a port the system picks) for the web client's tests.
// It answers every request with the same scripted response, one connection at a time,
// on a thread of its own, until it is destroyed.
class TestHttpsServer {
public:
    struct Response {
        int status = 200;
        std::string reason = "OK";
        std::string contentType = "text/csv; charset=utf-8";
        std::string body;
        // The Content-Length sent: the body's size unless given (larger cuts the body off).
        std::optional<std::int64_t> declaredLength;
        // No Content-Length at all: the body ends when the connection closes.
        bool omitLength = false;
        // Read the request and answer nothing until the client goes.
        bool stall = false;
        // Send the body in pieces of this size with a pause between them (0: at once).
        size_t pieceSize = 0;
        int pieceDelayMs = 0;
    };

    explicit TestHttpsServer(const TestCertificate& certificate);
    ~TestHttpsServer();
    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    void SetResponse(Response response);
    int Port() const { return port_; }
    // "https://127.0.0.1:PORT" followed by `path`.
    std::string Address(const std::string& path = "/") const;
    // The request targets received so far ("/spreadsheets/...?..."), in order.
    std::vector<std::string> RequestedTargets() const;

private:
    void Serve();
    void Answer(void* ssl, int socket);

    void* context_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    Response response_;
    std::vector<std::string> targets_;
    std::thread thread_;
};

} // namespace testing_support
