/*
 * Builds a small battle from code for the soldier tests and tears it down again. SetUp points the
 * resources at the shipped assets, registers the component types, prepares the world with physics
 * and input, then adds guns, characters, HUD and map in that order. Tests then make soldiers and
 * enemies, press sticks through the input object and advance time with frames. The world belongs
 * to one test, but the gun and player tables, the resource cache, the rig library and the bullet
 * pool are shared by the whole process, so TearDown has to reset them.
 */
#pragma once
// A battle without a map: the shipped prefabs and rigs, a HUD with its two sticks, the four characters,
// one gun of each kind, and helpers to make soldiers and enemies and to run frames.

#include <gtest/gtest.h>
#include "support/SourcePath.h"

#include <glm/geometric.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/actors/enemies/EnemyTypes.h"
#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/map/MapScript.h"
#include "battle/actors/map/MapTypes.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/WeaponTypes.h"
#include "core/CoreTestBase.h"
#include "core/services/BulletPool.h"
#include "engine/EngineTypes.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "ui/UiTypes.h"
#include "ui/flow/FlowTypes.h"
#include "ui/hud/BattleUi.h"

namespace zefCommon::testing {

/// Gun configuration ids of the fixture, one of each kind.
enum FixtureGun : int {
    kHandgun = 0,
    kSmg = 4,
    kRifle = 8,
    kShotgun = 12,
    kBazooka = 15,
    kFlame = 18,
    kLmg = 24,
};

// GoogleTest makes a new fixture object for each test, so the world and the pointers into it start
// fresh. A derived SetUp must call this one before it makes a soldier.
class SoldierTest : public CoreTestBase {
protected:
    void SetUp() override {
        CoreTestBase::SetUp();
        // Counted from this header's own folder: four levels up leads from the soldier folder to
        // the one that holds both tests and assets. Moving the header to another depth breaks the
        // path.
        const auto assets = testsupport::sourceFolder(__FILE__) / "../../../../assets";
        engine::Resources::setRoot(assets);
        // Rigs are read through Resources, so the root has to be set before the first skeleton
        // asks for one.
        engine::RigLibrary::setSource([](std::string_view p) { return engine::Resources::loadText(p); });
        // Types are registered by name before any prefab is instantiated or any HUD component is
        // added.
        engine::registerEngineTypes();
        registerMapTypes();
        registerEnemyTypes();
        registerWeaponTypes();
        engine::registerType<playerContral>("playerContral");
        engine::registerType<BattleUi>("BattleUi");
        zefUI::registerUiTypes();
        zefUI::registerFlowTypes();
        // The cache and the pool outlive a test, so they are emptied lest objects of an earlier
        // world be handed out in this one.
        engine::Resources::clearCache();
        BulletPool::getInstance().clear();
        world.makeCurrent();
        engine::installPhysics(world);
        // The world takes ownership of the input; the plain pointer is borrowed and valid as long
        // as the world is.
        input = &world.provide(std::make_unique<engine::Input>());
        // As the loading screen leaves them.
        Global::mCameraMinX = Global::mCameraMinY = -100;
        Global::mCameraMaxX = Global::mCameraMaxY = 100;
        Global::mHpPecnet = 1;
        // Guns come before characters because character 0 is given a rifle by its gun id.
        addGuns();
        addCharacters();
        makeHud();
        map = world.create("map");
        map->addComponent<MapScript>();
    }
    // The world is a member and still exists here, so pooled objects are released before the world
    // that made them. The default root and an empty rig source are put back for suites that use
    // neither.
    void TearDown() override {
        engine::Resources::setRoot(engine::Resources::findDefaultRoot());
        engine::Resources::clearCache();
        engine::RigLibrary::setSource(nullptr);
        engine::RigLibrary::clear();
        BulletPool::getInstance().clear();
        // Later suites build soldiers of their own: no characters or guns of ours may linger.
        Global::classInit();
        PlayerData::classInit();
        CoreTestBase::TearDown();
    }

