#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <deque>

#include <glm/geometric.hpp>

#include "MatchFixture.h"
#include "engine/skeleton/Skeleton.h"
#include "multiplayer/match/NetMonsterAi.h"
#include "multiplayer/match/NetRoleMovement.h"
#include "net/views/NetTransform.h"

namespace match::testing {
namespace {

using net::NetValue;

/// Counts what a device receives from the room service, and can hand it over some polls late, as a
/// slow link would.
class CountingTransport : public net::ClientTransport {
public:
    CountingTransport(std::unique_ptr<net::ClientTransport> inner, size_t* bytes)
        : mInner(std::move(inner)), mBytes(bytes) {}
    void connect() override { mInner->connect(); }
    void send(const std::string& bytes, bool reliable) override { mInner->send(bytes, reliable); }
    std::vector<net::TransportEvent> poll() override {
        auto events = mInner->poll();
        for (const auto& e : events) *mBytes += e.bytes.size();
        mHeld.push_back(std::move(events));
        std::vector<net::TransportEvent> out;
        while (mHeld.size() > holdPolls) {
            for (auto& e : mHeld.front()) out.push_back(std::move(e));
            mHeld.pop_front();
        }
        return out;
    }
    void close() override { mInner->close(); }

    size_t holdPolls = 0;

private:
    std::unique_ptr<net::ClientTransport> mInner;
    size_t* mBytes;
    std::deque<std::vector<net::TransportEvent>> mHeld;
};

/// Three people in one room of the in-memory service, Ada the master; with `computers` the room is
/// filled up by computer players as the waiting room does.
class MatchThreeDevicesTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        auto link = std::make_unique<CountingTransport>(hub.connect(), &received);
        cleoLink = link.get();
        c.client.connect(std::move(link), "156");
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
    /// Runs the devices and the service, whose clock keeps pace (its flood limits count per second).
    void settle(float seconds) {
        run({&a, &b, &c}, seconds, [&] {
            hub.advance(engine::Clock::kStep);
            hub.pump();
        });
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
        for (const auto& r : rows) out.emplace_back(r.m_id, r.m_score);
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
    CountingTransport* cleoLink = nullptr;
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
        EXPECT_EQ(d->hud->findPlayer(a.client.localActor())->m_killNum,
                  a.hud->findPlayer(a.client.localActor())->m_killNum);
        EXPECT_EQ(d->hud->findPlayer(b.client.localActor())->m_diedNum,
                  b.hud->findPlayer(b.client.localActor())->m_diedNum);
    }
}

TEST_F(MatchThreeDevicesTest, ARunningSoldiersCopyGlidesAtItsSpeedOverASlowLink) {
    startMatch(false);
    cleoLink->holdPolls = 5;  // Cleo hears everything about 100 ms late
    RoleManager* adaOnCleo = c.soldier(a.client.localActor());
    ASSERT_NE(adaOnCleo, nullptr);
    // Ada runs one way; once the copy has caught her pace, every frame of it on Cleo's screen moves it
    // about as far as Ada's speed takes her in a frame, not in steps at each stream.
    a.hud->m_moveStick->hold({0, 1});
    settle(0.6f);
    const float speed = a.own->movement->speed();
    const float startY = adaOnCleo->position2().y;
    engine::Vec2 last = adaOnCleo->position2();
    float worst = 0;
    run({&a, &b, &c}, 0.8f, [&] {
        hub.advance(engine::Clock::kStep);
        hub.pump();
        const engine::Vec2 now = adaOnCleo->position2();
        worst = std::max(worst, glm::distance(now, last) / (speed * engine::Clock::kStep));
        last = now;
    });
    EXPECT_GT(adaOnCleo->position2().y, startY + 0.8f * speed * 0.8f);
    EXPECT_LE(worst, 1.25f);
    // She turns back: the copy runs on the old way until it hears, then closes the gap no faster than the
    // soldier's glide allows on top of its own speed.
    a.hud->m_moveStick->hold({0, -1});
    worst = 0;
    run({&a, &b, &c}, 0.6f, [&] {
        hub.advance(engine::Clock::kStep);
        hub.pump();
        const engine::Vec2 now = adaOnCleo->position2();
        worst = std::max(worst, glm::distance(now, last) / (speed * engine::Clock::kStep));
        last = now;
    });
    a.hud->m_moveStick->releaseHold();
    EXPECT_LE(worst, 1.85f);  // 1 + 2 / 2.45: its own speed and the glide's most
    settle(0.5f);
    EXPECT_LT(glm::distance(adaOnCleo->position2(), a.own->position2()), 0.1f);
}

TEST_F(MatchThreeDevicesTest, ACopyRunningIntoAWallStaysOnItsSideWhileItsOwnerIsSilent) {
    startMatch(false);
    RoleManager* adaOnCleo = c.soldier(a.client.localActor());
    ASSERT_NE(adaOnCleo, nullptr);
    // Ada runs north into the sandbag lane at y 4.5 and keeps pushing; then Cleo hears nothing for
    // 1.5 s, as when a poor link stalls, while her copy of Ada runs on as last heard.
    a.enter();
    a.own->transform().setPosition({5, 3.6f, -1});
    a.leave();
    a.hud->m_moveStick->hold({0, 1});
    settle(1.2f);
    ASSERT_LT(a.own->position2().y, 4.4f);
    ASSERT_GT(adaOnCleo->position2().y, 3.9f);
    cleoLink->holdPolls = 75;
    float highest = 0;
    run({&a, &b, &c}, 2.5f, [&] {
        hub.advance(engine::Clock::kStep);
        hub.pump();
        highest = std::max(highest, adaOnCleo->position2().y);
    });
    a.hud->m_moveStick->releaseHold();
    // The wall holds the copy as it holds Ada: it never jumps through to where it would have run.
    EXPECT_LT(highest, 4.4f);
    EXPECT_LT(glm::distance(adaOnCleo->position2(), a.own->position2()), 0.3f);
}

TEST_F(MatchThreeDevicesTest, AComputerPlayersCopyStaysAtItsSpawnWhenItDies) {
    startMatch(true);
    RoleManager* ai = a.soldier(200);
    RoleManager* copy = c.soldier(200);
    ASSERT_NE(ai, nullptr);
    ASSERT_NE(copy, nullptr);
    const engine::Vec2 spawn{ai->m_srcPos.x, ai->m_srcPos.y};
    // It stands far from its spawn on every screen, then Ada's round kills it.
    a.enter();
    ai->transform().setPosition({spawn.x + 6, spawn.y, -1});
    ai->mCurHp = 1;
    a.leave();
    settle(0.5f);
    ASSERT_GT(glm::distance(copy->position2(), spawn), 5.0f);
    a.enter();
    GameManager::setDamage(a.client.localActor(), ai, 5000);
    a.leave();
    // On Cleo's screen the copy goes to its spawn with the news and from there follows its owner; it
    // never flicks back to where it fell before the owner's next stream.
    float worst = 0;
    bool respawned = false;
    run({&a, &b, &c}, 0.6f, [&] {
        hub.advance(engine::Clock::kStep);
        hub.pump();
        respawned = respawned || glm::distance(copy->position2(), spawn) < 0.1f;
        if (respawned) worst = std::max(worst, glm::distance(copy->position2(), ai->position2()));
    });
    EXPECT_TRUE(respawned);
    EXPECT_LT(worst, 1.0f);
}

TEST_F(MatchThreeDevicesTest, AMeleeMonstersStrikeLandsThroughItsRigOnTheSoldierEachDeviceOwns) {
    startMatch(false);
    auto bruteOn = [](Device& d) {
        engine::Object* o = d.world.findPath("arena/brute_n");
        return o ? o->getComponent<NetMonsterAi>() : nullptr;
    };
    NetMonsterAi* master = bruteOn(a);
    NetMonsterAi* onBen = bruteOn(b);
    ASSERT_NE(master, nullptr);
    ASSERT_NE(onBen, nullptr);
    // Ben stands in the brute's reach, the others far off. Every "attacking1" of the rig on Ben's
    // device is one strike.
    const int ben = b.client.localActor();
    auto stand = [](Device& d, engine::Vec2 at) {
        d.enter();
        d.own->transform().setPosition({at.x, at.y, -1});
        d.leave();
    };
    stand(a, {10.6f, -6.6f});
    stand(c, {-10.6f, -6.6f});
    stand(b, master->position2() + engine::Vec2{0, 0.6f});
    int strikes = 0;
    onBen->getComponent<engine::Skeleton>()->onEvent(
        *onBen,
        [&](engine::TrackEntry&, const engine::SkeletonEvent& e) { strikes += e.name == "attacking1"; });
    const float full = b.own->mAllHp;
    const int blow = static_cast<int>(master->m_damage * (1 - std::sqrt(b.own->getDefense()) / 100));
    ASSERT_GT(blow, 0);
    for (int i = 0; i < 150 && strikes < 2; ++i) settle(engine::Clock::kStep);
    ASSERT_EQ(strikes, 2);
    EXPECT_EQ(master->target(), a.soldier(ben));
    // Each strike is dealt once, by the device that owns the soldier, with the monster's damage less
    // the armour; the others take Ben's word for it.
    EXPECT_FLOAT_EQ(b.own->mCurHp, full - 2 * blow);
    stand(b, {0, -7});
    settle(0.3f);
    for (Device* d : {&a, &c}) EXPECT_FLOAT_EQ(d->soldier(ben)->mCurHp, b.own->mCurHp);
    for (Device* d : {&a, &b, &c})
        for (Device* other : {&a, &c}) {
            const RoleManager* r = d->soldier(other->client.localActor());
            EXPECT_FLOAT_EQ(r->mCurHp, r->mAllHp);
        }
    // The hit is Ben's to report: the same blow in Cleo's name is dropped.
    c.enter();
    c.client.raiseEvent(kEventDamage, writeDamageEvent({-1, ben, blow}));
    c.leave();
    const float before = b.own->mCurHp;
    settle(0.3f);
    EXPECT_FLOAT_EQ(b.own->mCurHp, before);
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
        EXPECT_EQ(d->hud->findPlayer(b.client.localActor())->m_score, master->mDropScore);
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
    ASSERT_TRUE(a.client.inRoom());  // the master was measured too, not dropped for flooding on the way
    const double rate = static_cast<double>(received - before) / seconds;
    std::printf("a client of a full room received %.1f kB/s\n", rate / 1000);
    EXPECT_LE(rate, 40000);
}

}  // namespace
}  // namespace match::testing
