/*
 * Runs the HTTPS client against a local server and checks what a request delivers, how it fails
 * and what cancelling does. A test sets the server's response, calls Get and then pumps
 * DeliverCompleted, mostly through WaitFor. The transfer goes on in the background, but results
 * and callbacks arrive only inside DeliverCompleted, on the thread that calls it, so a test that
 * stops pumping sees nothing finish. The fixture's certificate ties both ends together: the server
 * presents it, and Options names a bundle file that holds it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

#include "engine/services/HttpClient.h"
#include "support/TestHttpsServer.h"

using engine::HttpClient;
using engine::HttpClientOptions;
using engine::HttpClientRequest;
using engine::HttpClientResult;
using testing_support::TestCertificate;
using testing_support::TestHttpsServer;
using Kind = HttpClientResult::Kind;

namespace {

// A local server with a certificate for 127.0.0.1, and a CA bundle file that trusts it.
struct HttpClientTest : ::testing::Test {
    std::filesystem::path folder;
    // The first list holds IP addresses and the second host names. The certificate is self-signed,
    // so a bundle that contains it is enough to trust it.
    TestCertificate certificate = TestCertificate::Make({"127.0.0.1"}, {});
    std::unique_ptr<TestHttpsServer> server;
    std::filesystem::path trusted;

    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folder.
        folder = std::filesystem::temp_directory_path() /
                 ("http-client-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        trusted = folder / "trusted.pem";
        certificate.WriteCertificate(trusted);
        server = std::make_unique<TestHttpsServer>(certificate);
    }
    void TearDown() override {
        server.reset();
        std::filesystem::remove_all(folder);
    }

    // The stall limit of one second and the total of five both lie well under WaitFor's 20
    // seconds, so a stuck request fails in the client before the test gives up on it.
    HttpClientOptions Options() const {
        HttpClientOptions options;
        options.caBundlePath = trusted.string();
        options.connectTimeoutMs = 3000;
        options.timeoutMs = 5000;
        options.stallSeconds = 1;
        return options;
    }

    // Delivers as the frame loop would until the request is done (or a generous guard passes).
    static void WaitFor(HttpClient& client, const HttpClientRequest& request,
                        const std::function<void()>& eachFrame = {}) {
        // Giving up is not reported: WaitFor just returns, which is why tests assert IsDone before
        // they look at a result. The steady clock keeps the guard right if the system time is
        // changed.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!request.IsDone() && std::chrono::steady_clock::now() < giveUp) {
            client.DeliverCompleted();
            // Runs after the delivery, so in the last round the request may already be done when
            // eachFrame sees it.
            if (eachFrame) eachFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

TEST_F(HttpClientTest, ASuccessIsDeliveredOnTheMainThreadWithBodyStatusAndType) {
    // Only the body is set; the 200 status and the CSV type expected below are the response's
    // defaults.
    server->SetResponse({.body = "Database,\nActors,\n"});
    HttpClient client;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id calledOn;
    HttpClientResult delivered;
    HttpClientRequest request = client.Get(server->Address("/sheet?format=csv"), Options(), [&](const HttpClientResult& result) {
        calledOn = std::this_thread::get_id();
        delivered = result;
    });
    // Nothing arrives until the main thread asks for it.
    while (client.HasPending() && !request.IsDone()) {
        // The transfer may have finished in the background by now, but the request must not count
        // as done until DeliverCompleted has handed it over.
        EXPECT_FALSE(request.IsDone());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // Returns how many results it delivered. The callback has run by the time it returns, so
        // calledOn and delivered are set.
        if (client.DeliverCompleted() > 0) break;
    }
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(calledOn, mainThread);
    EXPECT_EQ(delivered.result, Kind::Success);
    EXPECT_EQ(delivered.responseCode, 200);
    EXPECT_EQ(delivered.body, "Database,\nActors,\n");
    EXPECT_EQ(delivered.contentType, "text/csv; charset=utf-8");
    EXPECT_TRUE(delivered.error.empty());
    EXPECT_EQ(request.Progress(), 1.0f);
    EXPECT_EQ(server->RequestedTargets(), std::vector<std::string>{"/sheet?format=csv"});
    EXPECT_FALSE(client.HasPending());
}

// Every way a request can fail, with its kind and the sentence that names the cause.
TEST_F(HttpClientTest, FailuresAreSortedIntoKindsWithASentenceNamingTheCause) {
    struct Case {
        const char* what;
        TestHttpsServer::Response response;
        std::function<void(HttpClientOptions&)> adjust;
        Kind kind;
        const char* errorPart;
    };
    const std::string big(4096, 'x');
    // The capped cases cover both ways to notice the size. A declared 4096 is over 1024 from the
    // start; without a length the client has to count, and of the 512-byte pieces the third, at
    // 1536, is the first to pass the limit. The cut-off body sends 100 of the 1000 bytes it
    // declares.
    const Case cases[] = {
        {"not found", {.status = 404, .reason = "Not Found", .contentType = "text/html", .body = "<html>gone</html>"}, {},
         Kind::ProtocolError, "404 Not Found"},
        {"server error", {.status = 500, .reason = "Internal Server Error", .body = "oops"}, {}, Kind::ProtocolError,
         "500 Internal Server Error"},
        {"stalled server", {.stall = true}, {}, Kind::ConnectionError, "The request to 127.0.0.1 timed out"},
        {"cut-off body", {.body = std::string(100, 'a'), .declaredLength = 1000}, {}, Kind::ConnectionError,
         "The connection to 127.0.0.1 closed before the whole answer arrived"},
        {"declared size over the cap", {.body = big}, [](HttpClientOptions& o) { o.maxBytes = 1024; },
         Kind::DataProcessingError, "larger than the limit of 1024 bytes"},
        {"undeclared size over the cap", {.body = big, .omitLength = true, .pieceSize = 512},
         [](HttpClientOptions& o) { o.maxBytes = 1024; }, Kind::DataProcessingError,
         "larger than the limit of 1024 bytes"},
    };
    // One client serves all the cases, so each also shows that the failure before it left the
    // client usable.
    HttpClient client;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        server->SetResponse(test.response);
        HttpClientOptions options = Options();
        // Cases that keep the standard options leave adjust empty, and calling an empty
        // std::function would throw.
        if (test.adjust) test.adjust(options);
        HttpClientRequest request = client.Get(server->Address("/"), options);
        WaitFor(client, request);
        ASSERT_TRUE(request.IsDone());
        EXPECT_EQ(request.Result().result, test.kind) << HttpClientResult::KindName(request.Result().result);
        EXPECT_NE(request.Result().error.find(test.errorPart), std::string::npos) << request.Result().error;
    }
}

// The exchange itself worked, so the answer is kept beside the error kind; a refused certificate,
// in contrast, leaves the body empty.
TEST_F(HttpClientTest, AProtocolErrorKeepsTheServersPageAndStatus) {
    server->SetResponse({.status = 404, .reason = "Not Found", .contentType = "text/html", .body = "<html>gone</html>"});
    HttpClient client;
    HttpClientRequest request = client.Get(server->Address("/"), Options());
    WaitFor(client, request);
    EXPECT_EQ(request.Result().responseCode, 404);
    EXPECT_EQ(request.Result().body, "<html>gone</html>");
}

// Verification is never off: a certificate the trusted bundle does not hold, or one made
// for another host, is refused with the host named.
TEST_F(HttpClientTest, CertificatesThatDoNotVerifyAreRefusedNamingTheHost) {
    // Made for the same address as the server's certificate but separately, so a bundle holding
    // only this one does not vouch for the server.
    const TestCertificate stranger = TestCertificate::Make({"127.0.0.1"}, {});
    const std::filesystem::path strangerFile = folder / "stranger.pem";
    stranger.WriteCertificate(strangerFile);
    const TestCertificate otherHost = TestCertificate::Make({}, {"example.invalid"});
    const std::filesystem::path otherHostFile = folder / "other-host.pem";
    otherHost.WriteCertificate(otherHostFile);

    struct Case {
        const char* what;
        const TestCertificate* served;
        std::string caBundle;
    };
    // The first two cases fail on trust. The last is trusted, as its own certificate is in the
    // bundle, and fails only because it was made for example.invalid and the request goes to
    // 127.0.0.1.
    const Case cases[] = {
        {"self-signed, not in the bundle", &certificate, strangerFile.string()},
        {"self-signed, system certificates only", &certificate, ""},
        {"trusted but made for another host", &otherHost, otherHostFile.string()},
    };
    HttpClient client;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The certificate is fixed when a server is constructed, so each case needs its own
        // server.
        TestHttpsServer local(*test.served);
        local.SetResponse({.body = "secret"});
        HttpClientOptions options = Options();
        options.caBundlePath = test.caBundle;
        HttpClientRequest request = client.Get(local.Address("/"), options);
        WaitFor(client, request);
        ASSERT_TRUE(request.IsDone());
        EXPECT_EQ(request.Result().result, Kind::ConnectionError);
        EXPECT_NE(request.Result().error.find("The certificate of 127.0.0.1 could not be verified"), std::string::npos)
            << request.Result().error;
        // The server had a body ready; none of it may reach the caller once verification has
        // failed.
        EXPECT_TRUE(request.Result().body.empty());
    }
}

TEST_F(HttpClientTest, OnlyHttpsAddressesAreFetched) {
    HttpClient client;
    // The port is that of the running server, so only the scheme can be the reason for the
    // refusal. The empty target list below shows that no request got through.
    HttpClientRequest request = client.Get("http://127.0.0.1:" + std::to_string(server->Port()) + "/", Options());
    WaitFor(client, request);
    EXPECT_EQ(request.Result().result, Kind::ConnectionError);
    EXPECT_NE(request.Result().error.find("Only https addresses are fetched"), std::string::npos) << request.Result().error;
    EXPECT_TRUE(server->RequestedTargets().empty());
}

TEST_F(HttpClientTest, ProgressClimbsWithTheDeclaredSizeWhileTheBodyArrives) {
    // Eight pieces 30 ms apart take about a quarter of a second, while WaitFor looks every 2 ms,
    // so it sees values between the ends: one piece of 1000 out of 8000 is 0.125.
    server->SetResponse({.body = std::string(8000, 'p'), .pieceSize = 1000, .pieceDelayMs = 30});
    HttpClient client;
    HttpClientRequest request = client.Get(server->Address("/"), Options());
    // Stays 0 if no value between the ends is ever seen, which fails the first check below.
    float partway = 0.0f;
    WaitFor(client, request, [&] {
        if (!request.IsDone() && request.Progress() > 0.0f && request.Progress() < 1.0f) partway = request.Progress();
    });
    EXPECT_GT(partway, 0.0f);
    EXPECT_LT(partway, 1.0f);
    EXPECT_EQ(request.Result().body.size(), 8000u);
    EXPECT_EQ(request.BytesReceived(), 8000);
}

// The owner of a request goes away mid-transfer: it is never called back and the worker
// stops the transfer instead of reading the rest.
TEST_F(HttpClientTest, ACancelledRequestIsNeverDeliveredAndItsTransferStops) {
    // 1000 pieces 20 ms apart would take about 20 seconds, so nearly all of the body is still to
    // come when the request is dropped.
    server->SetResponse({.body = std::string(100000, 's'), .pieceSize = 100, .pieceDelayMs = 20});
    HttpClient client;
    bool called = false;
    {
        // Destroying the request at the end of this block is what cancels it. Waiting for the
        // first bytes makes sure that the transfer is under way by then.
        HttpClientRequest request = client.Get(server->Address("/"), Options(), [&](const HttpClientResult&) { called = true; });
        while (request.BytesReceived() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // With the request gone there is nothing to pass to WaitFor, so this loop watches HasPending
    // instead. It keeps delivering, which gives a wrongly kept callback the chance to show up.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (client.HasPending() && std::chrono::steady_clock::now() < giveUp) {
        client.DeliverCompleted();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(client.HasPending());
    EXPECT_FALSE(called);

    // The client goes on with the next request.
    server->SetResponse({.body = "next"});
    HttpClientRequest next = client.Get(server->Address("/"), Options());
    WaitFor(client, next);
    EXPECT_EQ(next.Result().body, "next");
}

TEST_F(HttpClientTest, RequestsRunOneAfterAnotherInTheOrderAsked) {
    server->SetResponse({.body = "same"});
    HttpClient client;
    std::vector<std::string> order;
    HttpClientRequest first = client.Get(server->Address("/1"), Options(), [&](const HttpClientResult&) { order.push_back("1"); });
    HttpClientRequest second = client.Get(server->Address("/2"), Options(), [&](const HttpClientResult&) { order.push_back("2"); });
    // Waiting for the second first is enough when the order holds, as the first is then already
    // done and the next wait returns at once.
    WaitFor(client, second);
    WaitFor(client, first);
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(server->RequestedTargets(), (std::vector<std::string>{"/1", "/2"}));
}

} // namespace
