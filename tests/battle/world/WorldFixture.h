#pragma once
// A running battle for the objectives, scripted events, prompts, dialogues and doors: the soldier's
// fixture (HUD with sticks, four characters, shipped prefabs and rigs) plus the map's, enemies',
// weapons' and world's components, a main camera, a few story dialogues and helpers to place things.

#include <gtest/gtest.h>

#include "app/Components.h"

#include <cmath>
#include <string>
#include <vector>

#include "../actors/soldier/SoldierFixture.h"
#include "battle/actors/enemies/EnemyTypes.h"
#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/map/MapScript.h"
#include "battle/actors/map/MapTypes.h"
#include "battle/actors/weapons/WeaponTypes.h"
#include "battle/world/CinemaView.h"
#include "battle/world/DoorLogic.h"
#include "battle/world/LevelTarget.h"
#include "battle/world/WorldTypes.h"
#include "battle/world/nearToRoleLogic.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"

namespace zefCommon::testing {

class WorldTest : public SoldierTest {
protected:
    void SetUp() override {
        SoldierTest::SetUp();
        ::app::registerAllTypes();  // the fixture maps name components of every subsystem
        camera = world.create("Main Camera");
        camera->setTag("MainCamera");
        camera->transform().setPosition({0, 0, -10});
        for (const auto& [id, lines, pwd, uitype] :
             std::vector<std::tuple<int, int, std::string, int>>{{3, 2, "", 0},
                                                                 {7, 0, "", 0},
                                                                 {8, 1, "12", 0},
                                                                 {9, 1, "", 0},
                                                                 {10, 2, "", 1},
                                                                 {11, 0, "", 1}})
            addCinema(id, lines, pwd, uitype);
        Global::mGameState = Game_State_Runing;
        Global::mCurCinemaIdx = -1;
        PlayerData::mCurUsedPlayIdx = 0;
    }
    void TearDown() override {
        engine::SkeletonBase::setPauseAll(false);
        SoldierTest::TearDown();
    }

    void addCinema(int id, int lines, const std::string& pwd, int uitype) {
        Cinema c;
        c.mId = id;
        c.m_pwd = pwd;
        c.m_hasPwd = !pwd.empty();
        c.m_uitype = uitype;
        for (int i = 0; i < lines; ++i)
            c.mFrames.push_back({"UITexture/head/head_orr", "Line " + std::to_string(i + 1) + " of the talk.",
                                 i % 2, "Sgt. Orr"});
        Global::mCiname.add(id, c);
    }

    /// The player's soldier, character 0, at `at`.
    playerContral* player(engine::Vec2 at = {0, 0}) {
        playerContral* p = makeSoldier("role_0", 0, at);
        frames(1);
        return p;
    }
    void moveTo(playerContral* p, engine::Vec2 at) { p->transform().setPosition({at.x, at.y, -1}); }

    /// An enemy without data, awake or dormant as asked.
    MonsterAi* monster(engine::Vec2 at, MONSTER_STATE state = MONSTER_STATE_Standby,
                       const char* name = "enemy") {
        engine::Object* o = world.create(name);
        o->setTag("monster");
        o->setLayer(engine::Layers::kMonster);
        o->transform().setPosition({at.x, at.y, -1});
        o->addComponent<engine::Rigidbody>()->setBodyType(engine::BodyType::Kinematic);
        o->addComponent<engine::CircleCollider>()->setRadius(0.3f);
        auto* m = o->addComponent<MonsterAi>();
        m->monsterState = state;
        return m;
    }
    /// A plain marker object at `at`.
    engine::Object* mark(const char* name, engine::Vec2 at, engine::Object* parent = nullptr) {
        engine::Object* o = world.create(name, parent);
        o->transform().setPosition({at.x, at.y, 0});
        return o;
    }
    static bool gone(const engine::Ref<engine::Object>& o) { return !o.tryGet() || o.tryGet()->destroyed(); }
    void seconds(float s) { frames(static_cast<int>(std::lround(s / 0.02f))); }

    engine::Object* camera = nullptr;
};

}  // namespace zefCommon::testing