    // Fire rate is in shots a second and reload in seconds. Every kind gets 20 damage, so a test
    // can expect the same base whatever gun is held.
    void addGun(int id, GUN_TYPE kind, const char* prefab, float fireRate, int magazine, float reload) {
        structWeapon w;
        w.mId = id;
        w.mGunType = kind;
        w.mBulletPrefab = prefab;
        // Ids below 10 get a leading zero: 4 gives gun/gun_04 and 12 gives gun/gun_12.
        w.mSpineTexture = "gun/gun_" + std::string(id < 10 ? "0" : "") + std::to_string(id);
        w.setAtk(20);
        w.setFireRate(fireRate);
        w.setBulletNUm(magazine);
        w.setBulletTime(reload);
        Global::mWeapons.add(id, w);
    }
    void addGuns() {
        addGun(kHandgun, GUN_TYPE_HANDGUN, "Prefabs/bullet/bullet_handgun", 4, 15, 1);
        addGun(kSmg, GUN_TYPE_SUBMACHINE, "Prefabs/bullet/bullet_smg", 10, 30, 1);
        addGun(kRifle, GUN_TYPE_RIFLE, "Prefabs/bullet/bullet_rifle", 5, 30, 1.5f);
        addGun(kShotgun, GUN_TYPE_SANDANG, "Prefabs/bullet/bullet_shotgun", 1, 6, 2);
        addGun(kBazooka, GUN_TYPE_BAZOOKA, "Prefabs/bullet/bullet_rocket", 0.5f, 1, 2);
        addGun(kFlame, GUN_TYPE_FIREGUN, "Prefabs/Flamethrower", 10, 100, 2);
        addGun(kLmg, GUN_TYPE_LMG, "Prefabs/bullet/bullet_lmg", 8, 100, 3);
    }
    /// Four characters of 500 hit points at 2.5 a second; character 0 carries a rifle in slot 0.
    void addCharacters() {
        for (int i = 0; i < 4; ++i) {
            PlayerRole& r = PlayerData::addRole(i);
            r.setHp(500);
            // Speed is stored in hundredths, so 250 is 2.5 units a second.
            r.setMoveSpd(250);
            r.mLocked = false;
        }
        // Characters 1 to 3 start with no gun; a test that needs one calls giveGun before it makes
        // the soldier.
        giveGun(0, 0, kRifle, 30, 90);
    }
    /// Puts a new owned gun into a character's slot; the owned record.
    playerWeapon& giveGun(int role, int slot, int weaponId, int magazine, int reserve) {
        // The new record has an id of its own, and the slot stores that id rather than weaponId. A
        // gun already in the slot is replaced there. Role and slot are used as indices unchecked,
        // so the character must have been added first.
        playerWeapon& g = PlayerData::addWeapon(weaponId);
        g.setBulletNumInCharger(magazine);
        g.setBulletNum(reserve);
        g.mIsUsed = true;
        PlayerData::mListRole[static_cast<size_t>(role)].mCurUsedWeapon[static_cast<size_t>(slot)] = g.mId;
        return g;
    }

    // Needs the canvas, which becomes the parent. The bases are 200 wide and their centres 600
    // apart, so a press on one stick can't land on the other.
    engine::Joystick* makeStick(const char* name, engine::Vec2 at) {
        engine::Object* base = world.create(name, canvas);
        base->transform().makeRect();
        base->transform().rect().sizeDelta = {200, 200};
        base->transform().rect().anchoredPosition = at;
        base->addComponent<engine::Image>();
        engine::Object* thumb = world.create("thumb", base);
        thumb->transform().makeRect();
        thumb->transform().rect().sizeDelta = {80, 80};
        thumb->addComponent<engine::Image>();
        auto* stick = base->addComponent<engine::Joystick>();
        stick->setThumb(thumb);
        return stick;
    }
    void makeHud() {
        canvas = world.create("CanvasView");
        canvas->addComponent<engine::Canvas>();
        world.create("EventSystem")->addComponent<engine::EventSystem>();
        moveStick = makeStick("moveStick", {-300, -100});
        fireStick = makeStick("fireStick", {300, -100});
        // No prefab fills in the HUD's references here, so the sticks and the text for the rounds
        // are linked by hand.
        hud = canvas->addComponent<BattleUi>();
        hud->m_moveStick = engine::Ref<engine::Joystick>(moveStick);
        hud->m_shootStick = engine::Ref<engine::Joystick>(fireStick);
        engine::Object* rounds = world.create("rounds", canvas);
        rounds->transform().makeRect();
        hud->mBulletNumObject = engine::Ref<engine::Text>(rounds->addComponent<engine::Text>());
    }

