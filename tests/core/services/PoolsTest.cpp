/*
 * Checks two pools that keep copies of prefabs for reuse, each keyed by prefab path. BulletPool
 * keeps a plain first-in, first-out list per path, while GameObjectPool also keeps a template with
 * a target size, refuses surplus copies and reports what is lacking. Both are singletons that
 * outlast a test, whereas the world holding their objects belongs to the fixture, so they are
 * emptied before and after each test. Destroyed objects are looked for only after a world step.
 */
#include <gtest/gtest.h>

#include "core/CoreTestBase.h"
#include "core/services/BulletPool.h"
#include "core/services/GameObjectPool.h"
#include "engine/EngineTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/TempAssets.h"
#include "engine/scene/World.h"

namespace zefCommon::testing {
namespace {

class PoolsTest : public CoreTestBase {
protected:
    void SetUp() override {
        CoreTestBase::SetUp();
        engine::registerEngineTypes();
        assets.write("Prefabs/shot.xml", R"(<object name="shot"/>)");
        assets.write("Prefabs/grunt.xml", R"(<object name="grunt"><CircleCollider/></object>)");
        world.makeCurrent();
        engine::installPhysics(world);
        // Lists left from an earlier test would refer to objects of a world that is gone, and a
        // leftover mtimeCount would shift the once-a-second check.
        BulletPool::getInstance().clear();
        GameObjectPool::getInstance().ClearAll();
        GameObjectPool::getInstance().mtimeCount = 0;
    }
    void TearDown() override {
        // The world is a member and is destroyed only after TearDown, so the pools let go of their
        // objects while these still exist.
        BulletPool::getInstance().clear();
        GameObjectPool::getInstance().ClearAll();
        CoreTestBase::TearDown();
    }
    // Counts root objects only; a copy that has been given a parent is not included.
    int copies(const char* name) {
        int n = 0;
        for (const auto& r : world.roots()) n += r->name() == name ? 1 : 0;
        return n;
    }

    engine::testing::TempAssets assets;
    engine::World world;
};

TEST_F(PoolsTest, AddBulletTopsTheListUpAndNeverShrinksIt) {
    BulletPool& pool = BulletPool::getInstance();
    pool.AddBullet("Prefabs/shot", 3, false);
    EXPECT_EQ(copies("shot(Clone)"), 3);
    EXPECT_FALSE(pool.mBullets["Prefabs/shot"].front()->activeSelf());
    // The number is a target for the list's length, not an amount to add: from 3 to 5 makes two
    // more. The active flag is checked on a newly made copy, and the later target of 2 leaves all
    // 5 in place.
    pool.AddBullet("Prefabs/shot", 5, true);
    EXPECT_EQ(copies("shot(Clone)"), 5);
    EXPECT_TRUE(pool.mBullets["Prefabs/shot"].back()->activeSelf());
    pool.AddBullet("Prefabs/shot", 2, false);
    EXPECT_EQ(pool.mBullets["Prefabs/shot"].size(), 5u);
    // An empty path is ignored and must not leave an empty list behind in the map.
    pool.AddBullet("", 2, false);
    EXPECT_EQ(pool.mBullets.size(), 1u);
}

TEST_F(PoolsTest, GetBulletTakesTheOldestAndMakesOneWhenEmpty) {
    BulletPool& pool = BulletPool::getInstance();
    // A path not seen before gets an empty list, and the new bullet goes straight to the caller
    // without being listed. It is handed over inactive, so the caller has to activate it.
    engine::Object* fresh = pool.GetBullet("Prefabs/shot");
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->activeSelf());
    EXPECT_TRUE(pool.mBullets.contains("Prefabs/shot"));
    EXPECT_TRUE(pool.mBullets["Prefabs/shot"].empty());

