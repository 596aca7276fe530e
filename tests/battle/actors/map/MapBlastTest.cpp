/*
 * Sets off blasts through Global::bombMapItem and reads what they did to nearby bodies. The
 * fixture makes its world the current one, because the call names no world, and then installs the
 * blast. The push is a force, so velocities are read after a step, while explosives are set off
 * during the call itself.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "battle/actors/map/MapBlast.h"
#include "battle/world/explosivesLogic.h"
#include "core/config/Global.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace zefCommon {
namespace {

class MapBlastTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::installPhysics(world);
        world.makeCurrent();
        MapBlast::install();
    }
    // Makes a collider with the given tag; without a body it returns null, so such a thing cannot
    // be asked for its velocity.
    engine::Rigidbody* thing(const char* tag, engine::Vec2 at, bool body = true) {
        engine::Object* o = world.create(tag);
        o->setTag(tag);
        o->transform().setPosition({at.x, at.y, 0});
        o->addComponent<engine::CircleCollider>()->setRadius(0.2f);
        return body ? o->addComponent<engine::Rigidbody>() : nullptr;
    }
    engine::World world;
};

TEST_F(MapBlastTest, APropAtTheCentreTakesTheFullPushAndOneAtTheRadiusNone) {
    engine::Rigidbody* centre = thing("prop", {0, 0});
    engine::Rigidbody* edge = thing("prop", {1, 0});
    // The force falls evenly with distance: half way out 250 is left, and 250 * 0.02 = 5 units a
    // second.
    engine::Rigidbody* half = thing("prop", {0, -0.5f});
    Global::bombMapItem({0, 0}, 1, 500);
    world.step();
    // 500 on a mass of 1 for one 20 ms step: 10 units a second.
    EXPECT_NEAR(glm::length(centre->velocity()), 10, 1e-3);
    EXPECT_NEAR(glm::length(edge->velocity()), 0, 1e-3);
    EXPECT_NEAR(glm::length(half->velocity()), 5, 1e-3);
}

TEST_F(MapBlastTest, OnlyTaggedBodiesMoveAndExplosivesGoOffEvenWithoutForce) {
    engine::Rigidbody* untagged = thing("crate", {0.2f, 0});
    thing("prop", {-0.2f, 0}, false);                      // no body: nothing to push, and nothing breaks
    engine::Rigidbody* drum = thing("explosive", {1, 0});  // at the radius: no force
    auto* logic = world.create("logic", &drum->object())->addComponent<explosivesLogic>();
    engine::Rigidbody* farDrum = thing("explosive", {3, 0});
    auto* farLogic = world.create("logic", &farDrum->object())->addComponent<explosivesLogic>();
    Global::bombMapItem({0, 0}, 1, 500);
    // Read before the step: an explosive at the very edge still loses its health, though it gets
    // no push. Its logic sits on a child of the body the blast finds.
    EXPECT_LE(logic->info.mAllHp, 0);
    EXPECT_GT(farLogic->info.mAllHp, 0);
    world.step();
    EXPECT_EQ(untagged->velocity(), engine::Vec2(0, 0));
    Global::bombMapItem({0, 0}, 0, 500);  // no radius, no blast
}

}  // namespace
}  // namespace zefCommon
