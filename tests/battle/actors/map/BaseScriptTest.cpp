/*
 * Checks the two services a map actor gets from its base script: delayed callbacks and movement
 * along its front. The fixture makes one bare actor in a world with physics and steps it by hand,
 * so time passes only inside world.step(). Callbacks write their names into a shared list, which
 * shows both whether they ran and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/actors/map/BaseScript.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace zefCommon {
namespace {

class BaseScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::installPhysics(world);
        actorObject = world.create("actor");
        actor = actorObject->addComponent<BaseScript>();
        world.step();
    }
    // Steps of 0.02 s; the counters tick with the frame's step (lengths off the step grid, as floats add up).
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }
    engine::World world;
    engine::Object* actorObject = nullptr;
    BaseScript* actor = nullptr;
    std::vector<std::string> fired;
};

TEST_F(BaseScriptTest, DelayedCallbacksFireInTheirTickAndLeaveTheList) {
    actor->CallBackDelay(0.09f, [this] { fired.push_back("slow"); });
    actor->CallBackDelay(0.05f, [this] { fired.push_back("quick"); });
    // Three steps make 0.06 s, past 0.05 but short of 0.09; two more make 0.10 s and release the
    // slow one.
    steps(3);
    EXPECT_EQ(fired, (std::vector<std::string>{"quick"}));
    EXPECT_EQ(actor->mTimeCounter->size(), 1u);
    steps(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"quick", "slow"}));
    EXPECT_TRUE(actor->mTimeCounter->empty());
}

TEST_F(BaseScriptTest, ALengthOfZeroFiresInTheNextTickAndMayChainInTheSamePass) {
    actor->CallBackDelay(0, [this] {
        fired.push_back("first");
        // This adds to the counter list while the tick is going through it, so the pass has to
        // cope with a list that grows under it.
        actor->CallBackDelay(0, [this] { fired.push_back("chained"); });
    });
    EXPECT_TRUE(fired.empty());
    steps(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "chained"}));
}

TEST_F(BaseScriptTest, ACancelledCallbackNeverFires) {
    auto c = actor->CallBackDelay(0.04f, [this] { fired.push_back("x"); });
    actor->removeTimeCounter(c);
    steps(5);
    EXPECT_TRUE(fired.empty());
}

TEST_F(BaseScriptTest, MovingFollowsTheFrontAndFreezesHoldStill) {
    auto* body = actorObject->addComponent<engine::Rigidbody>();
    actor->mSpeed = 2;
    // The float overload takes an angle in degrees and the other a point. Speed 2 along +y gives
    // the velocity (0, 2).
    actor->MoveTo(0.f);  // front is +y at rotation 0
    EXPECT_NEAR(body->velocity().x, 0, 1e-5);
    EXPECT_NEAR(body->velocity().y, 2, 1e-5);
    // Cleared first, so that a speed seen afterwards could come only from the frozen call.
    body->setVelocity({0, 0});
    actor->m_freezPos = true;
    actor->MoveTo(engine::Vec2{5, 0});
    EXPECT_EQ(body->velocity(), engine::Vec2(0, 0));
}

TEST_F(BaseScriptTest, AStaticBodyTurnsButGetsNoVelocity) {
    auto* body = actorObject->addComponent<engine::Rigidbody>();
    body->setBodyType(engine::BodyType::Static);
    actor->MoveTo(90.f);
    EXPECT_FLOAT_EQ(actorObject->transform().localAngle(), 90);
    EXPECT_EQ(body->velocity(), engine::Vec2(0, 0));
}

}  // namespace
}  // namespace zefCommon
