#pragma once
// The room service over ENet (reliable and unreliable UDP): the server's host loop, and a client
// connection that polls without blocking.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "net/room/RoomServer.h"
#include "net/transport/Transport.h"

namespace net {

/// "host:port" into its parts; false when malformed.
bool parseAddress(const std::string& text, std::string& host, std::uint16_t& port);

std::unique_ptr<ClientTransport> makeEnetClient(const std::string& host, std::uint16_t port);

class EnetServer {
public:
    EnetServer(ServerLimits limits = {});
    ~EnetServer();
    /// Binds; false with `error` set when the address cannot be used.
    bool start(const std::string& bindAddress, std::uint16_t port, std::string& error);
    /// Serves until `stop` becomes true, waking at least every `waitMs` milliseconds.
    void run(const std::atomic<bool>& stop, int waitMs = 5);
    /// One round of the host loop (tests and benches drive it themselves).
    void serviceOnce(int waitMs);
    std::uint16_t port() const;
    RoomServer& rooms();

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace net
