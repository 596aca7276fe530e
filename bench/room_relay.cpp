// One room server relaying 100 rooms of 8 clients at a match's message rate, on loopback, for a bounded
// time. Prints the server thread's CPU share, the process's peak memory, and whether every reliable
// message arrived.
//
//   build/bin/room_relay [seconds]

#include <sys/resource.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "net/client/RoomClient.h"
#include "net/transport/EnetTransport.h"

namespace {

// Measures a relay server under steady load: the server runs on its own thread while the main
// thread updates all 800 clients in turn. Clients connect, fill their rooms, send on a fixed
// schedule, then drain for two seconds before the server is stopped. Each client counts what it
// sent and heard, and the totals decide the exit code. The clock read here covers the calling
// thread alone, so the server thread has to take its own readings.
double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::stod(argv[1]) : 10;
    constexpr int kRooms = 100, kPerRoom = 8;
    engine::log::setMinimumLevel(engine::log::Level::Warning);

    net::EnetServer server;
    std::string error;
    std::uint16_t port = 0;
    // Tries ports 45000 to 45049 and keeps the first that binds; port 0 means none has yet.
    for (int i = 0; i < 50 && !port; ++i) {
        const auto candidate = static_cast<std::uint16_t>(45000 + i);
        if (server.start("127.0.0.1", candidate, error)) port = candidate;
    }
    if (!port) {
        std::fprintf(stderr, "cannot bind: %s\n", error.c_str());
        return 1;
    }
    std::atomic<bool> stop{false};
    std::atomic<double> serverCpu{0};
    std::thread serverThread([&] {
        const double start = threadCpuSeconds();
        server.run(stop, 1);
        // Stored once run returns, so the figure is valid after the join and reads 0 before that.
        serverCpu = threadCpuSeconds() - start;
    });

    struct Client {
        net::RoomClient room;
        // 0 until the client asks to join, -1 once it has asked, then the allocated view id.
        std::int64_t view = 0;
        long reliableSent = 0, reliableHeard = 0;
    };
    std::vector<std::unique_ptr<Client>> clients;
    for (int r = 0; r < kRooms; ++r)
        for (int i = 0; i < kPerRoom; ++i) {
            auto c = std::make_unique<Client>();
            c->room.setNickname("p" + std::to_string(r) + "_" + std::to_string(i));
            // The callbacks hold this raw pointer because c is moved from below; the heap object
            // stays put while the vector grows.
            Client* raw = c.get();
            const std::string name = "room" + std::to_string(r);
            const bool creator = i == 0;
            raw->room.onConnected = [raw, name, creator] {
                if (creator) raw->room.createRoom(name, net::RoomOptions{});
            };
            raw->room.onRpc = [raw](int, std::int64_t, const std::string&, const net::NetValue::List&) {
                ++raw->reliableHeard;
            };
            raw->room.connect(net::makeEnetClient("127.0.0.1", port), "156", 10);
            clients.push_back(std::move(c));
        }

    // Join: the creators first, then the rest.
    const double joinStart = now();
    while (now() - joinStart < 20) {
        int inRoom = 0;
        for (size_t k = 0; k < clients.size(); ++k) {
            Client& c = *clients[k];
            c.room.update(now());
            if (c.room.inRoom())
                ++inRoom;
            else if (c.room.connected() && k % kPerRoom != 0 && clients[k - k % kPerRoom]->room.inRoom() &&
                     c.room.state() == net::RoomClient::State::Connected && c.view == 0) {
                // Reached by a non-creator whose room's creator is already inside. For k = 13, 13
                // - 13 % 8 = 8 is the creator's index and 13 / 8 = 1 gives room1.
                c.room.joinRoom("room" + std::to_string(k / kPerRoom));
                c.view = -1;  // asked
            }
        }
        if (inRoom == kRooms * kPerRoom) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    int inRoom = 0;
    for (auto& c : clients) {
        if (c->room.inRoom()) ++inRoom;
        c->view = c->room.allocateViewId();
    }
    std::printf("in rooms: %d of %d\n", inRoom, kRooms * kPerRoom);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (auto& c : clients) c->room.update(now());

    // A match's rate: each soldier streams 10 times a second and makes 2 reliable calls a second.
    const double cpuBefore = serverCpu.load();
    (void)cpuBefore;
    const double start = now();
    double nextStream = start;
    double nextCall = start;
    while (now() - start < seconds) {
        const double t = now();
        if (t >= nextStream) {
            // Adding to the due time, not to t, keeps the average rate: a late pass is made up
            // with one send per loop.
            nextStream += 0.1;
            for (auto& c : clients) c->room.stream(c->view, {1.5, 2.5, 90.0, 1, 0, 12, "name"});
        }
        if (t >= nextCall) {
            nextCall += 0.5;
            for (auto& c : clients) {
                c->room.rpc(c->view, "updateGun", net::Target::Others, {3, 30, 120});
                ++c->reliableSent;
            }
        }
        for (auto& c : clients) c->room.update(t);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const double elapsed = now() - start;
    // Let the last calls arrive.
    const double drain = now();
    // The server still runs and the clients still update here, so calls in flight are counted
    // rather than taken as lost.
    while (now() - drain < 2) {
        for (auto& c : clients) c->room.update(now());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    stop = true;
    // Joining first makes sure the server thread has stored its CPU time before it is read below.
    serverThread.join();

    long sent = 0, heard = 0;
    for (auto& c : clients) {
        // With 20 calls from each of 800 clients, 20 * 7 * 800 = 112,000 arrivals are expected.
        sent += c->reliableSent * (kPerRoom - 1);  // every call reaches the seven others
        heard += c->reliableHeard;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double serverShare = serverCpu.load() / (elapsed + 2 + 20);
    std::printf("server cpu: %.1f%% of one core over the run (%.2f s)\n", serverShare * 100,
                serverCpu.load());
    // Linux gives ru_maxrss in kilobytes, hence the single division by 1024.
    std::printf("peak memory of the whole process (server and 800 clients): %.1f MB\n",
                usage.ru_maxrss / 1024.0);
    std::printf("reliable calls: %ld expected, %ld arrived, %ld lost\n", sent, heard, sent - heard);
    return sent == heard ? 0 : 2;
}
