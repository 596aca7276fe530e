/*
 * Checks when dropped items are collected and what they give, then how a turret fires, turns and
 * breaks. Both fixtures build on WeaponFixture, which supplies the world, the map and the soldier.
 * A test places its actors, sets their fields, then runs steps of 0.02 s and reads the state left
 * behind. Calling getItem directly bypasses the touch, while the tests of touching leave the
 * collecting to the steps. Items expected to vanish are held in an engine::Ref, which reads false
 * once the item is gone.
 */
#include <gtest/gtest.h>

#include "battle/actors/pickups/DropItem.h"
#include "battle/actors/pickups/Turret.h"
#include "battle/actors/weapons/WeaponFixture.h"
#include "core/progress/PlayerRole.h"
#include "core/progress/playerWeapon.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "ui/hud/BattleUi.h"

namespace zefCommon::testing {
namespace {

class PickupTest : public WeaponFixture {
protected:
    // The path must name a prefab with a DropItem on its root object, as the component is used
    // unchecked. Kind and amount are written before the next step, so they replace what the prefab
    // holds. The world owns the item, so the plain pointer must not be used after the item is
    // collected and removed.
    DropItem* drop(const char* path, engine::Vec2 at, PROP_ITEM kind, int num = 0) {
        engine::Object* o = engine::Resources::instantiate(world, path, map);
        o->transform().setPosition({at.x, at.y, 0});
        auto* item = o->getComponent<DropItem>();
        item->mPropType = kind;
        item->mNum = num;
        return item;
    }
};

// The second call must pay nothing: 100 + 250 = 350, where paying twice would give 600. The cash
// lies three units away, so only the direct calls collect it.
TEST_F(PickupTest, CashIsPaidOnceHoweverOftenItIsCollected) {
    soldier({0, 0});
    PlayerData::setGold(100);
    DropItem* cash = drop("Prefabs/prop_money", {3, 0}, PROP_ITEM_MONEY, 250);
    steps(1);
    cash->getItem();
    cash->getItem();
    EXPECT_EQ(PlayerData::Gold(), 350);
    EXPECT_EQ(cash->mAnimaIdx, 1);
}

// Three steps are 0.06 s, well inside both waits of 5 s and 0.5 s, so only the item in contact
// with the soldier may go.
TEST_F(PickupTest, TouchingCollectsDuringTheWaitAndWalkingUpOnlyAfterIt) {
    soldier({0, 0});
    PlayerData::setBomb1(0);
    engine::Ref<DropItem> touched(drop("Prefabs/prop_box2", {0.1f, 0}, PROP_ITEM_BOMB1));
    touched->mWaiteTime = 5;
    DropItem* near = drop("Prefabs/prop_box2", {0.45f, 3}, PROP_ITEM_BOMB1);
    near->mWaiteTime = 0.5f;
    steps(3);
    EXPECT_EQ(PlayerData::Bomb1(), 1);
    EXPECT_FALSE(touched);
    EXPECT_FALSE(near->mAnimaIdx);
}

// The wait is 0.8 s. After 20 steps the gun is still there although it overlaps the soldier; 30
// more bring the time to 1.0 s, and it is collected.
TEST_F(PickupTest, AThrownGunWaitsInsideTheSoldierAndIsPickedUpAgainOnlyAfterItsWait) {
    playerContral* me = soldier({0, 0});
    steps(1);
    engine::Ref<DropItem> gun(drop("Prefabs/prop_gun", {0, 0}, PROP_ITEM_GUN, 30));
    gun->mWaiteTime = 0.8f;
    gun->mIdx = 4;
    steps(20);  // 0.4 s: touching the soldier all along
    EXPECT_EQ(gun->mAnimaIdx, 0);
    // Any speed left from the throw would carry the gun off the spot set next.
    gun->getComponent<engine::Rigidbody>()->setVelocity({0, 0});
    gun->transform().setPosition({0.3f, 0, 0});
    steps(30);
    EXPECT_FALSE(gun);  // collected and gone
    EXPECT_NE(me->mCurTriedGun, nullptr);
}

// The flag for a carried mine blocks the pickup through five steps of contact. Once it is cleared,
// two steps are enough to collect the mine and set the flag again.
TEST_F(PickupTest, AMineLiesUntilTheSoldierHasPlantedTheOneHeCarries) {
    playerContral* me = soldier({0, 0});
    me->m_isCollectedmine = true;
    engine::Ref<DropItem> mine(drop("Prefabs/prop_mine", {0.2f, 0}, PROP_ITEM_MINE));
    steps(5);
    EXPECT_EQ(mine->mAnimaIdx, 0);
    me->m_isCollectedmine = false;
    steps(2);
    EXPECT_FALSE(mine);
    EXPECT_TRUE(me->m_isCollectedmine);
}

// The mate stands 0.1 from the cash and the player five units away, so a pickup here could only
// come from the mate.
TEST_F(PickupTest, ATeamMatesTouchCollectsNothing) {
    soldier({0, 5});
    soldier({0, 0}, 1000, "role_1");
    DropItem* cash = drop("Prefabs/prop_money", {0.1f, 0}, PROP_ITEM_MONEY, 50);
    steps(5);
    EXPECT_EQ(cash->mAnimaIdx, 0);
}

TEST_F(PickupTest, AGunWithNoRoundsRemovesItselfAndGivesNothing) {
    playerContral* me = soldier({0, 0});
    engine::Ref<DropItem> gun(drop("Prefabs/prop_gun", {0.1f, 0}, PROP_ITEM_GUN, 0));
    steps(2);
    EXPECT_FALSE(gun);
    EXPECT_EQ(me->mCurTriedGun, nullptr);
}

// 45 steps are 0.9 s and 55 are 1.1 s, so the box must go between the two. At five units away it
// can't have been touched.
TEST_F(PickupTest, AStrongboxFromAnEnemyTakesItselfASecondLaterWhereverTheSoldierIs) {
    soldier({0, 0});
    engine::Ref<DropItem> box(drop("Prefabs/pickup/strongbox_1", {5, 0}, PROP_ITEM_BOX, 1));
    box->m_collectSelf = true;
    steps(45);
    EXPECT_EQ(box->mAnimaIdx, 0);
    steps(10);
    EXPECT_FALSE(box);
}

TEST_F(PickupTest, AMagazineAddsOneFullMagazineOfTheGunInTheSlotToItsReserve) {
    PlayerRole role;
    // Slot 0 holds the id of an owned gun, not of a gun kind, and -1 marks an empty slot. The
    // amount is found through the chain slot 0, owned gun 1, kind 4, magazine of 25.
    role.mCurUsedWeapon = {1, -1, -1};
    PlayerData::mListRole = {role};
    PlayerData::mCurUsedPlayIdx = 0;
    structWeapon kind;
    kind.setBulletNUm(25);
    Global::mWeapons.add(4, kind);
    playerWeapon gun;
    gun.mId = 1;
    gun.mWeaponId = 4;
    PlayerData::mListWeapon[1] = gun;
    engine::registerType<BattleUi>("BattleUi");
    engine::Object* canvas = world.create("CanvasView");
    auto* notice = world.create("PropDescrib", canvas)->addComponent<engine::Text>();
    canvas->addComponent<BattleUi>()->mGetPropTxt = engine::Ref<engine::Text>(notice);
    playerContral* me = soldier({0, 0});
    DropItem* box = drop("Prefabs/prop_box2", {3, 0}, PROP_ITEM_BULLET);
    steps(1);
    playerWeapon& owned = PlayerData::mListWeapon[1];
    // Read after the first step, so that nothing done while the actors start up is counted as the
    // pickup's.
    const int before = owned.BulletNum();
    ASSERT_EQ(me->UsedGunIdx(), 0);
    box->getItem();
    EXPECT_EQ(owned.BulletNum(), before + 25);
    EXPECT_EQ(notice->text(), "Bullet +25");
}

// Every item is dropped with the amount 50, but only cash shows it; a grenade reads +1 regardless.
TEST_F(PickupTest, NoticesReadInTheChosenLanguageWithTheSameAmounts) {
    struct Case {
        const char* path;
        PROP_ITEM kind;
        res_Location language;
        const char* notice;
    };
    const Case cases[] = {
        {"Prefabs/prop_money", PROP_ITEM_MONEY, res_Location_en, "Cash+50"},
        {"Prefabs/prop_money", PROP_ITEM_MONEY, res_Location_ch, "現金 +50"},
        {"Prefabs/prop_box2", PROP_ITEM_BOMB1, res_Location_en, "Grenade+1"},
        {"Prefabs/prop_box2", PROP_ITEM_BOMB1, res_Location_ch, "手榴彈 +1"},
        {"Prefabs/prop_box2", PROP_ITEM_BOMB2, res_Location_en, "Cryo Grenade +1"},
        {"Prefabs/prop_box2", PROP_ITEM_BOMB2, res_Location_ch, "減速彈 +1"},
        {"Prefabs/prop_mine", PROP_ITEM_MINE, res_Location_en, "You got a mine"},
        {"Prefabs/prop_mine", PROP_ITEM_MINE, res_Location_ch, "拾取到地雷"},
    };
    engine::registerType<BattleUi>("BattleUi");
    engine::Object* canvas = world.create("CanvasView");
    auto* hud = canvas->addComponent<BattleUi>();
    auto* notice = world.create("PropDescrib", canvas)->addComponent<engine::Text>();
    hud->mGetPropTxt = engine::Ref<engine::Text>(notice);
    playerContral* me = soldier({0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        Global::resType = c.language;
        // Collecting the first mine sets this flag, and a soldier who carries a mine leaves the
        // next one lying.
        me->m_isCollectedmine = false;
        // Tweens can be bound to the object or to its text component, so both are killed. One left
        // from the previous case could still act on the notice.
        engine::Tween::killAll(notice->object());
        engine::Tween::killAll(*notice);
        DropItem* item = drop(c.path, {3, 0}, c.kind, 50);
        steps(1);
        item->getItem();
        EXPECT_EQ(notice->text(), c.notice);
    }
}

class TurretTest : public WeaponFixture {
protected:
    // The muzzle is a child set 0.3 above the centre in local space, so it turns with the turret.
    // Range, damage and health are set before the first step, and tests may still override fields
    // such as m_bulletCap on the returned turret.
    Turret* turret(engine::Vec2 at) {
        engine::Object* o = world.create("turret", map);
        o->setTag("turret");
        o->transform().setPosition({at.x, at.y, 0});
        engine::Object* muzzle = world.create("muzzle", o);
        muzzle->transform().setLocalPosition({0, 0.3f, 0});
        auto* t = o->addComponent<Turret>();
        t->mAtkDistance = 5;
        t->mDamage = 10;
        t->mHp = 100;
        t->m_bulletPrefab = "Prefabs/bullet/monster_bullet";
        t->m_bulletOutPoint.emplace_back(muzzle);
        return t;
    }
};

// The soldier is about 4.2 units away, inside the range of 5. With three rounds a magazine, shots
// fall 50 frames apart, and the fourth follows the third by 100 frames of reload plus 50. The 330
// frames leave room for at least four shots.
TEST_F(TurretTest, ATurretFiresASecondApartAndReloadsAfterItsMagazine) {
    playerContral* me = soldier({3, 3});
    Turret* t = turret({0, 0});
    t->m_bulletCap = 3;
    t->m_bulletEquipTime = 2;
    Global::mGameState = Game_State_Runing;
    std::vector<int> shotFrames;
    int last = 0;
    for (int frame = 1; frame <= 330; ++frame) {
        world.step();
        const int now = t->m_curBulletNum;
        // Only a fall in the count is a shot; a reload raises it and is passed over. The first
        // frame has no earlier count to compare with.
        if (frame > 1 && now < last) shotFrames.push_back(frame);
        last = now;
    }
    ASSERT_GE(shotFrames.size(), 4u);
    EXPECT_NEAR(shotFrames[1] - shotFrames[0], 50, 1);
    EXPECT_NEAR(shotFrames[2] - shotFrames[1], 50, 1);
    EXPECT_NEAR(shotFrames[3] - shotFrames[2], 150, 2);                              // 2 s reload, then 1 s
    EXPECT_FLOAT_EQ(me->mCurHp, 1000 - 10 * static_cast<float>(shotFrames.size()));  // it aims at him
}

TEST_F(TurretTest, FrozenInPlaceItFiresAlongItsLastFacingFrozenInRotationItStillTurns) {
    Global::mGameState = Game_State_Runing;
    playerContral* me = soldier({3, 0.5f});
    Turret* inPlace = turret({0, 0});
    Turret* inRotation = turret({0, 1});
    steps(1);
    const float facing[] = {inPlace->transform().angle(), inRotation->transform().angle()};
    inPlace->object().sendMessage("freezTranform", engine::Value(2));
    inRotation->object().sendMessage("freezTranform", engine::Value(4));
    // Mirrors the soldier to the other side of both turrets, still about 3 units off and in range,
    // so a turret that can turn must change its angle.
    me->transform().setPosition({-3, 0.5f, 0});
    const int before = inPlace->m_curBulletNum;
    // 55 steps are 1.1 s, just over the one second between shots, so a turret that goes on firing
    // must spend a round.
    steps(55);
    EXPECT_FLOAT_EQ(inPlace->transform().angle(), facing[0]);
    EXPECT_LT(inPlace->m_curBulletNum, before);  // still firing, along its old facing
    EXPECT_NE(inRotation->transform().angle(), facing[1]);
}

// 100 damage against 100 health tests the boundary: zero counts as destroyed. Were the later hit
// of 50 applied, the health would read -50.
TEST_F(TurretTest, AHitThatLeavesExactlyZeroDestroysItAndLaterHitsAreIgnored) {
    Turret* t = turret({0, 0});
    steps(1);
    t->excuteDamage(100);
    EXPECT_EQ(t->mAnimaStateIdx, 3);
    EXPECT_FALSE(t->enabled());
    t->excuteDamage(50);
    EXPECT_FLOAT_EQ(t->mHp, 0);
}

}  // namespace
}  // namespace zefCommon::testing
