/*
 * Carries room packets over ENet for both ends. A client turns ENet events into TransportEvents
 * when polled; the server turns them into calls on RoomServer, which answers through Impl as its
 * PeerSink. Neither side runs a thread, so traffic moves only inside poll() and serviceOnce(). The
 * server knows peers by its own ids, kept both in each ENet peer's data field and in a map for the
 * way back. start() must have succeeded before serviceOnce() or run().
 */
#include "net/transport/EnetTransport.h"

#include <enet/enet.h>

#include <chrono>
#include <map>
#include <mutex>

#include "engine/base/Log.h"

namespace net {
namespace {

// ENet keeps order within a channel. With a channel to themselves, streams need not wait behind a
// lost reliable packet that is being resent.
constexpr enet_uint8 kReliable = 0;
constexpr enet_uint8 kUnreliable = 1;
constexpr size_t kChannels = 2;

void enetUp() {
    // Clients and servers in one process both come through here; ENet is started by the first and
    // shut down once, at exit.
    static std::once_flag once;
    std::call_once(once, [] {
        if (enet_initialize() != 0) engine::log::error("ENet could not start");
        std::atexit(enet_deinitialize);
    });
}

// Steady time, so a change of the system's date cannot make the room service's intervals jump.
double seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

/// ENet thins out a peer's unreliable packets whenever its round trips grow. On a link with jitter and
/// loss they grow often, and the state streams then stopped for seconds on end: the other devices'
/// soldiers stood still and jumped. Streams are small and each replaces the last: none is thinned out.
void keepUnreliableTraffic(ENetPeer* peer) {
    // Zero acceleration and zero deceleration: measured round trips no longer move the throttle in
    // either direction.
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, 0, 0);
    peer->packetThrottle = ENET_PEER_PACKET_THROTTLE_SCALE;
}

// ENet copies the bytes, so the string may go away after the call. Flag 0 is unreliable but still
// sequenced: a packet overtaken by a newer one is discarded.
ENetPacket* packetOf(const std::string& bytes, bool reliable) {
    return enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
}

class EnetClient : public ClientTransport {
public:
    EnetClient(std::string host, std::uint16_t port) : mHostName(std::move(host)), mPort(port) {}
    ~EnetClient() override { close(); }

    // Starts the attempt only. Success and failure alike are told by a later poll(), even when the
    // host name does not resolve.
    void connect() override {
        enetUp();
        // No address makes a host that only connects out; one peer slot, and zeros for unlimited
        // bandwidth.
        mHost = enet_host_create(nullptr, 1, kChannels, 0, 0);
        ENetAddress address{};
        if (!mHost || enet_address_set_host(&address, mHostName.c_str()) != 0) {
            mFailed = true;
            return;
        }
        address.port = mPort;
        mPeer = enet_host_connect(mHost, &address, kChannels, 0);
        if (!mPeer) mFailed = true;
    }

    void send(const std::string& bytes, bool reliable) override {
        // Packets sent before the connection stands are discarded, not queued.
        if (!mPeer || !mConnected) return;
        enet_peer_send(mPeer, reliable ? kReliable : kUnreliable, packetOf(bytes, reliable));
    }

    std::vector<TransportEvent> poll() override {
        std::vector<TransportEvent> out;
        if (mFailed) {
            // Cleared as it is told, so a failed start is reported once.
            mFailed = false;
            out.push_back({TransportEvent::Kind::Failed, {}});
            return out;
        }
        if (!mHost) return out;
        ENetEvent e;
        // A zero timeout keeps this from blocking; the loop drains what has already arrived.
        while (mHost && enet_host_service(mHost, &e, 0) > 0) {
            switch (e.type) {
                case ENET_EVENT_TYPE_CONNECT:
                    mConnected = true;
                    keepUnreliableTraffic(e.peer);
                    out.push_back({TransportEvent::Kind::Connected, {}});
                    break;
                case ENET_EVENT_TYPE_RECEIVE:
                    out.push_back(
                        {TransportEvent::Kind::Received,
                         std::string(reinterpret_cast<const char*>(e.packet->data), e.packet->dataLength)});
                    // A received packet belongs to the receiver. Its bytes were copied into the
                    // event above, so it can go now.
                    enet_packet_destroy(e.packet);
                    break;
                case ENET_EVENT_TYPE_DISCONNECT:
                    // ENet reports an attempt that timed out and a lost connection with the same
                    // event; mConnected tells which it was.
                    out.push_back(
                        {mConnected ? TransportEvent::Kind::Disconnected : TransportEvent::Kind::Failed, {}});
                    mConnected = false;
                    // ENet reuses the peer's slot, so the pointer must not be kept.
                    mPeer = nullptr;
                    break;
                default:
                    break;
            }
        }
        // Sends out what is queued now; packets sent after this wait for the next poll().
        if (mHost) enet_host_flush(mHost);
        return out;
    }

    void close() override {
        if (mPeer && mConnected) {
            // Sends the notice at once and raises no local event, so the caller sees no
            // Disconnected for its own close(). The host is destroyed right after, so a delayed
            // disconnect would never leave.
            enet_peer_disconnect_now(mPeer, 0);
        }
        mPeer = nullptr;
        mConnected = false;
        if (mHost) enet_host_destroy(mHost);
        mHost = nullptr;
    }

private:
    std::string mHostName;
    std::uint16_t mPort;
    ENetHost* mHost = nullptr;
    ENetPeer* mPeer = nullptr;
    bool mConnected = false;
    bool mFailed = false;
};

}  // namespace

