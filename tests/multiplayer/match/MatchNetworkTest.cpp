#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "battle/actors/pickups/DropItem.h"
#include "core/progress/PlayerData.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/RateView.h"
#include "multiplayer/match/MapNetObject.h"
#include "multiplayer/match/NetBomb.h"
#include "multiplayer/match/NetBullet.h"
#include "multiplayer/match/NetDropItem.h"
#include "multiplayer/match/NetMonsterAi.h"
#include "ui/dialogs/GiftDialog.h"

namespace match::testing {
namespace {

using net::NetValue;
using net::Target;

/// Two honest devices in one room over the in-memory service: Ada is the master.
class MatchNetworkTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        settle(0.2f);
        a.client.createRoom("arena", net::RoomOptions{});
        settle(0.2f);
        b.client.joinRoom("arena");
        settle(0.2f);
        ASSERT_TRUE(b.client.inRoom());
    }
    void settle(float seconds, const std::function<void()>& each = {}) {
        run({&a, &b}, seconds, [&] {
            hub.pump();
            if (each) each();
        });
    }
    void startMatch() {
        a.loadMatch();
        b.loadMatch();
        settle(1);
        ASSERT_NE(a.own, nullptr);
        ASSERT_NE(b.own, nullptr);
    }
    int ada() const { return a.client.localActor(); }
    int ben() const { return b.client.localActor(); }

    /// Brings `evil`, a third member that speaks the protocol by hand, into the room, marked as in the
    /// match; `pumpEvil` steps its clock alongside the devices'.
    void joinEvil() {
        evil.connect(hub.connect(), "156");
        settle(0.2f, pumpEvil);
        evil.joinRoom("arena");
        settle(0.2f, pumpEvil);
        ASSERT_TRUE(evil.inRoom());
        evil.setPlayerProps(evil.localActor(), {{"ingame", NetValue("yes")}});
    }

    /// The component T of the object at `path` on device `d`, or null.
    template <class T>
    static T* on(Device& d, const char* path) {
        engine::Object* o = d.world.findPath(path);
        return o ? o->getComponent<T>() : nullptr;
    }
    /// The view id of the object at `path` on Ada's device.
    std::int64_t viewAt(const char* path) { return on<net::NetView>(a, path)->viewId(); }

    net::MemoryHub hub;
    Device a{&hub, "Ada"}, b{&hub, "Ben"};
    net::RoomClient evil;
    double evilClock = 0;
    std::function<void()> pumpEvil = [this] {
        evilClock += engine::Clock::kStep;
        evil.update(evilClock);
    };
};

TEST_F(MatchNetworkTest, EachDeviceSeesTheOthersSoldierMoveAndFire) {
    startMatch();
    RoleManager* adaOnBen = b.soldier(ada());
    RoleManager* benOnAda = a.soldier(ben());
    ASSERT_NE(adaOnBen, nullptr);
    ASSERT_NE(benOnAda, nullptr);
    EXPECT_FALSE(adaOnBen->isMine());
    EXPECT_EQ(a.manager->mRoles.size(), 2u);  // no computer players: "aipos" is unset
    EXPECT_EQ(b.manager->mRoles.size(), 2u);

    // Ada runs right for a second; Ben's copy follows.
    const float startX = adaOnBen->position2().x;
    a.hud->m_moveStick->hold({1, 0});
    settle(1);
    a.hud->m_moveStick->releaseHold();
    settle(0.5f);
    EXPECT_GT(adaOnBen->position2().x, startX + 1);
    EXPECT_NEAR(adaOnBen->position2().x, a.own->position2().x, 0.2f);

    // Ada holds the trigger: her bullets fly on Ben's device too.
    int seen = 0;
    a.enter();
    a.own->ShootStickActive();
    a.leave();
    settle(0.5f,
           [&] { seen = std::max(seen, static_cast<int>(b.world.findComponents<NetBullet>().size())); });
    a.enter();
    a.own->ShootStickDisActive();
    a.leave();
    EXPECT_GT(seen, 0);
}

