#include <gtest/gtest.h>

#include <cstdio>

#include "MatchFixture.h"
#include "multiplayer/match/NetMonsterAi.h"

namespace match::testing {
namespace {

using net::NetValue;

/// Counts what a device receives from the room service.
class CountingTransport : public net::ClientTransport {
public:
    CountingTransport(std::unique_ptr<net::ClientTransport> inner, size_t* bytes)
        : mInner(std::move(inner)), mBytes(bytes) {}
    void connect() override { mInner->connect(); }
    void send(const std::string& bytes, bool reliable) override { mInner->send(bytes, reliable); }
    std::vector<net::TransportEvent> poll() override {
        auto events = mInner->poll();
        for (const auto& e : events) *mBytes += e.bytes.size();
        return events;
    }
    void close() override { mInner->close(); }

private:
    std::unique_ptr<net::ClientTransport> mInner;
    size_t* mBytes;
};

/// Three people in one room of the in-memory service, Ada the master; with `computers` the room is
/// filled up by computer players as the waiting room does.
class MatchThreeDevicesTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        c.client.connect(std::make_unique<CountingTransport>(hub.connect(), &received), "156");
        settle(0.2f);
        a.client.createRoom("arena", net::RoomOptions{});
        settle(0.2f);
        b.client.joinRoom("arena");
        c.client.joinRoom("arena");
        settle(0.2f);
        ASSERT_TRUE(b.client.inRoom());
        ASSERT_TRUE(c.client.inRoom());
        int pos = 0;
        for (Device* d : {&a, &b, &c})
            d->client.setPlayerProps(d->client.localActor(), {{"posIdx", NetValue(pos++ * 3)}});
        settle(0.2f);
    }
    void settle(float seconds) {
        run({&a, &b, &c}, seconds, [&] { hub.pump(); });
    }
    void startMatch(bool computers) {
        if (computers)
            a.client.setRoomProps(
                {{"aipos", NetValue("1,2,4,5,7")}, {"ainame", NetValue("Kit,Rook,Vale,Moss,Fenn")}});
        settle(0.2f);
        for (Device* d : {&a, &b, &c}) d->loadMatch();
        settle(1);
        for (Device* d : {&a, &b, &c}) ASSERT_NE(d->own, nullptr);
    }
    std::vector<std::pair<int, int>> board(Device& d) {
        std::vector<netPlayerScoreData> rows = d.hud->playerdata;
        std::sort(rows.begin(), rows.end(), ranksBefore);
        std::vector<std::pair<int, int>> out;
        for (const auto& r : rows) out.emplace_back(r.mPlayerId, r.mScore);
        return out;
    }
    /// A hit of `damage` by `shooter`'s round on `victim`, judged on the shooter's device.
    void hit(Device& shooter, Device& victim, float damage) {
        shooter.enter();
        RoleManager* target = shooter.soldier(victim.client.localActor());
        ASSERT_NE(target, nullptr);
        GameManager::setDamage(shooter.client.localActor(), target, damage);
        shooter.leave();
    }

    net::MemoryHub hub;
    Device a{&hub, "Ada"}, b{&hub, "Ben"}, c{nullptr, "Cleo"};
    size_t received = 0;
};

TEST_F(MatchThreeDevicesTest, HitsHalfASecondApartGiveTheSameScoresAndRankingEverywhere) {
    startMatch(false);
    for (Device* d : {&a, &b, &c}) ASSERT_EQ(d->hud->playerdata.size(), 3u);
    // Ada kills Ben twice, Cleo kills Ada once, Ben kills Cleo: every hit lands alone.
    const std::pair<Device*, Device*> fight[] = {{&a, &b}, {&a, &b}, {&a, &b}, {&c, &a}, {&c, &a},
                                                 {&a, &b}, {&a, &b}, {&a, &b}, {&b, &c}, {&b, &c}};
    for (auto [shooter, victim] : fight) {
        hit(*shooter, *victim, 1200);
        settle(0.5f);
    }
    settle(1);
    const auto reference = board(a);
    EXPECT_EQ(board(b), reference);
    EXPECT_EQ(board(c), reference);
    EXPECT_GT(reference.front().second, 0);
    for (Device* d : {&a, &b, &c}) {
        EXPECT_EQ(d->hud->findPlayer(a.client.localActor())->mKillNum,
                  a.hud->findPlayer(a.client.localActor())->mKillNum);
        EXPECT_EQ(d->hud->findPlayer(b.client.localActor())->mDiedNum,
                  b.hud->findPlayer(b.client.localActor())->mDiedNum);
    }
}

TEST_F(MatchThreeDevicesTest, AnotherDevicesRoundHurtsTheMastersMonsterOnlyAsItsOwnShooter) {
    startMatch(false);
    auto gunnerOn = [](Device& d) {
        engine::Object* o = d.world.findPath("arena/gunner");
        return o ? o->getComponent<NetMonsterAi>() : nullptr;
    };
    NetMonsterAi* master = gunnerOn(a);
    NetMonsterAi* copy = gunnerOn(b);
    ASSERT_NE(master, nullptr);
    ASSERT_NE(copy, nullptr);
    const float hp = master->m_AllHp;
    net::NetView& view = *copy->getComponent<net::NetView>();
    b.enter();
    sendCall(view, msg::monsterSetDamageRpc, hp, a.client.localActor());  // in another's name
    sendCall(view, msg::monsterSetDamageRpc, -hp, b.client.localActor());
    b.leave();
    settle(0.3f);
    EXPECT_NE(master->m_AnimaState, NetMonsterAi::kDead);
    b.enter();
    sendCall(view, msg::monsterSetDamageRpc, hp, b.client.localActor());
    b.leave();
    settle(0.3f);
    EXPECT_EQ(master->m_AnimaState, NetMonsterAi::kDead);
    EXPECT_EQ(copy->m_AnimaState, NetMonsterAi::kDead);  // the stream brings the owner's state
    for (Device* d : {&a, &b, &c})
        EXPECT_EQ(d->hud->findPlayer(b.client.localActor())->mScore, master->mDropScore);
}

TEST_F(MatchThreeDevicesTest, AClientInAFullRoomReceivesAtMostFortyKilobytesASecond) {
    startMatch(true);
    ASSERT_EQ(a.manager->mRoles.size(), 8u);
    // Everybody runs and fires for twenty seconds; the computer players fight on their own.
    const size_t before = received;
    const float seconds = 20;
    const engine::Vec2 dirs[] = {{1, 0.3f}, {-0.4f, 1}, {-1, -0.2f}};
    int k = 0;
    for (Device* d : {&a, &b, &c}) {
        d->enter();
        d->hud->m_moveStick->hold(dirs[k++]);
        d->own->ShootStickActive();
        d->leave();
    }
    settle(seconds);
    const double rate = static_cast<double>(received - before) / seconds;
    std::printf("a client of a full room received %.1f kB/s\n", rate / 1000);
    EXPECT_LE(rate, 40000);
}

}  // namespace
}  // namespace match::testing