bool parseAddress(const std::string& text, std::string& host, std::uint16_t& port) {
    // The last colon splits the text. "play:5055" has it at 4, giving host "play" and four
    // characters of port.
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    // Written before the port is checked: use the results only when this returns true.
    host = text.substr(0, colon);
    try {
        size_t used = 0;
        const int p = std::stoi(text.substr(colon + 1), &used);
        // stoi stops at the first non-digit, so the count catches trailing text: "play:50x" uses 2
        // of 3 characters and is refused. An empty or overflowing number throws instead.
        if (used != text.size() - colon - 1 || p <= 0 || p > 65535) return false;
        port = static_cast<std::uint16_t>(p);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

std::unique_ptr<ClientTransport> makeEnetClient(const std::string& host, std::uint16_t port) {
    return std::make_unique<EnetClient>(host, port);
}

// Joins the room service to ENet: the server member gets this object as its sink, and answers find
// their ENet peer through the map.
struct EnetServer::Impl : PeerSink {
    explicit Impl(ServerLimits limits) : server(*this, std::move(limits), seconds) {}

    void send(PeerId peer, const std::string& bytes, bool reliable) override {
        auto it = peers.find(peer);
        if (it != peers.end())
            enet_peer_send(it->second, reliable ? kReliable : kUnreliable, packetOf(bytes, reliable));
    }
    void disconnect(PeerId peer) override {
        auto it = peers.find(peer);
        // Lets packets already queued go out first, so a last answer still reaches the peer. The
        // map entry stays until ENet reports the disconnect.
        if (it != peers.end()) enet_peer_disconnect_later(it->second, 0);
    }

    RoomServer server;
    ENetHost* host = nullptr;
    std::map<PeerId, ENetPeer*> peers;
    // Counts up for each connection, while ENet reuses its peer slots; a newcomer does not inherit
    // the id of the one before.
    PeerId nextPeer = 1;
};

EnetServer::EnetServer(ServerLimits limits) : mImpl(std::make_unique<Impl>(std::move(limits))) {}

EnetServer::~EnetServer() {
    if (mImpl->host) enet_host_destroy(mImpl->host);
}

bool EnetServer::start(const std::string& bindAddress, std::uint16_t port, std::string& error) {
    enetUp();
    ENetAddress address{};
    // An empty address listens on every interface.
    if (bindAddress.empty() || bindAddress == "0.0.0.0")
        address.host = ENET_HOST_ANY;
    else if (enet_address_set_host(&address, bindAddress.c_str()) != 0) {
        error = "cannot resolve " + bindAddress;
        return false;
    }
    address.port = port;
    // At most 4000 peers at once, with unlimited bandwidth both ways.
    mImpl->host = enet_host_create(&address, 4000, kChannels, 0, 0);
    if (!mImpl->host) {
        error = "cannot bind " + bindAddress + ":" + std::to_string(port);
        return false;
    }
    return true;
}

// Zero until start() has bound a host.
std::uint16_t EnetServer::port() const { return mImpl->host ? mImpl->host->address.port : 0; }

RoomServer& EnetServer::rooms() { return mImpl->server; }

void EnetServer::serviceOnce(int waitMs) {
    ENetEvent e;
    int wait = waitMs;
    while (enet_host_service(mImpl->host, &e, static_cast<enet_uint32>(wait)) > 0) {
        // Only the first call may wait. With waitMs 5 it sleeps up to 5 ms for an event, then the
        // rest are taken without waiting.
        wait = 0;
        switch (e.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                const PeerId id = mImpl->nextPeer++;
                // The id itself is stored in the pointer field, not an address, so later events
                // find it without a search.
                e.peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
                keepUnreliableTraffic(e.peer);
                // Entered before connected() runs, so an answer sent from within that call finds
                // its peer.
                mImpl->peers[id] = e.peer;
                mImpl->server.connected(id);
                break;
            }
            case ENET_EVENT_TYPE_RECEIVE: {
                const auto id = static_cast<PeerId>(reinterpret_cast<uintptr_t>(e.peer->data));
                // The view points into the packet, which is destroyed next: it is valid during
                // this call only.
                mImpl->server.received(id, std::string_view(reinterpret_cast<const char*>(e.packet->data),
                                                            e.packet->dataLength));
                enet_packet_destroy(e.packet);
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: {
                const auto id = static_cast<PeerId>(reinterpret_cast<uintptr_t>(e.peer->data));
                // Removed first, so anything the server sends to this peer while handling the
                // departure is ignored.
                mImpl->peers.erase(id);
                mImpl->server.disconnected(id);
                break;
            }
            default:
                break;
        }
    }
    // Runs every round, even with no events. The flush after it sends this round's answers and
    // lists now instead of in the next round.
    mImpl->server.tick();
    enet_host_flush(mImpl->host);
}

// The flag is read between rounds, so stopping can take a full wait.
void EnetServer::run(const std::atomic<bool>& stop, int waitMs) {
    while (!stop.load()) serviceOnce(waitMs);
}

}  // namespace net