TEST_F(MatchNetworkTest, ComputerPlayersAreKnownOnEveryDeviceBeforeTheirCopiesStart) {
    // The waiting room leaves the free places' spawn points (-1 for none) and names.
    a.client.setRoomProps({{"aipos", NetValue("-1,2,3")}, {"ainame", NetValue("Dog1,Rex2,Ace3")}});
    settle(0.2f);
    startMatch();
    for (Device* d : {&a, &b}) {
        EXPECT_EQ(d->manager->mRoles.size(), 4u);
        for (int id : {201, 202}) {
            RoleManager* ai = d->soldier(id);
            ASSERT_NE(ai, nullptr) << id;
            EXPECT_TRUE(ai->m_isAI);
            // Listed under its own id from its start, not under the master's.
            EXPECT_NE(d->hud->findPlayer(id), nullptr);
        }
        EXPECT_EQ(d->soldier(201)->m_aiPlayerName.rfind("Rex2", 0), 0u);
        EXPECT_EQ(d->soldier(202)->m_aiPlayerName.rfind("Ace3", 0), 0u);
        EXPECT_EQ(d->hud->playerdata.size(), 4u);
    }
    EXPECT_NEAR(a.soldier(201)->m_srcPos.x, a.manager->mPlayersPostion[2]->transform().position().x, 1e-3);
}

TEST_F(MatchNetworkTest, DamageReachesEveryCopyOfTheVictim) {
    startMatch();
    RoleManager* benOnAda = a.soldier(ben());
    const float before = b.own->mCurHp;
    a.enter();
    GameManager::setDamage(ada(), benOnAda, 100);  // as Ada's bullet would on her device
    a.leave();
    const float expected =
        before - static_cast<float>(static_cast<int>(100 * (1 - std::sqrt(b.own->getDefense()) / 100)));
    EXPECT_FLOAT_EQ(benOnAda->mCurHp, expected);
    settle(0.3f);
    EXPECT_FLOAT_EQ(b.own->mCurHp, expected);
}

// A first online match won from rank 0: the online tables pay, the row climbs four ranks, the empty
// places hide, the first play count opens the rate prompt and so no gift offer follows.
TEST_F(MatchNetworkTest, AFirstOnlineWinPaysByTheOnlineTablesAndAsksForARating) {
    startMatch();
    using zefCommon::PlayerData;
    zefUI::RateView::hasRateView = false;
    zefCommon::Global::m_showrateNum = 0;
    const int gold = PlayerData::Gold();
    const int wins = PlayerData::getAchiveValues(zefCommon::achiveType_winMulitNum);
    ASSERT_EQ(PlayerData::m_MulityPlayNum, 0);
    ASSERT_EQ(PlayerData::getJunjie(), 0);
    a.enter();
    a.hud->findPlayer(ada())->m_score = 600;
    a.hud->updateRank();
    a.hud->m_GameTime = 0.5f;
    a.leave();
    run({&a}, 4);  // Ada's device alone settles, so the shared progress is hers only
    a.enter();
    ASSERT_TRUE(a.hud->settlementShowing());
    EXPECT_EQ(a.hud->settledPlace(), 0);
    EXPECT_EQ(PlayerData::Gold(), gold + 2500);
    EXPECT_EQ(a.hud->rewardgold, 5000);
    EXPECT_EQ(PlayerData::getAchiveValues(zefCommon::achiveType_winMulitNum), wins + 1);
    EXPECT_EQ(PlayerData::m_MulityPlayNum, 1);
    engine::Object* rows = a.hud->mSettleList.tryGet();
    ASSERT_NE(rows, nullptr);
    // 2500 experience from level 0: 204, 264, 524 and 1224 are passed, 284 of 2700 remain.
    engine::Object* first = rows->findChild("item0");
    EXPECT_EQ(first->findChild("TextLevel")->getComponent<engine::Text>()->text(), "LV. 4");
    EXPECT_EQ(a.hud->playerdata[0].m_roleExp, 284);
    EXPECT_NEAR(first->findChild("ImageExp")->getComponent<engine::Image>()->fillAmount(), 284.f / 2700,
                1e-3);
    EXPECT_TRUE(rows->findChild("item1")->activeSelf());
    for (int i = 2; i < 8; ++i) EXPECT_FALSE(rows->findChild("item" + std::to_string(i))->activeSelf()) << i;
    EXPECT_EQ(a.world.findComponents<zefUI::RateView>().size(), 1u);
    a.leave();
    run({&a}, 4);  // the trophy has played: the buttons show, and no gift offer after the rate prompt
    EXPECT_EQ(a.world.findComponents<zefUI::GiftDialog>().size(), 0u);
    EXPECT_TRUE(a.hud->mSettlePanel->findChild("btnback")->activeSelf());
}