    /// A soldier of character `role` with a skeleton of the shipped rig and a muzzle flash, woken now.
    playerContral* makeSoldier(const std::string& name, int role, engine::Vec2 at = {0, 0}) {
        engine::Object* o = world.create(name);
        // The object stays inactive while it is put together, so the soldier's script wakes only
        // when its index, prefab name and muzzle flash are in place. Activating it earlier would
        // start it with those fields unset.
        o->setActive(false);
        o->setTag("Player");
        o->transform().setPosition({at.x, at.y, -1});
        auto* body = o->addComponent<engine::Rigidbody>();
        body->setFreezeRotation(true);
        o->addComponent<engine::CircleCollider>()->setRadius(0.22f);
        auto* sk = o->addComponent<engine::Skeleton>();
        sk->setRig("rigs/soldier_" + std::to_string(role));
        engine::Object* muzzle = world.create("muzzle", o);
        muzzle->addComponent<engine::Skeleton>()->setRig("rigs/muzzle");
        auto* s = o->addComponent<playerContral>();
        s->playerIdx = role;
        s->m_prefabs = "soldier_" + std::to_string(role);
        s->mFireEffect = engine::Ref<engine::Object>(muzzle);
        o->setActive(true);
        return s;
    }
    /// An enemy of the map, already fighting, on the enemies' layer.
    engine::Object* makeEnemy(engine::Vec2 at) {
        // Runs one frame itself, so every soldier's timers move on by 0.02 s with each enemy made.
        // The body is kinematic, so hits don't push it, and its large health lets it outlast a
        // test's shots.
        engine::Object* o = world.create("enemy", map);
        o->setTag("monster");
        o->setLayer(engine::Layers::kMonster);
        o->transform().setPosition({at.x, at.y, -1});
        auto* body = o->addComponent<engine::Rigidbody>();
        body->setBodyType(engine::BodyType::Kinematic);
        o->addComponent<engine::CircleCollider>()->setRadius(0.3f);
        auto* m = o->addComponent<MonsterAi>();
        m->mHp = 100000;
        m->monsterState = MONSTER_STATE_Attack;
        frames(1);
        return o;
    }
    // Input set before the call is seen by the step, and endStep then closes that frame's input. A
    // press and its release therefore need a frame between them.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.step();
            input->endStep();
        }
    }
    /// Holds a stick by a finger on it, towards `dir` (each axis -1 to 1).
    void holdStick(engine::Joystick* stick, engine::Vec2 dir, int finger) {
        // The first frame sees a press at the centre, the second the move out to the rim. The
        // stick stays held until releaseStick is called with the same finger.
        const engine::Vec2 centre = stickCentre(stick);
        input->pointerDown(finger, centre);
        frames(1);
        input->pointerMove(finger, centre + dir * stick->radius());
        frames(1);
    }
    void releaseStick(engine::Joystick* stick, int finger) {
        input->pointerUp(finger, stickCentre(stick));
        frames(1);
    }
    static engine::Vec2 stickCentre(engine::Joystick* stick) {
        // The middle of the rectangle is a local point, and transformPoint takes it to the canvas
        // coordinates that the pointer calls use.
        const engine::Vec2 mid = (stick->transform().rectMin() + stick->transform().rectMax()) * 0.5f;
        const engine::Vec3 p = stick->transform().transformPoint({mid.x, mid.y, 0});
        return {p.x, p.y};
    }
    // Counts active root objects only: pooled objects that are switched off and objects parented
    // to another are left out. Instantiated prefabs carry the suffix (Clone), which the name must
    // include.
    int countNamed(const std::string& name) const {
        int n = 0;
        for (const auto& r : world.roots())
            if (r->name() == name && r->activeInHierarchy()) ++n;
        return n;
    }

    // The world owns the objects and components behind the pointers below, so none of them may be
    // deleted by a test.
    engine::World world;
    engine::Input* input = nullptr;
    engine::Object* canvas = nullptr;
    engine::Object* map = nullptr;
    engine::Joystick* moveStick = nullptr;
    engine::Joystick* fireStick = nullptr;
    BattleUi* hud = nullptr;
};

}  // namespace zefCommon::testing
