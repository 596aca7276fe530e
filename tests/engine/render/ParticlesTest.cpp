/*
 * Steps a world without a renderer and checks where particles are, how many there are and when
 * they end. The fixture sets the component's fields from text by their names, and the tests count
 * on a world step of 0.02 seconds, 25 steps being half a second.
 */
#include <gtest/gtest.h>

#include "engine/render/Particles.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class ParticlesTest : public ::testing::Test {
protected:
    Particles* make(bool worldSpace) {
        Object* o = world.create("sparks");
        auto* p = o->addComponent<Particles>();
        // A burst of three, straight up at 2 units a second, living one second, nothing else.
        set(p, "mEmissionRate", "0");
        set(p, "mBurst", "3");
        set(p, "mSpread", "0");
        set(p, "mSpeed", "2");
        set(p, "mLifetime", "1");
        set(p, "mDuration", "5");
        set(p, "mWorldSpace", worldSpace ? "true" : "false");
        return p;
    }
    static const TypeInfo& type() { return typeOf<Particles>(); }
    static void set(Particles* p, const char* field, const char* text) {
        // The values set here are plain numbers and flags that refer to no other object, so the
        // context has nothing to look up or put off.
        struct NoContext : LoadContext {
            Object* findByPath(std::string_view) override { return nullptr; }
            void later(std::function<bool(std::string&)>) override {}
        } context;
        std::string error;
        ASSERT_TRUE(type().findField(field)->fromText(p, text, context, error)) << error;
    }
    World world;
};

TEST_F(ParticlesTest, SimulateWithoutAWindowAndStayWhereEmittedInWorldSpace) {
    Particles* p = make(true);
    for (int i = 0; i < 25; ++i) world.step();
    ASSERT_EQ(p->particleCount(), 3);
    for (const Vec3& at : p->worldPositions()) {
        EXPECT_NEAR(at.x, 0, 1e-4f);
        EXPECT_NEAR(at.y, 1, 1e-3f);  // half a second at 2 units a second
    }
    p->transform().setPosition({5, 0, 0});
    world.step();
    EXPECT_NEAR(p->worldPositions()[0].x, 0, 1e-4f);
    // With the 26 steps before, this makes 56, or 1.12 seconds, which is past the lifetime of one
    // second.
    for (int i = 0; i < 30; ++i) world.step();
    EXPECT_EQ(p->particleCount(), 0);  // their second is over
}

TEST_F(ParticlesTest, LocalSpaceParticlesMoveAndTurnWithTheObject) {
    Particles* p = make(false);
    for (int i = 0; i < 25; ++i) world.step();
    p->transform().setPosition({5, 0, 0});
    // After half a second a particle is at (0, 1) in the object's space. The turn takes it to (-1,
    // 0) and the move by 5 to (4, 0).
    p->transform().setAngle(90);  // up now points to -x
    const Vec3 at = p->worldPositions()[0];
    EXPECT_NEAR(at.x, 4, 1e-3f);
    EXPECT_NEAR(at.y, 0, 1e-3f);
}

TEST_F(ParticlesTest, EmitsAtItsRateAndStopsAfterItsDurationUnlessLooping) {
    Particles* p = make(true);
    set(p, "mBurst", "0");
    set(p, "mEmissionRate", "20");
    set(p, "mLifetime", "10");
    set(p, "mDuration", "1");
    set(p, "mLooping", "false");
    // 100 steps are two seconds, twice the duration: 20 a second for one second gives 20, give or
    // take one at the ends. Their lifetime of 10 seconds keeps them alive after emission has
    // stopped.
    for (int i = 0; i < 100; ++i) world.step();
    EXPECT_NEAR(p->particleCount(), 20, 1);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->isAlive());
}

}  // namespace
}  // namespace engine