TEST_F(MatchNetworkTest, AHostileClientChangesNothingItMayNotAndCrashesNoOne) {
    joinEvil();
    startMatch();
    settle(0.5f, pumpEvil);

    RoleManager* adaOnBen = b.soldier(ada());
    RoleManager* benOnAda = a.soldier(ben());
    const std::int64_t adaView = a.own->view()->viewId();
    const std::int64_t benView = b.own->view()->viewId();
    const std::int64_t managerView = a.manager->getComponent<net::NetView>()->viewId();
    a.own->mCurHp = a.own->mAllHp / 2;
    const float adaHp = a.own->mCurHp, benHp = b.own->mCurHp;
    const auto adaGuns = std::make_pair(a.own->m_curHandGunIdx, a.own->m_curScendGunIdx);
    const size_t soldiers = a.world.findComponents<RoleManager>().size();
    const float clock = a.hud->m_GameTime;

    // Calls it has no right to send, or with values no honest device sends.
    evil.rpc(managerView, "createRole", Target::All, {});
    evil.rpc(adaView, "DropItem", Target::MasterClient,
             net::wireArgs(engine::Vec3{0, 0, 0}, engine::Vec2{1, 0}, net::Byte{6}, net::Byte{0}));
    evil.rpc(adaView, "ColletItem", Target::All, net::wireArgs(net::Byte{5}, net::Byte{0}));
    evil.rpc(adaView, "updateGun", Target::All, net::wireArgs(200, 300));
    evil.rpc(adaView, "updateGun", Target::All, {NetValue("0"), NetValue(4)});
    evil.rpc(adaView, "updateEquip", Target::All, net::wireArgs(99, 99, 99, 99, 99));
    evil.rpc(adaView, "onGunChanged", Target::All, {NetValue(9999)});
    evil.rpc(adaView, "sendGameTime", Target::Others, net::wireArgs(1.0f));
    evil.rpc(adaView, "throwBomb", Target::All, net::wireArgs(engine::Vec2{1, 0}));
    evil.rpc(benView, "setDamageRpc", Target::All, net::wireArgs(500.0f, ada()));
    evil.rpc(benView, "setDamageRpc", Target::All, net::wireArgs(-500.0f, evil.localActor()));
    evil.rpc(benView, "loadScene", Target::All, {NetValue("UIScene")});
    // Damage and sound events in others' names or out of shape.
    evil.raiseEvent(kEventDamage, writeDamageEvent({ada(), ben(), 500}));
    evil.raiseEvent(kEventDamage, writeDamageEvent({evil.localActor(), ben(), -400}));
    evil.raiseEvent(kEventDamage, NetValue::List{NetValue("x"), 2, 3});
    evil.raiseEvent(kEventDamage, NetValue(7));
    evil.raiseEvent(kEventSound, NetValue("../../../etc/passwd,0,0"));
    evil.raiseEvent(kEventSound, NetValue(NetValue::List{1, 2}));
    // Creations: a screen, a pick-up in the master's stead, a soldier posing as a computer player.
    for (const char* prefab : {"UI_shop1", "net_prop_gun", "Prefabs/net_soldier"}) {
        net::ViewCreation c;
        c.owner = evil.localActor();
        c.viewId = evil.allocateViewId();
        c.prefab = prefab;
        evil.instantiate(c);
    }
    net::ViewCreation fake;
    fake.owner = evil.localActor();
    fake.viewId = evil.allocateViewId();
    fake.prefab = "net_soldier";
    fake.data = {102, NetValue("bot")};
    evil.instantiate(fake);
    settle(0.5f, pumpEvil);
    // ... and its streams claim that soldier is a computer player, or are cut short.
    evil.stream(fake.viewId, {NetValue::List{0.0, 0.0}, 0.0, true, 100.0, 100.0, 0, false, 102, false, "bot",
                              false, 1, 0});
    evil.stream(fake.viewId, {NetValue::List{0.0, 0.0}});
    evil.stream(adaView, {NetValue::List{50.0, 0.0}, 0.0});
    settle(0.5f, pumpEvil);

    for (Device* d : {&a, &b}) {
        EXPECT_EQ(d->count("net_prop"), 0);
        EXPECT_EQ(d->count("UI_shop1"), 0);
        EXPECT_EQ(d->count("net_bomb1"), 0);
        EXPECT_NE(d->manager, nullptr);  // still in the match
        for (RoleManager* r : d->world.findComponents<RoleManager>())
            if (r->view() && r->view()->owner() == evil.localActor()) {
                EXPECT_FALSE(r->m_isAI);
            }
    }
    EXPECT_EQ(a.world.findComponents<RoleManager>().size(), soldiers + 1);  // the plain soldier it may make
    EXPECT_FLOAT_EQ(a.own->mCurHp, adaHp);
    EXPECT_FLOAT_EQ(b.own->mCurHp, benHp);
    EXPECT_FLOAT_EQ(benOnAda->mCurHp, benHp);
    EXPECT_EQ(std::make_pair(adaOnBen->m_curHandGunIdx, adaOnBen->m_curScendGunIdx), adaGuns);
    EXPECT_NEAR(b.hud->m_GameTime, clock - 1.0f, 1.5f);  // only its own clock ran
    EXPECT_GT(a.session().droppedCalls() + b.session().droppedCalls(), 0);

    // The honest owner's clock sync is obeyed, but never at 0 or below.
    b.own->view()->rpc("sendGameTime", Target::Others, net::wireArgs(0.0f));
    settle(0.2f, pumpEvil);
    EXPECT_GT(a.hud->m_GameTime, 100);
    b.own->view()->rpc("sendGameTime", Target::Others, net::wireArgs(100.0f));
    settle(0.2f, pumpEvil);
    EXPECT_LE(a.hud->m_GameTime, 100);
}

