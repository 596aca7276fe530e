#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/scene/World.h"
#include "engine/storage/Http.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// A real HTTP server on loopback, on a free port, for the length of one test.
class LoopbackServer {
public:
    LoopbackServer() {
        mServer.Get("/time", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("2026-12-29 10:00:00", "text/plain");
        });
        mServer.Get("/query", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("code"), "text/plain");
        });
        mServer.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        mServer.set_keep_alive_max_count(1);  // so that stopping need not wait for idle connections
        port = mServer.bind_to_any_port("127.0.0.1");
        mThread = std::thread([this] { mServer.listen_after_bind(); });
    }
    ~LoopbackServer() {
        mServer.stop();
        mThread.join();
    }
    std::string url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    int port = 0;

private:
    httplib::Server mServer;
    std::thread mThread;
};

/// A TCP port that either answers anything with bytes that are not HTTP, or never answers at all.
class RawPort {
public:
    explicit RawPort(bool answerGarbage) {
        mFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(mFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(mFd, 4);
        socklen_t len = sizeof addr;
        ::getsockname(mFd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        if (answerGarbage)
            mThread = std::thread([this] {
                pollfd p{mFd, POLLIN, 0};
                if (::poll(&p, 1, 5000) != 1) return;
                int c = ::accept(mFd, nullptr, nullptr);
                char buf[1024];
                (void)::read(c, buf, sizeof buf);
                const char garbage[] = "\x01\x02 this is not a reply \xff\r\n\r\n";
                (void)::write(c, garbage, sizeof garbage - 1);
                ::close(c);
            });
    }
    ~RawPort() {
        if (mThread.joinable()) mThread.join();
        ::close(mFd);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    int port = 0;

private:
    int mFd = -1;
    std::thread mThread;
};

class HttpTest : public ::testing::Test {
protected:
    World world;
    Http& http = Http::install(world);

    /// Steps frames until `request` is done or `limit` passes; returns the longest frame.
    Clock::duration runUntilDone(const HttpRequest& request,
                                 std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto end = Clock::now() + limit;
        Clock::duration longest{};
        while (!request.done() && Clock::now() < end) {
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
    const Case cases[] = {
        {"error status", server.url("/missing"), 404},
        {"garbage reply", garbage.url(), 0},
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
    HttpRequest r = http.get(silent.url(), {}, nullptr, 0.3f);
    auto longest = runUntilDone(r);
    const auto took = Clock::now() - start;
    ASSERT_TRUE(r.done());
    EXPECT_FALSE(r.result().ok());
    EXPECT_GE(took, std::chrono::milliseconds(290));
    EXPECT_LT(took, std::chrono::seconds(3));
    EXPECT_LT(longest, std::chrono::milliseconds(100));
}

TEST_F(HttpTest, TheCallbackOfADestroyedOwnerIsDropped) {
    LoopbackServer server;
    Object* owner = world.create("hub");
    bool called = false;
    HttpRequest r = http.get(
        server.url("/time"), [&](const HttpResult&) { called = true; }, owner);
    world.destroy(owner);
    runUntilDone(r);
    EXPECT_TRUE(r.done());
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
