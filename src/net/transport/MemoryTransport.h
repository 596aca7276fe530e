#pragma once
// A room server living in this process, and the clients that talk to it without a socket: online play
// without a server, and tests.

#include <deque>
#include <map>
#include <memory>

#include "net/room/RoomServer.h"
#include "net/transport/Transport.h"

namespace net {

class MemoryHub : public PeerSink {
public:
    explicit MemoryHub(ServerLimits limits = {});
    ~MemoryHub() override;

    /// A new client connection to this hub's server.
    std::unique_ptr<ClientTransport> connect();
    /// Delivers what clients sent to the server and runs its periodic work.
    void pump();
    RoomServer& server() { return mServer; }
    double now() const { return mNow; }
    /// Tests move the hub's clock.
    void advance(double seconds) { mNow += seconds; }

    void send(PeerId peer, const std::string& bytes, bool reliable) override;
    void disconnect(PeerId peer) override;

private:
    class Connection;
    friend class Connection;
    struct Link {
        std::deque<TransportEvent> toClient;
        std::deque<std::string> toServer;
        bool open = false;
        bool closedByServer = false;
    };

    double mNow = 0;
    RoomServer mServer;
    std::map<PeerId, std::shared_ptr<Link>> mLinks;
    PeerId mNextPeer = 1;
};

}  // namespace net
