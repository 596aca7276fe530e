#pragma once
// A small battle for the weapon and pick-up tests: a physics world with the game's real components,
// the shipped prefabs, a map root object, soldiers and enemies built bare (no rig), walls and doors.
// Steps are the engine's 20 ms frames.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "battle/actors/enemies/EnemyTypes.h"
#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/map/MapTypes.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/WeaponTypes.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/BulletPool.h"
#include "engine/EngineTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Rig.h"

namespace zefCommon::testing {

/// The shipped prefabs and rigs, copied once into a folder of this run, with a plain stand-in for each
/// neighbouring effect that the build does not hold (the shots under test are never stood in for).
inline const std::filesystem::path& battleAssets() {
    struct Folder {
        std::filesystem::path path;
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder root{[] {
        namespace fs = std::filesystem;
        const fs::path shipped = engine::Resources::findDefaultRoot();
        const fs::path made = fs::temp_directory_path() / ("kestrova-weapons-" + std::to_string(::getpid()));
        fs::remove_all(made);
        fs::create_directories(made);
        for (const char* folder : {"Prefabs", "rigs"})
            if (fs::exists(shipped / folder))
                fs::copy(shipped / folder, made / folder, fs::copy_options::recursive);
        fs::create_directories(made / "Prefabs");
        for (const char* name : {"role_effect_1", "littlemappoint", "hit_eft", "iceeft", "gantanghao"}) {
            const fs::path file = made / "Prefabs" / (std::string(name) + ".xml");
            if (!fs::exists(file)) std::ofstream(file) << "<object name=\"" << name << "\"/>\n";
        }
        return made;
    }()};
    return root.path;
}

class WeaponFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::registerEngineTypes();
        registerMapTypes();
        registerEnemyTypes();
        registerWeaponTypes();
        engine::Resources::setRoot(battleAssets());
        engine::Resources::clearCache();
        engine::RigLibrary::clear();
        engine::RigLibrary::setSource(
            [](std::string_view path) { return engine::Resources::loadText(path); });
        Global::classInit();
        PlayerData::classInit();
        PlayerData::mIsTeachGame0 = true;  // no tutorial shield on the soldier's health
        BulletPool::getInstance().clear();
        world.makeCurrent();
        engine::installPhysics(world);
        map = world.create("map");
        Global::mMapObject = engine::Ref<engine::Object>(map);
        Global::mBlastHandler = [this](glm::vec2 pos, float r, float f) { blasts.push_back({pos, r, f}); };
        camera = world.create("Main Camera");
        camera->setTag("MainCamera");
    }
    void TearDown() override {
        engine::Resources::setRoot(engine::Resources::findDefaultRoot());
        engine::Resources::clearCache();
        engine::RigLibrary::setSource(nullptr);
        engine::RigLibrary::clear();
        Global::mBlastHandler = nullptr;
        Global::classInit();
        PlayerData::classInit();
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }

    /// An enemy with `hp`, already fighting (so that a hit changes no state), a solid circle and the
    /// trigger box that shots and blasts look for.
    MonsterAi* enemy(engine::Vec2 at, float hp = 1000, const char* name = "enemy") {
        engine::Object* o = world.create(name, map);
        o->setTag("monster");
        o->transform().setPosition({at.x, at.y, 0});
        auto* body = o->addComponent<engine::Rigidbody>();
        body->setBodyType(engine::BodyType::Kinematic);
        o->addComponent<engine::CircleCollider>()->setRadius(0.2f);
        auto* box = o->addComponent<engine::BoxCollider>();
        box->setSize({0.4f, 0.4f});
        box->setTrigger(true);
        auto* m = o->addComponent<MonsterAi>();
        m->mHp = hp;
        m->monsterState = MONSTER_STATE_Attack;
        return m;
    }

    /// A soldier with `hp` under the map; the first one made is the player's.
    playerContral* soldier(engine::Vec2 at, float hp = 1000, const char* name = "role_0") {
        engine::Object* o = world.create(name, map);
        o->setTag("Player");
        o->transform().setPosition({at.x, at.y, 0});
        auto* body = o->addComponent<engine::Rigidbody>();
        body->setBodyType(engine::BodyType::Kinematic);
        o->addComponent<engine::CircleCollider>()->setRadius(0.2f);
        auto* p = o->addComponent<playerContral>();
        p->mHp = hp;
        if (Global::mcurBattleRoleObjectName.empty()) Global::mcurBattleRoleObjectName = name;
        return p;
    }

    /// A wall tagged "map" on the map layer: a box `size` centred at `at`.
    engine::Object* wall(engine::Vec2 at, engine::Vec2 size, const char* tag = "map") {
        engine::Object* o = world.create("wall", map);
        o->setTag(tag);
        o->setLayer(10);
        o->transform().setPosition({at.x, at.y, 0});
        o->addComponent<engine::BoxCollider>()->setSize(size);
        return o;
    }

    /// A shot of the kind at `path`, launched as shooters do.
    template <class Logic>
    Logic* shot(const std::string& path) {
        engine::Object* o = BulletPool::getInstance().GetBullet(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->getComponent<Logic>() : nullptr;
    }

    struct Blast {
        glm::vec2 pos;
        float r, f;
    };

    engine::World world;
    engine::Object* map = nullptr;
    engine::Object* camera = nullptr;
    std::vector<Blast> blasts;
};

}  // namespace zefCommon::testing
