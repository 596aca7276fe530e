#pragma once
// The room service: lobby, rooms, properties, events, remote calls, creations and state streams. It
// relays and checks senders; it simulates nothing. It trusts no client: it stamps every sender itself,
// takes room-wide changes from the master only and a player's properties from that player, and bounds
// what a peer may send. Transports (ENet, in-memory) feed it bytes and carry its answers.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "net/protocol/NetValue.h"
#include "net/protocol/Protocol.h"

namespace net {

using PeerId = std::uint32_t;

/// Where the server's answers go.
class PeerSink {
public:
    virtual ~PeerSink() = default;
    virtual void send(PeerId peer, const std::string& bytes, bool reliable) = 0;
    virtual void disconnect(PeerId peer) = 0;
};

struct ServerLimits {
    size_t maxRooms = 1000;
    int maxPlayersPerRoom = 16;
    size_t maxProperties = 64;  // keys in a room's or a player's properties
    size_t maxBuffered = 256;   // buffered calls kept for late joiners, per room
    size_t maxViewsPerRoom = 4096;
    double messagesPerSecond =
        1500;  // an honest master streams for itself, seven computer players and the monsters
    double burst = 3000;
    int malformedAllowed = 50;  // malformed packets tolerated before the peer is dropped
    double roomListInterval = 2.0;
    DecodeLimits decode;
    /// Player property keys that only the master may write, for any player.
    std::set<std::string, std::less<>> masterOnlyPlayerKeys{"posIdx"};
};

struct ServerStats {
    size_t peers = 0;
    size_t rooms = 0;
    std::uint64_t received = 0;
    std::uint64_t sent = 0;
    std::uint64_t dropped = 0;
};

class RoomServer {
public:
    using Clock = std::function<double()>;  // seconds
    RoomServer(PeerSink& sink, ServerLimits limits, Clock clock);
    ~RoomServer();

    void connected(PeerId peer);
    void received(PeerId peer, std::string_view bytes);
    void disconnected(PeerId peer);
    /// Periodic work: room lists for the lobby.
    void tick();

    ServerStats stats() const;
    /// For logs and tests: the rooms by name with their player counts.
    std::vector<std::pair<std::string, int>> rooms() const;

private:
    struct Peer;
    struct Room;
    struct View;

    void handle(Peer& peer, const NetValue& packet);
    void hello(Peer& p, const NetValue& m);
    void joinLobby(Peer& p);
    void createRoom(Peer& p, const NetValue& m);
    void joinRoom(Peer& p, const NetValue& m);
    void leaveRoom(Peer& p, bool tellLeaver);
    void setRoomProps(Peer& p, const NetValue& m);
    void setPlayerProps(Peer& p, const NetValue& m);
    void raiseEvent(Peer& p, const NetValue& m);
    void rpc(Peer& p, const NetValue& m);
    void instantiate(Peer& p, const NetValue& m);
    void destroyView(Peer& p, const NetValue& m);
    void stream(Peer& p, const NetValue& m);
    void loadLevel(Peer& p, const NetValue& m);
    void setRoomState(Peer& p, const NetValue& m);

    void send(PeerId peer, const NetValue& message, bool reliable = true);
    void sendToRoom(Room& room, const NetValue& message, PeerId except, bool reliable = true);
    void refuse(Peer& p, const std::string& reason);
    void malformed(Peer& p, const char* what);
    void drop(Peer& p, const char* why);
    void sendRoomList(Peer& p);
    NetValue roomJoinedMessage(Room& room, Peer& joiner);
    bool mergeProps(NetValue::Map& into, const NetValue& changes);
    Peer* masterOf(Room& room);
    int ownerOfView(const Room& room, std::int64_t viewId) const;

    PeerSink& mSink;
    ServerLimits mLimits;
    Clock mClock;
    std::map<PeerId, std::unique_ptr<Peer>> mPeers;
    std::map<std::string, std::unique_ptr<Room>, std::less<>> mRooms;
    double mLastRoomList = 0;
    ServerStats mStats;
};

}  // namespace net
