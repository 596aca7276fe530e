#pragma once
// The weapons' small battle with a map root, for the buffs, the drone and the eggs: shipped prefabs,
// a soldier and bare enemies. Steps are the engine's 20 ms frames.

#include "battle/actors/map/MapScript.h"
#include "battle/actors/pickups/PickupTypes.h"
#include "battle/actors/pickups/UAVLogic.h"
#include "battle/actors/weapons/WeaponFixture.h"
#include "core/progress/PlayerRole.h"

namespace zefCommon::testing {

class BuffFixture : public WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        registerPickupTypes();
        mapScript = map->addComponent<MapScript>();
        UAVLogic::cancollect = true;
    }
    void TearDown() override {
        UAVLogic::cancollect = true;
        WeaponFixture::TearDown();
    }

    engine::Object* place(const char* path, engine::Vec2 at) {
        engine::Object* o = engine::Resources::instantiate(world, path, map);
        EXPECT_NE(o, nullptr) << path;
        if (o) o->transform().setPosition({at.x, at.y, 0});
        return o;
    }

    /// The player's soldier, playing the character with `roleId`.
    playerContral* hero(engine::Vec2 at, int roleId = 0) {
        playerContral* me = soldier(at);
        steps(1);
        if (!me->mCurRole) me->mCurRole = &mRole;
        me->mCurRole->mRoleId = roleId;
        return me;
    }

    /// An awake enemy (or a dormant one) with `hp`.
    MonsterAi* foe(engine::Vec2 at, bool awake = true, float hp = 1000) {
        MonsterAi* m = enemy(at, hp);
        if (!awake) m->monsterState = MONSTER_STATE_DisActive;
        return m;
    }

    void seconds(float s) { steps(static_cast<int>(s / engine::Clock::kStep + 0.5f)); }

    MapScript* mapScript = nullptr;
    PlayerRole mRole;
};

}  // namespace zefCommon::testing