    engine::Object* a = world.create("a");
    engine::Object* b = world.create("b");
    pool.RecycleBullet(a, "Prefabs/shot");
    pool.RecycleBullet(b, "Prefabs/shot");
    EXPECT_EQ(pool.GetBullet("Prefabs/shot"), a);
    EXPECT_EQ(pool.GetBullet("Prefabs/shot"), b);
}

TEST_F(PoolsTest, RegisteredTemplatesKeepTheirTargetSize) {
    GameObjectPool& pool = GameObjectPool::getInstance();
    pool.addPrefab("Prefabs/grunt", 2);
    EXPECT_EQ(copies("grunt(Clone)"), 2);

    engine::Object* parent = world.create("map");
    engine::Object* pooled = pool.mPrefabPools["Prefabs/grunt"].front().tryGet();
    // Switched off here to show that getObject enables the collider again, besides activating the
    // object and setting its parent.
    pooled->getComponent<engine::CircleCollider>()->setEnabled(false);
    EXPECT_EQ(pool.getObject(parent, "Prefabs/grunt"), pooled);
    EXPECT_TRUE(pooled->activeSelf());
    EXPECT_EQ(pooled->parent(), parent);
    EXPECT_TRUE(pooled->getComponent<engine::CircleCollider>()->enabled());

    pool.recycleObject(pooled, "Prefabs/grunt");  // back to 2 of 2
    EXPECT_FALSE(pooled->activeSelf());
    // Taking one leaves 1 of 2, so the return of extra fills the pool and another finds no room.
    engine::Object* extra = pool.getObject(parent, "Prefabs/grunt");
    engine::Object* another = world.create("another");
    pool.recycleObject(extra, "Prefabs/grunt");
    pool.recycleObject(another, "Prefabs/grunt");  // the pool is full: destroyed
    world.step();
    EXPECT_EQ(world.find("another"), nullptr);

    // A path without a template makes a new copy every time.
    EXPECT_NE(pool.getObject(parent, "Prefabs/shot"), pool.getObject(parent, "Prefabs/shot"));

    // Registering the path again with a smaller target trims the pool from 2 copies to 1.
    pool.addPrefab("Prefabs/grunt", 1);
    world.step();
    EXPECT_EQ(pool.mPrefabPools["Prefabs/grunt"].size(), 1u);
    pool.DeletePrefab("Prefabs/grunt");
    EXPECT_FALSE(pool.mPrefabs.contains("Prefabs/grunt"));
}

TEST_F(PoolsTest, TheDeficitCheckAnswersOnceASecondAndTheTopUpStopsAtTheTarget) {
    GameObjectPool& pool = GameObjectPool::getInstance();
    pool.addPrefab("Prefabs/grunt", 4);
    engine::Object* map = world.create("map");
    // Takes out all 4 copies, so the pool is 4 short of its target.
    for (int i = 0; i < 4; ++i) pool.getObject(map, "Prefabs/grunt");
    // Three calls add up to 0.9 seconds and give no answer; the fourth reaches 1.2 and does. The
    // counter then restarts at 0 instead of 0.2.
    EXPECT_EQ(pool.updateCheackPoolSize(0.3f), nullptr);
    EXPECT_EQ(pool.updateCheackPoolSize(0.3f), nullptr);
    EXPECT_EQ(pool.updateCheackPoolSize(0.3f), nullptr);
    const auto* answer = pool.updateCheackPoolSize(0.3f);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->at("Prefabs/grunt"), 4);
    EXPECT_FLOAT_EQ(pool.mtimeCount, 0);  // the overshoot is not carried

    for (int i = 0; i < 3; ++i) pool.recycleObject(world.create("back"), "Prefabs/grunt");
    // The top-up is a routine that needs a component to run on. No frame step follows, so the one
    // missing copy must be made within run itself.
    map->addComponent<engine::Component>();
    map->components().back()->run(pool.loadObect("Prefabs/grunt", 4));
    EXPECT_EQ(pool.mPrefabPools["Prefabs/grunt"].size(), 4u);  // only 1 made
}

}  // namespace
}  // namespace zefCommon::testing
