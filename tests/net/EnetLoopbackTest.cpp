/*
 * Checks the ENet transport with real sockets on loopback: two clients meeting in a room, a
 * connection that fails, and address parsing. Server and clients share the test's thread, so each
 * loop has to keep servicing them by hand. Wall-clock limits end the loops if nothing happens.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>

#include "net/client/RoomClient.h"
#include "net/transport/EnetTransport.h"

namespace net {
namespace {

// A real server and two clients over UDP on loopback, driven from this thread, bounded in time.
TEST(EnetLoopbackTest, TwoClientsMeetInARoomThroughARealServer) {
    EnetServer server;
    std::string error;
    std::uint16_t port = 0;
    for (int i = 0; i < 50 && !port; ++i) {
        // The process id spreads concurrent runs over ports 41000 to 60999, and each retry moves
        // 13 on. Process 5000 tries 56000, then 56013. Port stays 0 until a start succeeds.
        const auto candidate = static_cast<std::uint16_t>(41000 + (getpid() * 7 + i * 13) % 20000);
        if (server.start("127.0.0.1", candidate, error)) port = candidate;
    }
    ASSERT_NE(port, 0) << error;

    RoomClient a, b;
    a.setNickname("Ada");
    b.setNickname("Ben");
    a.connect(makeEnetClient("127.0.0.1", port), "156", 3);
    b.connect(makeEnetClient("127.0.0.1", port), "156", 3);
    bool created = false, joined = false;
    a.onConnected = [&] { a.createRoom("r1", RoomOptions{}); };
    a.onRoomJoined = [&] { created = true; };
    b.onRoomJoined = [&] { joined = true; };

    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    bool asked = false;
    // Both conditions are needed, as b can learn of its join before a hears of the new player.
    while (elapsed() < 5 && !(joined && a.players().size() == 2)) {
        server.serviceOnce(1);
        a.update(elapsed());
        b.update(elapsed());
        // Joining waits for the room to exist, and asked keeps the request from being sent again
        // on each pass.
        if (created && b.connected() && !asked) {
            b.joinRoom("r1");
            asked = true;
        }
    }
    ASSERT_TRUE(joined);
    EXPECT_EQ(a.players().size(), 2u);
    EXPECT_EQ(b.players()[0].nickname, "Ada");
    EXPECT_EQ(server.rooms().rooms().size(), 1u);
}

TEST(EnetLoopbackTest, AnUnreachableServerIsReportedWithinTheTimeout) {
    RoomClient c;
    std::string failure;
    c.onConnectFailed = [&](const std::string& why) { failure = why; };
    c.connect(makeEnetClient("127.0.0.1", 9), "156", 0.3);  // nothing listens on the discard port
    const auto start = std::chrono::steady_clock::now();
    // The three seconds are only a backstop, ten times the 0.3 given to connect.
    while (failure.empty() && std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
        c.update(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        usleep(2000);
    }
    EXPECT_FALSE(failure.empty());
    EXPECT_FALSE(c.connected());
}

TEST(EnetLoopbackTest, AddressesParseAsHostColonPort) {
    std::string host;
    std::uint16_t port = 0;
    EXPECT_TRUE(parseAddress("example.invalid:27960", host, port));
    EXPECT_EQ(host, "example.invalid");
    EXPECT_EQ(port, 27960);
    // In turn: no colon, empty host, port zero, a port above 65535 (cut to 16 bits it would pass
    // as 4464), and trailing text after the digits.
    for (const char* bad : {"nohost", ":1", "h:0", "h:70000", "h:12x"})
        EXPECT_FALSE(parseAddress(bad, host, port)) << bad;
}

}  // namespace
}  // namespace net
