/*
 * Tests the room rules between clients and server over an in-memory hub, with no sockets involved.
 * Each Peer turns its client's callbacks into lines of text, and settle updates the peers in
 * rounds until requests and answers have passed. A test therefore acts on a client, settles, and
 * then reads the client's state or the recorded lines. The last tests need no hub: one drives a
 * client in offline mode and one checks the encoding of values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/client/RoomClient.h"
#include "net/transport/MemoryTransport.h"

namespace net {
namespace {

/// A client wired to a hub, recording what it hears.
struct Peer {
    // The callbacks capture this, so a Peer must stay at its address; tests that need many hold
    // them by unique_ptr. They are set before connect, so that even an early failure is recorded.
    explicit Peer(MemoryHub& hub, std::string name, std::string version = "156") {
        client.setNickname(std::move(name));
        client.onRoomJoined = [this] { heard.push_back("joined"); };
        client.onPlayerJoined = [this](const Player& p) { heard.push_back("player+" + p.nickname); };
        client.onPlayerLeft = [this](int a) { heard.push_back("player-" + std::to_string(a)); };
        client.onMasterChanged = [this](int a) { heard.push_back("master " + std::to_string(a)); };
        client.onEvent = [this](int s, int code, const NetValue&) {
            heard.push_back("event " + std::to_string(code) + " from " + std::to_string(s));
        };
        client.onRpc = [this](int s, std::int64_t, const std::string& m, const NetValue::List&) {
            heard.push_back("rpc " + m + " from " + std::to_string(s));
        };
        client.onDestroyed = [this](std::int64_t id) { heard.push_back("destroyed " + std::to_string(id)); };
        client.onJoinFailed = [this](const std::string& r) { heard.push_back("join failed: " + r); };
        client.onConnectFailed = [this](const std::string& r) { heard.push_back("connect failed: " + r); };
        client.connect(hub.connect(), std::move(version));
    }
    // Matches a whole line and ignores order; a test that cares about order looks at heard itself.
    bool heardOf(const std::string& what) const {
        return std::find(heard.begin(), heard.end(), what) != heard.end();
    }
    RoomClient client;
    std::vector<std::string> heard;
};

class RoomServiceTest : public ::testing::Test {
protected:
    // One round is not enough, since a request, its answer and the news to others may each need a
    // further update. A peer left out of the list makes no progress.
    void settle(const std::vector<Peer*>& peers) {
        for (int i = 0; i < 5; ++i)
            for (Peer* p : peers) p->client.update(hub.now());
    }
    RoomOptions eight() {
        RoomOptions o;
        o.maxPlayers = 8;
        o.props = {{"map", "map1"}, {"aipos", "-1,-1,-1,-1,-1,-1,-1,-1"}};
        // Of the two properties only map is named for the lobby, so it can be read from the room
        // list before joining.
        o.lobbyProps = {"map"};
        return o;
    }
    MemoryHub hub;
};

TEST_F(RoomServiceTest, TheLobbyAlwaysListsRoomsEvenNone) {
    Peer a(hub, "Ada");
    settle({&a});
    ASSERT_TRUE(a.client.connected());
    bool listed = false;
    // The list is empty before any answer too, so the flag is what proves that an update arrived.
    a.client.onRoomListUpdated = [&] { listed = true; };
    a.client.joinLobby();
    settle({&a});
    EXPECT_TRUE(listed);
    EXPECT_TRUE(a.client.roomList().empty());
}

TEST_F(RoomServiceTest, PlayersMeetInARoomInTheSameOrderEverywhere) {
    Peer a(hub, "Ada"), b(hub, "Ben");
    settle({&a, &b});
    a.client.createRoom("r1", eight());
    settle({&a, &b});
    b.client.joinLobby();
    settle({&a, &b});
    ASSERT_EQ(b.client.roomList().size(), 1u);
    EXPECT_EQ(b.client.roomList()[0].props.at("map").asText(), "map1");
    b.client.joinRoom("r1");
    settle({&a, &b});
    ASSERT_TRUE(b.client.inRoom());
    // Actor numbers follow the order of joining, starting at 1, and the creator is the master.
    EXPECT_EQ(a.client.localActor(), 1);
    EXPECT_EQ(b.client.localActor(), 2);
    EXPECT_EQ(b.client.masterActor(), 1);
    ASSERT_EQ(a.client.players().size(), 2u);
    EXPECT_EQ(a.client.players()[1].nickname, "Ben");
    EXPECT_EQ(b.client.players()[0].nickname, "Ada");
    EXPECT_EQ(b.client.roomProps().at("aipos").asText(), "-1,-1,-1,-1,-1,-1,-1,-1");
    EXPECT_TRUE(a.heardOf("player+Ben"));
}

TEST_F(RoomServiceTest, ANinthPlayerIsRefusedAndADifferentVersionNeverMeetsThisOne) {
    std::vector<std::unique_ptr<Peer>> peers;
    std::vector<Peer*> all;
    for (int i = 0; i < 9; ++i) {
        // Names p0 to p8 make nine peers for a room of eight.
        peers.push_back(std::make_unique<Peer>(hub, "p" + std::to_string(i)));
        all.push_back(peers.back().get());
    }
    Peer other(hub, "old", "155");
    all.push_back(&other);
    settle(all);
    peers[0]->client.createRoom("r1", eight());
    settle(all);
    // The creator holds one seat and p1 to p7 take the other seven, so p8, updated last, finds the
    // room full.
    for (int i = 1; i < 9; ++i) peers[static_cast<size_t>(i)]->client.joinRoom("r1");
    settle(all);
    EXPECT_EQ(peers[7]->client.players().size(), 8u);
    EXPECT_TRUE(peers[8]->heardOf("join failed: room full"));
    // The room r1 exists, but under version 156. For a client of version 155 it is neither
    // joinable nor listed.
    other.client.joinRoom("r1");
    other.client.joinLobby();
    settle(all);
    EXPECT_TRUE(other.heardOf("join failed: no such room"));
    EXPECT_TRUE(other.client.roomList().empty());
}

TEST_F(RoomServiceTest, MasterHandOverComesBeforeTheLeaveAndTheLeaversCreationsVanish) {
    Peer a(hub, "Ada"), b(hub, "Ben"), c(hub, "Cy");
    settle({&a, &b, &c});
    a.client.createRoom("r1", eight());
    settle({&a, &b, &c});
    b.client.joinRoom("r1");
    c.client.joinRoom("r1");
    settle({&a, &b, &c});
    ViewCreation soldier;
    soldier.viewId = a.client.allocateViewId();
    soldier.prefab = "soldier";
    a.client.instantiate(soldier);
    // The copy keeps the prefab but needs a view id of its own. roomObject is what ties it to the
    // room instead of to its creator.
    ViewCreation crate = soldier;
    crate.viewId = a.client.allocateViewId();
    crate.roomObject = true;
    a.client.instantiate(crate);
    settle({&a, &b, &c});
    // Cleared just before the leave, so that front() is the first thing the leave caused.
    b.heard.clear();
    a.client.leaveRoom();
    settle({&a, &b, &c});
    ASSERT_GE(b.heard.size(), 2u);
    // Actor 2 is the longest-standing player left. The hand-over has to be heard first, ahead of
    // the destroyed and player-1 lines.
    EXPECT_EQ(b.heard.front(), "master 2");
    EXPECT_TRUE(b.heardOf("destroyed " + std::to_string(soldier.viewId)));
    EXPECT_FALSE(b.heardOf("destroyed " + std::to_string(crate.viewId)));  // room objects pass to the master
    EXPECT_TRUE(b.heardOf("player-1"));
    EXPECT_TRUE(c.client.isMaster() == false && b.client.isMaster());
}

TEST_F(RoomServiceTest, RoomWideChangesAreTheMastersAndPlayerPropertiesTheirOwners) {
    Peer a(hub, "Ada"), b(hub, "Ben");
    settle({&a, &b});
    a.client.createRoom("r1", eight());
    settle({&a, &b});
    b.client.joinRoom("r1");
    settle({&a, &b});
    b.client.setRoomProps({{"aipos", "0,0,0,0,0,0,0,0"}});        // not the master: refused
    b.client.setPlayerProps(1, {{"isready", 1}});                 // not his player: refused
    // The call mixes a key the owner may set with one he may not. isready still arrives, so a
    // refused key does not sink the whole call.
    b.client.setPlayerProps(2, {{"isready", 1}, {"posIdx", 3}});  // posIdx is the master's to give
    a.client.setPlayerProps(2, {{"posIdx", 5}});
    settle({&a, &b});
    EXPECT_EQ(a.client.roomProps().at("aipos").asText(), "-1,-1,-1,-1,-1,-1,-1,-1");
    EXPECT_EQ(a.client.player(1)->props.count("isready"), 0u);
    EXPECT_EQ(a.client.player(2)->props.at("isready").asInt(), 1);
    // The master's 5 stands on both devices, not the 3 the owner asked for.
    EXPECT_EQ(a.client.player(2)->props.at("posIdx").asInt(), 5);
    EXPECT_EQ(b.client.player(2)->props.at("posIdx").asInt(), 5);
}

TEST_F(RoomServiceTest, SendersAreStampedEventsNeverEchoAndCallsToAllRunAtOnce) {
    Peer a(hub, "Ada"), b(hub, "Ben");
    settle({&a, &b});
    a.client.createRoom("r1", eight());
    settle({&a, &b});
    b.client.joinRoom("r1");
    settle({&a, &b});
    a.heard.clear();
    b.heard.clear();
    // No sender is passed in; the "from 2" seen by the others is b's actor number. Target::Others
    // leaves b itself out.
    b.client.raiseEvent(2, NetValue(), Target::Others);
    // AllBuffered does three things: runs at the sender at once, goes to the others, and is kept
    // for players who join later.
    b.client.rpc(7, "SecenLoad", Target::AllBuffered, {"MultiModeGame"});
    EXPECT_TRUE(b.heardOf("rpc SecenLoad from 2"));  // inside the send
    settle({&a, &b});
    EXPECT_TRUE(a.heardOf("event 2 from 2"));
    EXPECT_FALSE(b.heardOf("event 2 from 2"));
    EXPECT_TRUE(a.heardOf("rpc SecenLoad from 2"));
    // A late joiner gets the buffered call.
    Peer c(hub, "Cy");
    settle({&a, &b, &c});
    c.client.joinRoom("r1");
    settle({&a, &b, &c});
    EXPECT_TRUE(c.heardOf("rpc SecenLoad from 2"));
}

TEST_F(RoomServiceTest, MalformedPacketsAreDroppedAndFloodersDisconnected) {
    Peer a(hub, "Ada");
    settle({&a});
    // A bare transport gets round RoomClient, so the test can send packets the client itself would
    // not build.
    auto raw = hub.connect();
    raw->connect();
    raw->send(encode(message(ClientOp::Hello, {"156", "Eve"})), true);
    raw->send("\xc1 not msgpack", true);
    // Well-formed encoding with the wrong content: a number where the room name belongs.
    raw->send(encode(message(ClientOp::CreateRoom, {42})), true);
    settle({&a});
    // Bad packets are dropped without closing the connection, so both a and the bare transport
    // still count.
    EXPECT_EQ(hub.server().stats().peers, 2u);
    // Each of these packets is valid; it is their number, all sent before the next settle, that
    // gets the sender disconnected. The other peer is unaffected.
    for (int i = 0; i < 4000; ++i) raw->send(encode(message(ClientOp::JoinLobby)), true);
    settle({&a});
    EXPECT_EQ(hub.server().stats().peers, 1u);
    EXPECT_TRUE(a.client.connected());
}

TEST_F(RoomServiceTest, OfflineModeIsAConnectedMasterWhoseCallsRunAtOnce) {
    RoomClient c;
    std::vector<std::string> heard;
    c.onRpc = [&](int s, std::int64_t, const std::string& m, const NetValue::List&) {
        heard.push_back(m + " " + std::to_string(s));
    };
    // The client has no transport and update is never called, so each result below must be there
    // as soon as the call returns.
    c.setOfflineMode(true);
    EXPECT_TRUE(c.connected());
    c.createRoom("practice", RoomOptions{});
    EXPECT_TRUE(c.inRoom());
    EXPECT_TRUE(c.isMaster());
    EXPECT_EQ(c.localActor(), 1);
    EXPECT_TRUE(c.players()[0].props.empty());  // a fresh player has no stale properties
    // The client is its own master, so this call runs locally. The next one is for others, and as
    // there are none it runs nowhere.
    c.rpc(1, "createRole", Target::MasterClient, {});
    c.rpc(1, "toOthers", Target::Others, {});
    EXPECT_EQ(heard, (std::vector<std::string>{"createRole 1"}));
    // Disconnecting also leaves the room, as the inRoom check shows.
    c.disconnect();
    EXPECT_FALSE(c.connected());
    EXPECT_FALSE(c.inRoom());
}

TEST(NetValueTest, DecodingEnforcesItsLimits) {
    NetValue deep = NetValue(1);
    // Wraps the number in 20 nested lists, more than the default limits allow.
    for (int i = 0; i < 20; ++i) deep = NetValue(NetValue::List{deep});
    bool ok = true;
    decode(encode(deep), DecodeLimits{}, ok);
    EXPECT_FALSE(ok);
    NetValue fine = NetValue::Map{{"a", NetValue::List{1, 2.5, "x", true, NetValue()}}};
    // ok is still false from the nested value, so decode has to set it to true as well as to
    // false.
    NetValue back = decode(encode(fine), DecodeLimits{}, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(back, fine);
    // A complete value followed by one more byte is refused: decode must use up its whole input.
    decode(encode(fine) + "x", DecodeLimits{}, ok);  // trailing bytes
    EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace net
