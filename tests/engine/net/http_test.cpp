/*
 * Tests which addresses the HTTP client accepts and how its requests end. Without lockstepSeconds
 * a request runs beside the frames and its callback comes in a later frame; with it, send() itself
 * waits. A SilentServer supplies the case of no answer, and status 0 in the response marks a
 * failure.
 */
#include "engine/net/http.h"
#include "support/silent_server.h"
#include "support/world_test.h"

#include <chrono>
#include <thread>

using namespace engine;

namespace {

TEST(Addresses, PlainHttpIsOnlyForThisMachine) {
    for (const char* url :
         {"https://example.org/x", "http://127.0.0.1:80", "http://localhost/", "http://[::1]:9"})
        EXPECT_TRUE(net::isAllowedAddress(url)) << url;
    // The host has to match as a whole: a loopback address that merely begins a longer host name,
    // or stands as the user name before an @, does not count as this machine.
    for (const char* url : {"http://example.org", "http://127.0.0.1.example.org",
                            "http://127.0.0.1@example.org", "file:///etc/passwd", "127.0.0.1", ""})
        EXPECT_FALSE(net::isAllowedAddress(url)) << url;
}

using Http = WorldTest;

TEST_F(Http, FramesGoOnWhileAServerIsSilentAndEachRequestEndsOnce) {
    net::HttpClient::lockstepSeconds.reset();
    root.add<net::HttpClient>();
    const SilentServer silent;
    int failures = 0;
    const auto count = [&failures](const net::Response& response) { failures += response.status == 0; };
    Node& doomed = root.addChild("doomed");
    net::HttpClient::send(doomed, {.url = silent.address, .timeoutSeconds = 0.1}, count);
    net::HttpClient::send(root, {.url = silent.address, .timeoutSeconds = 0.5}, count);
    net::HttpClient::send(root, {.url = "file:///etc/passwd"}, count);
    // This request has the shortest limit, so if it outlived its node its callback would fire
    // before the loop ends and spoil the count of 2.
    doomed.destroy();
    // Even the refused address is not reported from inside send().
    EXPECT_EQ(failures, 0);

    // Gives up after 2000 passes of at least 10 milliseconds, about 20 seconds, so a lost callback
    // cannot hang the test.
    for (int frames = 0; failures < 2 && frames < 2000; ++frames) {
        runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A few more frames give a second callback for the same request the chance to show up.
    runFrames(5);
    EXPECT_EQ(failures, 2);
}

// A virtual clock stands still while a request is carried out, so the request must still end at its own
// limit: a silent service then fails as it would for a player, and a test may shorten the wait.
TEST_F(Http, InLockstepARequestToASilentServerWaitsItsOwnLimitOrAShorterOne) {
    const struct {
        double lockstep;
        double own;
        // The shorter limit wins: 0.3 out of 30 and 0.3, then 0.1 out of 0.1 and 10.
        double waited;
    } cases[] = {{30, 0.3, 0.3}, {0.1, 10, 0.1}};
    root.add<net::HttpClient>();
    const SilentServer silent;
    for (const auto& [lockstep, own, waited] : cases) {
        net::HttpClient::lockstepSeconds = lockstep;
        bool failed = false;
        const auto begun = std::chrono::steady_clock::now();
        net::HttpClient::send(root, {.url = silent.address, .timeoutSeconds = own},
                              [&failed](const net::Response& response) { failed = response.status == 0; });
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
        runFrames(1);
        EXPECT_TRUE(failed) << own;
        EXPECT_GE(took.count(), waited * 0.9) << own;
        EXPECT_LT(took.count(), waited + 2) << own;
    }
    // The value is static and would otherwise carry over into later tests.
    net::HttpClient::lockstepSeconds.reset();
}

} // namespace
