/*
 * Runs a small HTTPS server on the loopback interface, with a certificate made on the spot, to
 * give client code normal, slow, stalled or cut-short answers. The constructor loads the
 * certificate, listens on a port and starts one thread, which takes connections one after another,
 * notes the requested target and sends the response set at that moment. The response and the list
 * of targets are shared with the test's thread under a mutex. Socket waits also watch a stop flag,
 * which the destructor raises before it joins the thread.
 */
#include "TestHttpsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <stdexcept>

namespace testing_support {

namespace {

// Takes ownership of the BIO. The data pointer leads into the BIO's own buffer, so the text is
// copied out before the BIO is freed.
std::string TestHttpsPem(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<size_t>(size));
    BIO_free(bio);
    return text;
}

void TestHttpsAddExtension(X509* certificate, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is passed as both issuer and subject because it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    if (!extension) throw std::runtime_error("test certificate: bad extension " + value);
    // Adds a copy at the end of the list, so the extension made here still has to be freed.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// Polls in slices of 20 ms so that a raised stop flag is noticed soon. True can also mean a
// hang-up or an error on the socket, which the next read then reports; false means stopping or a
// failed poll, and callers give up on either.
bool TestHttpsWait(int socket, short events, const std::atomic<bool>& stopping) {
    while (!stopping) {
        pollfd entry{socket, events, 0};
        const int ready = ::poll(&entry, 1, 20);
        if (ready > 0) return true;
        if (ready < 0) return false;
    }
    return false;
}

} // namespace

TestCertificate TestCertificate::Make(const std::vector<std::string>& ipAddresses,
                                      const std::vector<std::string>& dnsNames) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    // The field counts from zero: 2 stands for X.509 version 3, which extensions require.
    X509_set_version(certificate, 2);
    unsigned char serial[8];
    RAND_bytes(serial, sizeof serial);
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate));
    BN_free(number);
    // Valid from an hour ago until a day from now, so a small clock difference does not make it
    // "not yet valid".
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 86400);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test server"), -1, -1, 0);
    // Issuer and subject must be equal in a self-signed certificate. The name is copied, so its
    // entry has to be added first.
    X509_set_issuer_name(certificate, name);
    std::string names;
    for (const std::string& ip : ipAddresses) names += (names.empty() ? "IP:" : ",IP:") + ip;
    for (const std::string& dns : dnsNames) names += (names.empty() ? "DNS:" : ",DNS:") + dns;
    // Marked as an authority so that a client can take this same certificate as its trusted root.
    TestHttpsAddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
    TestHttpsAddExtension(certificate, NID_key_usage, "critical,digitalSignature,keyCertSign");
    TestHttpsAddExtension(certificate, NID_ext_key_usage, "serverAuth");
    TestHttpsAddExtension(certificate, NID_subject_alt_name, names);
    // Signing comes last, because the signature covers all the fields above and a later change
    // would break it.
    X509_sign(certificate, key, EVP_sha256());

    TestCertificate made;
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, certificate);
    made.certificatePem = TestHttpsPem(bio);
    bio = BIO_new(BIO_s_mem());
    // No cipher is given, so the key is written unencrypted and loads again without a passphrase.
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    made.keyPem = TestHttpsPem(bio);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return made;
}

void TestCertificate::WriteCertificate(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    out << certificatePem;
}

TestHttpsServer::TestHttpsServer(const TestCertificate& certificate) {
    // A client that hangs up while the server writes must not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    BIO* bio = BIO_new_mem_buf(certificate.certificatePem.data(), static_cast<int>(certificate.certificatePem.size()));
    X509* x509 = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    bio = BIO_new_mem_buf(certificate.keyPem.data(), static_cast<int>(certificate.keyPem.size()));
    EVP_PKEY* key = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    // The certificate goes in first: setting the key then also fails if the two do not belong
    // together. The context takes its own references, so both objects are freed below.
    if (!x509 || !key || SSL_CTX_use_certificate(context, x509) != 1 || SSL_CTX_use_PrivateKey(context, key) != 1) {
        throw std::runtime_error("test server: the certificate does not load");
    }
    X509_free(x509);
    EVP_PKEY_free(key);
    context_ = context;

    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below in network byte
    // order.
    address.sin_port = 0;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 8) != 0) {
        throw std::runtime_error("test server: cannot listen on 127.0.0.1");
    }
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, since Serve uses the context and the listener. Clients may connect even before
    // it runs, as the socket is already listening.
    thread_ = std::thread([this] { Serve(); });
}