TEST_F(MatchNetworkTest, AHostileClientsCallsOnTheMapsObjectsMonstersPickUpsAndRoundsChangeNothing) {
    joinEvil();
    startMatch();
    settle(0.3f, pumpEvil);

    auto viewOf = [](engine::Component* c) { return c->getComponent<net::NetView>()->viewId(); };
    // The state the master's objects are in on both devices: a crate shut, one open, a mine gone off,
    // a vent on, a pick-up of the master's, and one of Ada's rounds in flight.
    for (Device* d : {&a, &b}) {
        on<NetBox>(*d, "arena/crate_s")->m_isopened = true;
        on<NetMine>(*d, "arena/mine_n")->m_isBombed = true;
    }
    a.enter();
    engine::Object* pickup = createPickup(a.world, {-9, -5, -1}, {1, 0}, zefCommon::PROP_ITEM_GUN, 0, 200);
    a.leave();
    ASSERT_NE(pickup, nullptr);
    const std::int64_t pickupView = pickup->getComponent<net::NetView>()->viewId();
    a.enter();
    a.own->ShootStickActive();
    a.leave();
    NetBullet* round = nullptr;
    settle(0.1f, pumpEvil);
    for (int i = 0; i < 20 && !round; ++i) {
        settle(engine::Clock::kStep, pumpEvil);
        for (NetBullet* r : b.world.findComponents<NetBullet>()) round = r;
    }
    a.enter();
    a.own->ShootStickDisActive();
    a.leave();
    ASSERT_NE(round, nullptr);
    const std::int64_t roundView = viewOf(round);
    const float adaScore = static_cast<float>(a.hud->findPlayer(ada())->m_score);
    const int adaGun = b.soldier(ada())->curUsedGunId;

    const auto v3 = net::wireArgs(engine::Vec3{-9, -6, -1}, engine::Vec2{1, 0}, net::Byte{6}, net::Byte{0});
    struct Case {
        std::int64_t view;
        const char* call;
        NetValue::List args;
    };
    const Case cases[] = {
        // The master's calls, sent by another.
        {viewAt("arena/crate_n"), "Collected", {}},
        {viewAt("arena/crate_s"), "reClose", {}},
        {viewAt("arena/mine_n"), "ReActive", {}},
        {viewAt("arena/vent_w"), "RPCEventDisActive", {}},
        {viewAt("arena/gunner"), "killEvent", net::wireArgs(ada(), 5000)},
        {viewAt("arena/gunner"), "DropItem", v3},
        {pickupView, "setEquipAndWeaponIdx", net::wireArgs(net::Byte{200})},
        // The owner's calls, sent by another.
        {a.own->view()->viewId(), "changeGun", {}},
        {roundView, "DestoryBullet", net::wireArgs(engine::Vec3{50, 50, -1})},
        // Allowed senders but values out of shape: wrong counts, types and non-finite numbers.
        {viewAt("arena/gunner"), "setDamageRpc", {NetValue(1e30), NetValue("x")}},
        {viewAt("arena/gunner"), "setDamageRpc", {NetValue(std::nan("")), NetValue(evil.localActor())}},
        {a.own->view()->viewId(), "updateLevel", {NetValue(1), NetValue(2)}},
        {a.own->view()->viewId(), "onGunChanged", {NetValue(-1)}},
        {pickupView, "NetPickup", {NetValue(1)}},
        {viewAt("arena/drum_w"), "Bomb", {NetValue(NetValue::List{})}},
    };
    for (const Case& c : cases) evil.rpc(c.view, c.call, Target::All, c.args);
    // A monster's round is the master's to create; a soldier's round must fly at a finite speed.
    net::ViewCreation boss;
    boss.owner = evil.localActor();
    boss.viewId = evil.allocateViewId();
    boss.prefab = "multi_bullet_boss";
    evil.instantiate(boss);
    net::ViewCreation wild = boss;
    wild.viewId = evil.allocateViewId();
    wild.prefab = "net_bullet";
    wild.data = {NetValue(std::nan("")), NetValue(1e300)};
    wild.x = std::numeric_limits<float>::infinity();
    evil.instantiate(wild);
    auto flashAtForgedEnd = [&](Device& d) {
        // A forged end of Ada's round would put its hit flash where the forger said, for a moment.
        for (const auto& root : d.world.roots()) {
            const engine::Vec3 p = root->transform().position();
            if (std::fabs(p.x - 50) + std::fabs(p.y - 50) < 1) return true;
        }
        return false;
    };
    bool flashed = false;
    settle(0.1f, [&] {
        pumpEvil();
        flashed = flashed || flashAtForgedEnd(a) || flashAtForgedEnd(b);
    });
    EXPECT_FALSE(flashed);
    settle(0.4f, pumpEvil);

    for (Device* d : {&a, &b}) {
        SCOPED_TRACE(d == &a ? "on the master" : "on the other device");
        EXPECT_FALSE(on<NetBox>(*d, "arena/crate_n")->m_isopened);
        EXPECT_TRUE(on<NetBox>(*d, "arena/crate_s")->m_isopened);
        EXPECT_TRUE(on<NetMine>(*d, "arena/mine_n")->m_isBombed);
        EXPECT_TRUE(on<MapNetObject>(*d, "arena/vent_w")->m_enable);
        EXPECT_FLOAT_EQ(static_cast<float>(d->hud->findPlayer(ada())->m_score), adaScore);
        EXPECT_EQ(d->count("multi_bullet_boss"), 0);
        EXPECT_EQ(d->count("net_prop"), 1);  // the master's pick-up, and no other
        for (NetDropItem* p : d->world.findComponents<NetDropItem>()) EXPECT_EQ(p->mIdx, 0);
        EXPECT_NE(on<NetMonsterAi>(*d, "arena/gunner")->m_AnimaState, NetMonsterAi::kDead);
        for (const auto& root : d->world.roots()) {
            const engine::Vec3 p = root->transform().position();
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << root->name();
        }
    }
    EXPECT_EQ(b.soldier(ada())->curUsedGunId, adaGun);
    EXPECT_NE(a.manager, nullptr);
    EXPECT_NE(b.manager, nullptr);
}

}  // namespace
}  // namespace match::testing
