#pragma once
// A small battle for enemy tests: a map root with a waypoint graph and walls, the player's soldier,
// and enemies made to order, stepped at the engine's 50 frames a second.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/actors/enemies/EnemyTypes.h"
#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/map/MapScript.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/WeaponTypes.h"
#include "core/config/Global.h"
#include "engine/EngineTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"

namespace zefCommon::testing {

/// Every animation the enemy code names, with the events that its hits and spawns hang on.
inline constexpr const char* kEnemyRig = R"(<rig>
  <bone name="root"/>
  <bone name="gun_pistol_1" parent="root" y="30"/>
  <bone name="mouth" parent="root" y="20"/>
  <event name="attacking1" text="hand"/>
  <event name="call" text="mouth"/>
  <event name="shoot" text="mouth"/>
  <animation name="move" duration="0.5"/>
  <animation name="move1" duration="0.5"/>
  <animation name="attack1" duration="0.4"><event time="0.2" name="attacking1"/></animation>
  <animation name="standby1" duration="1"/>
  <animation name="standby2" duration="1"/>
  <animation name="died" duration="0.5"/>
  <animation name="wake" duration="0.3"/>
  <animation name="roar" duration="0.6"/>
  <animation name="summon" duration="0.4"><event time="0.2" name="call"/></animation>
  <animation name="spit" duration="0.4"><event time="0.2" name="shoot"/></animation>
</rig>)";

class EnemyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::registerEngineTypes();
        registerEnemyTypes();
        registerWeaponTypes();
        Global::classInit();
        MonsterAi::resetShared();
        Global::mGameState = Game_State_Runing;
        Global::mCameraState = Camera_state_normal;
        world.makeCurrent();
        engine::installPhysics(world);
        engine::RigLibrary::setSource(
            [](std::string_view path) { return engine::Resources::loadText(path); });
        engine::RigLibrary::add("rigs/test/enemy", kEnemyRig);
        engine::Object* cam = world.create("MianCamera");
        cam->setTag("MainCamera");
        cam->addComponent<engine::Camera>();
        map = world.create("map");
        mapScript = map->addComponent<MapScript>();
    }
    void TearDown() override {
        Global::classInit();
        MonsterAi::resetShared();
    }

    /// The waypoint graph of the map, from a waypoint file's text.
    void graph(std::string_view text) { mapScript->mGraph = StZefGraph::read(text); }

    /// A wall on "maplayer", tagged "map": a box of `size` centred on `at`.
    engine::Object* wall(engine::Vec2 at, engine::Vec2 size) {
        engine::Object* w = world.create("wall", map);
        w->setLayer(engine::Layers::kMap);
        w->setTag("map");
        w->transform().setPosition({at.x, at.y, 0});
        w->addComponent<engine::BoxCollider>()->setSize(size);
        return w;
    }

    /// The player's soldier, standing still: its frame work is off, its data is what the enemies read.
    playerContral* soldierAt(engine::Vec2 at) {
        engine::Object* holder = world.create("soldiers");
        engine::Object* o = world.create("role", holder);
        o->setTag("Player");
        o->transform().setPosition({at.x, at.y, -1});
        auto* s = o->addComponent<playerContral>();
        s->setEnabled(false);
        Global::mCurControledRole = engine::Ref<playerContral>(s);
        return s;
    }

    MonsterAi* enemyAt(engine::Vec2 at, const std::function<void(MonsterAi&, MonsterData&)>& setup = {},
                       std::string name = "guard") {
        engine::Object* o = world.create(std::move(name), map);
        o->setLayer(engine::Layers::kMonster);
        o->transform().setPosition({at.x, at.y, -2});
        o->addComponent<engine::Rigidbody>();
        o->addComponent<engine::CircleCollider>()->setRadius(0.25f);
        auto* box = o->addComponent<engine::BoxCollider>();
        box->setTrigger(true);
        box->setSize({0.5f, 0.5f});
        o->addComponent<engine::Skeleton>()->setRig("rigs/test/enemy");
        auto* data = o->addComponent<MonsterData>();
        data->mHp = 100;
        auto* ai = o->addComponent<MonsterAi>();
        if (setup) setup(*ai, *data);
        return ai;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }
    void seconds(float s) { frames(static_cast<int>(s / engine::Clock::kStep + 0.5f)); }
    /// Steps until `done` holds or `limit` seconds have passed; true when it held.
    bool until(const std::function<bool()>& done, float limit) {
        for (float t = 0; t < limit; t += engine::Clock::kStep) {
            if (done()) return true;
            world.step();
        }
        return done();
    }

    static engine::Vec2 at(const MonsterAi& m) {
        const engine::Vec3 p = m.transform().position();
        return {p.x, p.y};
    }

    engine::World world;
    engine::Object* map = nullptr;
    MapScript* mapScript = nullptr;
};

}  // namespace zefCommon::testing