TestHttpsServer::~TestHttpsServer() {
    stopping_ = true;
    // The thread must be gone before the socket and the context it uses are released.
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
    SSL_CTX_free(static_cast<SSL_CTX*>(context_));
}

void TestHttpsServer::SetResponse(Response response) {
    std::lock_guard lock(mutex_);
    response_ = std::move(response);
}

std::string TestHttpsServer::Address(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> TestHttpsServer::RequestedTargets() const {
    std::lock_guard lock(mutex_);
    return targets_;
}

void TestHttpsServer::Serve() {
    while (TestHttpsWait(listener_, POLLIN, stopping_)) {
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        SSL* ssl = SSL_new(static_cast<SSL_CTX*>(context_));
        SSL_set_fd(ssl, client);
        // A refused handshake (the client does not trust the certificate) just ends here.
        if (SSL_accept(ssl) == 1) Answer(ssl, client);
        SSL_shutdown(ssl);
        SSL_free(ssl);
        ::close(client);
        // OpenSSL keeps its errors in a queue per thread; what a failed handshake leaves there
        // would mislead calls for the next connection.
        ERR_clear_error();
    }
}

void TestHttpsServer::Answer(void* handle, int socket) {
    SSL* ssl = static_cast<SSL*>(handle);
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        // Bytes that OpenSSL has already decrypted no longer show on the socket, so polling while
        // some are pending could wait for data that never comes.
        if (SSL_pending(ssl) == 0 && !TestHttpsWait(socket, POLLIN, stopping_)) return;
        const int read = SSL_read(ssl, buffer, sizeof buffer);
        if (read <= 0) return;
        request.append(buffer, static_cast<size_t>(read));
    }
    Response response;
    {
        std::lock_guard lock(mutex_);
        // The target lies between the first two spaces: "GET /a?b=1 HTTP/1.1" gives "/a?b=1".
        const size_t start = request.find(' ') + 1;
        targets_.push_back(request.substr(start, request.find(' ', start) - start));
        // Copied so that the lock is not held during a slow send; SetResponse then affects later
        // requests only.
        response = response_;
    }
    if (response.stall) {
        // Until the client gives up (its read returns) or the server stops.
        while (TestHttpsWait(socket, POLLIN, stopping_)) {
            if (SSL_read(ssl, buffer, sizeof buffer) <= 0) return;
        }
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + response.reason + "\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    // A declared length may differ from the body: 100 declared for 10 bytes sent looks like a
    // broken-off download. With no length, only the closing connection marks the end.
    if (!response.omitLength) {
        head += "Content-Length: " +
                std::to_string(response.declaredLength.value_or(static_cast<std::int64_t>(response.body.size()))) + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    SSL_write(ssl, head.data(), static_cast<int>(head.size()));
    // Size 0 sends the body in one piece. A body of 10 with pieces of 4 goes out as 4, 4 and 2;
    // the minimum of 1 keeps the step above zero.
    const size_t piece = response.pieceSize ? response.pieceSize : std::max<size_t>(response.body.size(), 1);
    for (size_t at = 0; at < response.body.size() && !stopping_; at += piece) {
        const size_t size = std::min(piece, response.body.size() - at);
        if (SSL_write(ssl, response.body.data() + at, static_cast<int>(size)) <= 0) return;
        if (response.pieceDelayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(response.pieceDelayMs));
    }
}

} // namespace testing_support
