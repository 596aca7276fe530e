/*
 * Sends real requests to servers on the local machine and checks what comes back to the caller.
 * Results are handed over while the world steps, so a test starts a request and then drives frames
 * through `runUntilDone` until the handle reports done. `LoopbackServer` gives proper replies,
 * while `RawPort` plays a peer that sends garbage or stays silent.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/scene/World.h"
#include "engine/storage/Http.h"
#include "support/Loopback.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// The routes the tests ask for.
struct LoopbackServer : testsupport::LoopbackHttp {
    // The routes are registered before `start()`, so no request can arrive ahead of them.
    LoopbackServer() {
        reply("/time", 200, "2026-12-29 10:00:00");
        get("/query", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("code"), "text/plain");
        });
        reply("/missing", 404, "no such page");
        start();
    }
    std::string url(const char* path) const { return address() + path; }
};
using testsupport::RawPort;

class HttpTest : public ::testing::Test {
protected:
    World world;
    // Must stay below `world`: members are built in declaration order and this one is initialised
    // from it.
    Http& http = Http::install(world);

    /// Steps frames until `request` is done or `limit` passes; returns the longest frame.
    Clock::duration runUntilDone(const HttpRequest& request,
                                 std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto end = Clock::now() + limit;
        Clock::duration longest{};
        while (!request.done() && Clock::now() < end) {
            // Times the step alone; the sleep that follows gives the network time to work and does
            // not count as frame time.
            const auto before = Clock::now();
            world.step();
            longest = std::max(longest, Clock::now() - before);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return longest;
    }
};

TEST_F(HttpTest, AGoodReplyReachesTheCallbackInALaterFrame) {
    LoopbackServer server;
    HttpResult got;
    int calls = 0;
    HttpRequest r = http.get(server.url("/time"), [&](const HttpResult& res) {
        got = res;
        ++calls;
    });
    EXPECT_FALSE(r.done());  // nothing is delivered inside the call
    runUntilDone(r);
    ASSERT_TRUE(r.done());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(got.ok());
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, "2026-12-29 10:00:00");
    EXPECT_EQ(http.pending(), 0);

    // Left unescaped, the `&` would end the `code` value and the echo would lack its last part.
    HttpRequest q = http.get(server.url("/query?code=") + Http::escape("a b&c"));
    runUntilDone(q);
    EXPECT_EQ(q.result().body, "a b&c");
}

TEST_F(HttpTest, FailuresAreResultsWithAnErrorNeverSuccess) {
    LoopbackServer server;
    RawPort garbage(true);
    struct Case {
        const char* what;
        std::string url;
        int status;
    };
    // Status 0 stands for a request that got no valid HTTP reply, so just the 404 case carries a
    // number.
    const Case cases[] = {
        {"error status", server.url("/missing"), 404},
        {"garbage reply", garbage.address() + "/", 0},
        {"refused scheme", "file:///etc/hostname", 0},
        {"malformed address", "http://[::1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpRequest r = http.get(c.url);
        runUntilDone(r);
        ASSERT_TRUE(r.done());
        EXPECT_FALSE(r.result().ok());
        EXPECT_FALSE(r.result().error.empty());
        EXPECT_EQ(r.result().status, c.status);
    }
}

TEST_F(HttpTest, ASilentServerTimesOutWithoutBlockingAFrame) {
    RawPort silent(false);
    const auto start = Clock::now();
    HttpRequest r = http.get(silent.address() + "/", {}, nullptr, 0.3f);
    auto longest = runUntilDone(r);
    const auto took = Clock::now() - start;
    ASSERT_TRUE(r.done());
    EXPECT_FALSE(r.result().ok());
    EXPECT_GE(took, std::chrono::milliseconds(290));
    EXPECT_LT(took, std::chrono::seconds(3));
    // A wait inside the step would show up here as one frame of about 300 ms.
    EXPECT_LT(longest, std::chrono::milliseconds(100));
}

TEST_F(HttpTest, TheCallbackOfADestroyedOwnerIsDropped) {
    LoopbackServer server;
    Object* owner = world.create("hub");
    bool called = false;
    HttpRequest r = http.get(
        server.url("/time"), [&](const HttpResult&) { called = true; }, owner);
    // No frame has run since the request was made, so the callback cannot have been called yet.
    // The request still finishes; its callback alone is dropped.
    world.destroy(owner);
    runUntilDone(r);
    EXPECT_TRUE(r.done());
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
