// The road from the lobby to the loading scene with several devices over one room service: meeting in
// a room, names, ready, the computer players, the start, the loading, and what goes wrong on the way.

#include "RoadIntoMatchFixture.h"

#include "../../support/LoggedErrors.h"
#include "engine/base/Log.h"

namespace zefUI::testing {
namespace {

using zefCommon::Global;

/// A bare client of the same service: a peer that runs no views.
void settle(net::MemoryHub& hub, net::RoomClient& c) {
    // The hub delivers and then the client reads, so a request and its answer need several rounds.
    // frame() does not update a bare client, so settle must follow each connect, create or join
    // before the next call builds on it.
    for (int i = 0; i < 6; ++i) {
        hub.pump();
        c.update(0);
    }
}

// Follows the whole road with real timing. Both humans end up at places 0 and 1, six computer
// players take 2 to 7, and both devices must then agree on the list, the room properties and the
// scene.
TEST_F(RoadIntoMatchTest, TwoPlayersMeetGetReadyAreFilledUpAndLoadTogether) {
    Device& ann = device("Ann");
    Device& bob = device("Bob");
    ann.openLobby();
    ASSERT_TRUE(runUntil([&] { return ann.room() != nullptr; }, 2));
    bob.openLobby();
    // Waits for both sides: Bob's view can stand before Ann's client has heard of him, and the
    // checks below read both.
    ASSERT_TRUE(runUntil([&] { return bob.room() != nullptr && ann.client.players().size() == 2; }, 2));
    EXPECT_EQ(ann.client.roomName(), bob.client.roomName());
    EXPECT_EQ(ann.lobby(), nullptr);
    EXPECT_EQ(bob.nicknames(), (std::vector<std::string>{"Ann", "Bob"}));
    run(0.1f);
    for (Device* d : {&ann, &bob}) {
        EXPECT_EQ(d->placeName(0), "Ann");
        EXPECT_EQ(d->placeName(1), "Bob");
    }
    // 2 is the avatar that SetUp stores in PlayerData::m_headIdx; Bob reads it from Ann's player
    // properties, so it has crossed the service.
    EXPECT_EQ(bob.client.player(ann.client.localActor())->props.at("headicon").asInt(), 2);
    EXPECT_TRUE(ann.client.isMaster());

    ann.room()->keyReady();
    bob.room()->keyReady();
    // Computer players join from the 15th second of the master's room, one every 5 s; with two ready
    // humans the sixth (at 40 s) completes the room.
    run(14.5f);
    // About 14.6 s have passed since both were in the room, so the first computer player is still
    // due. One more second passes the 15 s mark but stays short of 20 s, hence exactly one. Bob's
    // joining counts against that margin too.
    EXPECT_TRUE(ann.room()->m_ai.empty());
    run(1);
    EXPECT_EQ(ann.room()->m_ai.size(), 1u);
    ASSERT_TRUE(runUntil([&] { return ann.room()->m_iscountDown && bob.room()->m_iscountDown; }, 30));
    EXPECT_EQ(ann.room()->m_ai.size(), 6u);
    EXPECT_EQ(bob.room()->getAiStrData(), ann.room()->getAiStrData());
    // A copy, because the scene change destroys the view that owns the list and the names are
    // still compared afterwards.
    const std::vector<zefCommon::AIData> ai = ann.room()->m_ai;
    EXPECT_FALSE(bob.loaded("MulitiGameScene"));
    ASSERT_TRUE(runUntil([&] { return ann.loaded("MulitiGameScene") && bob.loaded("MulitiGameScene"); }, 5));

    const net::NetValue::Map& props = bob.client.roomProps();
    EXPECT_EQ(props.at("aipos").asText(), "2,3,4,5,6,7");
    std::string names;
    // Each name carries its place with no separator, the first place being the number of humans: k
    // = 0 gives the name followed by 2, k = 5 the name followed by 7.
    for (size_t k = 0; k < 6; ++k) names += (k ? "," : "") + ai[k].m_name + std::to_string(k + 2);
    EXPECT_EQ(props.at("ainame").asText(), names);
    EXPECT_EQ(bob.client.player(ann.client.localActor())->props.at("posIdx").asInt(), 0);
    EXPECT_EQ(ann.client.player(bob.client.localActor())->props.at("posIdx").asInt(), 1);
    EXPECT_NE(Global::m_mulitiLoading.tryGet(), nullptr);
    EXPECT_EQ(ann.room(), nullptr);  // the scene change took the waiting room
}

// Each case builds a room of bare clients and then sends one real lobby to look for a place.
// Whether it joins or opens its own room, it must end in a room for eight.
TEST_F(RoadIntoMatchTest, OnlyOpenRoomsOfEightWithAFreePlaceAreJoined) {
    struct Case {
        int players, max;
        bool open, joined;
    };
    // In order: one place free, full, a place free but the wrong size, and plenty of places but
    // closed.
    const Case cases[] = {{7, 8, true, true}, {8, 8, true, false}, {3, 4, true, false}, {2, 8, false, false}};
    for (const Case& c : cases) {
        devices.clear();
        std::vector<std::unique_ptr<net::RoomClient>> others;
        for (int i = 0; i < c.players; ++i) {
            // The reference points into the vector and holds only for this pass, since the next
            // emplace_back may move the elements.
            auto& cl = others.emplace_back(std::make_unique<net::RoomClient>());
            cl->connect(hub.connect(), LobbyView::kGameVersion);
            settle(hub, *cl);
            if (i == 0) {
                net::RoomOptions o;
                o.maxPlayers = c.max;
                cl->createRoom("existing", o);
            } else {
                cl->joinRoom("existing");
            }
            settle(hub, *cl);
        }
        if (!c.open) {
            others.front()->setRoomState(false, true);
            settle(hub, *others.front());
        }
        Device& late = device("Late");
        late.openLobby();
        ASSERT_TRUE(runUntil([&] { return late.room() != nullptr; }, 2)) << c.players << "/" << c.max;
        EXPECT_EQ(late.client.roomName() == "existing", c.joined) << c.players << "/" << c.max;
        EXPECT_EQ(late.client.maxPlayers(), 8);
        // The hub serves all four cases, so everybody leaves and the hub is pumped before the next
        // case creates "existing" again.
        devices.clear();
        for (auto& cl : others) cl->disconnect();
        hub.pump();
    }
}

TEST_F(RoadIntoMatchTest, TheNinthPlayerGetsANewRoom) {
    for (int i = 0; i < 9; ++i) {
        Device& d = device("P" + std::to_string(i));
        d.openLobby();
        // Each player is seated before the next one looks; lobbies searching at the same moment
        // might find no room yet and open one each.
        ASSERT_TRUE(runUntil([&] { return d.room() != nullptr; }, 2)) << i;
    }
    EXPECT_EQ(devices[0]->client.players().size(), 8u);
    EXPECT_NE(devices[8]->client.roomName(), devices[0]->client.roomName());
    EXPECT_EQ(devices[8]->client.players().size(), 1u);
    EXPECT_EQ(devices[8]->client.roomName().size(), 36u);
}

TEST_F(RoadIntoMatchTest, ADifferentGameVersionNeverMeetsThisOne) {
    net::RoomClient old;
    old.connect(hub.connect(), "155");
    settle(hub, old);
    old.createRoom("old-room", net::RoomOptions{});
    settle(hub, old);
    // The other peer must really be waiting in its room, or the check on the room name would hold
    // with nothing there to meet.
    ASSERT_TRUE(old.inRoom());
    Device& d = device("New");
    d.openLobby();
    ASSERT_TRUE(runUntil([&] { return d.room() != nullptr; }, 2));
    EXPECT_NE(d.client.roomName(), "old-room");
    EXPECT_EQ(d.client.players().size(), 1u);
    old.disconnect();
}

// Ann's list has one computer player when she goes. Bob inherits the room as master, moves up to
// place 0 and has to bring the fill to its end alone.
TEST_F(RoadIntoMatchTest, WhenTheMasterLeavesTheWaitingRoomTheNextOneFillsAndStarts) {
    Device& ann = device("Ann");
    Device& bob = device("Bob");
    ann.openLobby();
    ASSERT_TRUE(runUntil([&] { return ann.room() != nullptr; }, 2));
    bob.openLobby();
    ASSERT_TRUE(runUntil([&] { return bob.room() != nullptr && ann.client.players().size() == 2; }, 2));
    // 16 s lies between the first computer player at 15 s and the second at 20 s, so Bob's copy of
    // the list holds one entry.
    run(16);
    ASSERT_EQ(bob.room()->m_ai.size(), 1u);
    // Leaving by the key gives up the room but keeps the connection, as the next checks tell
    // apart.
    ann.room()->keyEit();
    run(0.2f);
    EXPECT_TRUE(ann.client.connected());
    EXPECT_FALSE(ann.client.inRoom());
    EXPECT_EQ(ann.room(), nullptr);
    ASSERT_TRUE(bob.client.isMaster());
    EXPECT_EQ(bob.placeName(0), "Bob");
    bob.room()->keyReady();
    // Bob's own clock drives the fill now: the seventh computer player completes his room.
    ASSERT_TRUE(runUntil([&] { return bob.loaded("MulitiGameScene"); }, 45));
    // One human holds place 0, so the computer players' places start at 1 and there are seven of
    // them.
    EXPECT_EQ(bob.client.roomProps().at("aipos").asText(), "1,2,3,4,5,6,7");
    EXPECT_FALSE(ann.loaded("MulitiGameScene"));
}

TEST_F(RoadIntoMatchTest, WhenTheMasterDropsDuringTheCountdownTheOtherStillLoads) {
    for (float dropAt : {1.0f, 3.4f}) {  // before the overlay, and between the overlay and the load
        devices.clear();
        Device& ann = device("Ann");
        Device& bob = device("Bob");
        ann.openLobby();
        ASSERT_TRUE(runUntil([&] { return ann.room() != nullptr; }, 2));
        bob.openLobby();
        ASSERT_TRUE(runUntil([&] { return bob.room() != nullptr && ann.client.players().size() == 2; }, 2));
        ann.room()->keyReady();
        bob.room()->keyReady();
        // The countdown has to be running on Bob's side before Ann drops, since from then on his
        // own view must carry it to the load.
        ASSERT_TRUE(runUntil([&] { return bob.room()->m_iscountDown; }, 45));
        run(dropAt);
        // Cuts the link instead of leaving through the view, so no farewell from Ann's room view
        // can help Bob along. He must become master and load by himself.
        ann.client.disconnect();
        ASSERT_TRUE(runUntil([&] { return bob.loaded("MulitiGameScene"); }, 3)) << dropAt;
        EXPECT_TRUE(bob.client.isMaster());
    }
}

TEST_F(RoadIntoMatchTest, AStartFromAnyoneButTheMasterIsIgnoredAndAStartCountsOnce) {
    Device& ann = device("Ann");
    Device& bob = device("Bob");
    ann.openLobby();
    ASSERT_TRUE(runUntil([&] { return ann.room() != nullptr; }, 2));
    bob.openLobby();
    ASSERT_TRUE(runUntil([&] { return bob.room() != nullptr && ann.client.players().size() == 2; }, 2));
    // Bob is not the master here, so Ann's view has to drop both events by their sender.
    bob.client.raiseEvent(RoomView::kEventStart, "startGame");
    bob.client.raiseEvent(RoomView::kEventAiList, "mallory,99");
    // Time for the events to arrive; without it the checks that nothing changed would pass too
    // early.
    run(0.2f);
    EXPECT_FALSE(ann.room()->m_iscountDown);
    EXPECT_TRUE(ann.room()->m_ai.empty());
    ann.client.raiseEvent(RoomView::kEventStart, "startGame");
    run(1);
    EXPECT_TRUE(bob.room()->m_iscountDown);
    ann.client.raiseEvent(RoomView::kEventStart, "startGame");  // a second start moves nothing
    // Makes 3.3 s since the first start but only 2.3 s since the second. The overlay is up and the
    // waiting room still stands, so the load has not come yet.
    run(2.3f);
    EXPECT_NE(Global::m_mulitiLoading.tryGet(), nullptr);
    EXPECT_NE(bob.room(), nullptr);
}

TEST_F(RoadIntoMatchTest, ALostServerSaysSoAndClearsTheWaitingRoomAndTheOverlay) {
    Device& ann = device("Ann");
    ann.openLobby();
    ASSERT_TRUE(runUntil([&] { return ann.room() != nullptr; }, 2));
    // The overlay is put up by hand and registered in Global, which spares the test a full
    // countdown before the link is lost.
    engine::Object* overlay = engine::Resources::instantiate(ann.world, RoomView::kLoadingPrefab);
    Global::m_mulitiLoading = engine::Ref<engine::Object>(overlay);
    testsupport::ExpectLoggedErrors quiet;  // the transport may report the dropped link
    // Ann is the sole device on this test's hub, so link 1 is hers.
    hub.disconnect(1);
    run(0.5f);
    // The view outlives the loss for a while so that the message can be read: still there after
    // 0.5 s, gone 3 s later.
    ASSERT_NE(ann.room(), nullptr);
    engine::Object* msg = ann.room()->object().findChild("Canvas/msgPanel");
    ASSERT_NE(msg, nullptr);
    EXPECT_TRUE(msg->activeSelf());
    EXPECT_EQ(parts::text(msg->findChild("text")), LobbyView::kFailText);
    EXPECT_EQ(Global::m_mulitiLoading.tryGet(), nullptr);
    run(3);
    EXPECT_EQ(ann.room(), nullptr);
}

TEST_F(RoadIntoMatchTest, AnUnreachableServiceSaysSoAndTheLobbyGoes) {
    // With reachable false the connector hands back a null transport, so the lobby fails before
    // any room exists and shows the text in its own message panel.
    Device& d = device("Solo", false);
    d.openLobby();
    run(0.6f);
    ASSERT_NE(d.lobby(), nullptr);
    EXPECT_EQ(parts::text(d.lobby()->object().findChild("Canvas/msgPanel/text")), LobbyView::kFailText);
    run(3);
    EXPECT_EQ(d.lobby(), nullptr);
}

}  // namespace
}  // namespace zefUI::testing
