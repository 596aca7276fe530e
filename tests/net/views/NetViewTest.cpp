/*
 * Checks networked objects end to end: creation on each device, remote calls with sender rights,
 * streamed positions and removal when the owner leaves. Two devices, each a world with its own
 * session and client, share one in-memory hub. The fixture puts both in a room with a as master,
 * and stepping the worlds carries the messages. The same view id finds the matching object on
 * either device.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "net/transport/MemoryTransport.h"
#include "net/views/NetSession.h"
#include "net/views/NetTransform.h"
#include "net/views/Remote.h"

namespace net {
namespace {

/// A crate that only the master may open, and that anyone may poke with a count.
class Crate : public engine::Component {
public:
    // Ties each call name to a method and to who may send it. A name not listed here cannot be
    // called from another device.
    static void describeRemote(Remote<Crate>& r) {
        r.call("Collected", &Crate::Collected, Sender::Master).call("poke", &Crate::poke, Sender::Anyone);
    }
    void Collected() { ++opened; }
    // strength is cut to a whole number, so times 2 and strength 3.0 add 6.
    void poke(int times, float strength) { pokes += times * static_cast<int>(strength); }
    int opened = 0;
    int pokes = 0;
};

/// One device: a world with a session over its own client.
struct Device {
    explicit Device(MemoryHub& hub, const std::string& name) {
        remoteTableOf<Crate>();
        client.setNickname(name);
        client.connect(hub.connect(), "156");
        // Each device builds its own copy from the prefab name. Any name gives the same three
        // components, which is why crateOf also finds the "soldier" below.
        NetSession::install(world, client).setFactory([](engine::World& w, const std::string& prefab) {
            engine::Object* o = w.create(prefab);
            o->addComponent<NetView>();
            o->addComponent<NetTransform>();
            o->addComponent<Crate>();
            return o;
        });
    }
    // Null means the view is gone or has no Crate, so tests use it to check removal.
    Crate* crateOf(std::int64_t id) {
        NetView* v = NetSession::of(world)->view(id);
        return v ? v->getComponent<Crate>() : nullptr;
    }
    engine::World world;
    RoomClient client;
};

// Nothing here updates the clients directly; stepping the world is what drives them.
void settle(std::initializer_list<Device*> devices, int steps = 6) {
    for (int i = 0; i < steps; ++i)
        for (Device* d : devices) d->world.step();
}

class NetViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        settle({&a, &b});
        a.client.createRoom("r", RoomOptions{});
        settle({&a, &b});
        b.client.joinRoom("r");
        settle({&a, &b});
        // A fatal failure in SetUp keeps the test body from running without a room.
        ASSERT_TRUE(b.client.inRoom());
    }
    // Must stay above the devices: members are built in order, and both constructors connect to
    // the hub.
    MemoryHub hub;
    Device a{hub, "Ada"}, b{hub, "Ben"};
};

TEST_F(NetViewTest, CreationsAppearOnEveryDeviceAndCallsRunWithTheirSendersRights) {
    engine::Object* crate = NetSession::of(a.world)->instantiate("crate", {1, 2, 0}, 0, {}, true);
    ASSERT_NE(crate, nullptr);
    const std::int64_t id = crate->getComponent<NetView>()->viewId();
    settle({&a, &b});
    Crate* copy = b.crateOf(id);
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->transform().position().x, 1);

    // Ben is not the master: his "Collected" runs nowhere, not even at home.
    b.crateOf(id)->getComponent<NetView>()->rpc("Collected", Target::All);
    settle({&a, &b});
    EXPECT_EQ(a.crateOf(id)->opened, 0);
    EXPECT_EQ(b.crateOf(id)->opened, 0);
    // The master's runs everywhere, at home inside the send.
    crate->getComponent<NetView>()->rpc("Collected", Target::All);
    // Checked before settling, to show that the sender's own copy ran within the call.
    EXPECT_EQ(a.crateOf(id)->opened, 1);
    settle({&a, &b});
    EXPECT_EQ(b.crateOf(id)->opened, 1);
}

TEST_F(NetViewTest, CallsWithWrongArgumentsOrUnknownNamesAreDropped) {
    engine::Object* crate = NetSession::of(a.world)->instantiate("crate", {0, 0, 0}, 0);
    const std::int64_t id = crate->getComponent<NetView>()->viewId();
    settle({&a, &b});
    NetView* view = b.crateOf(id)->getComponent<NetView>();
    view->rpc("poke", Target::Others, {2, 3.0});            // fits
    view->rpc("poke", Target::Others, {2});                 // too few
    view->rpc("poke", Target::Others, {"two", 3.0});        // wrong type
    view->rpc("poke", Target::Others, {2, NetValue(NAN)});  // not finite
    view->rpc("formatDisk", Target::Others, {});            // not a call of this object
    settle({&a, &b});
    // Only the first call counts, giving 2 * 3 = 6. The other four are dropped on the receiving
    // side and show up in its droppedCalls.
    EXPECT_EQ(a.crateOf(id)->pokes, 6);
    EXPECT_EQ(NetSession::of(a.world)->droppedCalls(), 4);
}

TEST_F(NetViewTest, OwnersStreamAndCopiesFollowTheirLastState) {
    engine::Object* crate = NetSession::of(a.world)->instantiate("crate", {0, 0, 0}, 0);
    const std::int64_t id = crate->getComponent<NetView>()->viewId();
    settle({&a, &b});
    // Five units in one go must land almost exactly within 12 steps; the half unit below gets 30
    // steps and a wider tolerance, because gliding only approaches the target.
    crate->transform().setPosition({5, 1, 0});  // far: the copy jumps
    settle({&a, &b}, 12);
    EXPECT_NEAR(b.crateOf(id)->transform().position().x, 5, 1e-3);
    crate->transform().setPosition({5.5f, 1, 0});  // near: the copy glides
    settle({&a, &b}, 30);
    EXPECT_NEAR(b.crateOf(id)->transform().position().x, 5.5, 0.05);
}

TEST_F(NetViewTest, ALeaversCreationsVanishEverywhere) {
    engine::Object* mine = NetSession::of(b.world)->instantiate("soldier", {0, 0, 0}, 0);
    const std::int64_t id = mine->getComponent<NetView>()->viewId();
    settle({&a, &b});
    ASSERT_NE(a.crateOf(id), nullptr);
    b.client.leaveRoom();
    settle({&a, &b});
    EXPECT_EQ(a.crateOf(id), nullptr);
}

}  // namespace
}  // namespace net
