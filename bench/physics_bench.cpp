// One engine step of a busy fight (60 moving, animated actors, each with a component of its own and a
// walking skeleton, and 300 trigger bullets among walls) against the bare physics-library step of the
// same bodies, in the same run.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"

namespace {

// Builds the same fight twice, once from engine objects and once from plain Box2D bodies, and
// times a step of each. Both scenes take their walls from walls(), their layout from a
// default-seeded Lcg and their actors' headings from generators seeded 1 to 60, so the ratio
// printed at the end compares equal work. That holds only while both constructors draw their
// random numbers in the same order: x and y for each actor, then x, y and angle for each bullet. A
// change to sizes, speeds or draws in one scene must be made in the other.
constexpr int kActors = 60;
constexpr int kBullets = 300;
constexpr float kArena = 20;  // half width
constexpr float kBulletSpeed = 25;

/// A small deterministic source, so that both sides see the same fight.
struct Lcg {
    std::uint32_t s = 12345;
    float next() {
        // Unsigned arithmetic wraps modulo 2^32, which is the generator's modulus.
        s = s * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the result stays below 1. From s = 1 the state
        // becomes 1015568748, next() gives about 0.236 and between(-2, 2) about -1.05.
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
    float between(float a, float b) { return a + (b - a) * next(); }
};

// Centre and full size; Box2D wants half sizes, so BareScene halves w and h.
struct WallSpec {
    float x, y, w, h;
};
std::vector<WallSpec> walls() {
    std::vector<WallSpec> out{{0, kArena, 2 * kArena, 0.5f},
                              {0, -kArena, 2 * kArena, 0.5f},
                              {kArena, 0, 0.5f, 2 * kArena},
                              {-kArena, 0, 0.5f, 2 * kArena}};
    // Twelve upright walls from x = -15 to 14.7, their centres cycling through y = -8, 0 and 8.
    for (int i = 0; i < 12; ++i) out.push_back({-15.f + 2.7f * i, (i % 3 - 1) * 8.f, 0.3f, 5});
    return out;
}

// The comparisons are strict: a bullet at exactly 20 still counts as inside.
bool outside(float x, float y) { return x > kArena || x < -kArena || y > kArena || y < -kArena; }

/// Wanders: a new heading every second.
class Wanderer : public engine::Component {
public:
    void fixedUpdate() override {
        // The count is tested before it grows, so the first call already picks a heading, then
        // every 50th does. BareScene::step keeps the same rhythm.
        if (mTicks++ % 50 != 0) return;
        if (!mBody) mBody = getComponent<engine::Rigidbody>();
        // Braces evaluate left to right, so x is drawn before y, as in BareScene.
        mBody->setVelocity({mRandom.between(-2, 2), mRandom.between(-2, 2)});
    }
    Lcg mRandom;

private:
    int mTicks = 0;
    engine::Rigidbody* mBody = nullptr;
};

/// Sends bullets that left the arena back to its middle, through their transforms.
class BulletRecycler : public engine::Component {
public:
    void update() override {
        for (engine::Object* b : bullets) {
            const engine::Vec3 p = b->transform().position();
            if (outside(p.x, p.y)) b->transform().setPosition({0, 0, 0});
        }
    }
    // Filled by EngineScene; the pointers are not owned, so a listed bullet must not be destroyed
    // while the recycler still runs.
    std::vector<engine::Object*> bullets;
};

/// A person's walk: two feet and a swaying body, as the soldiers' rigs have.
constexpr const char* kWalkRig = R"(<rig>
  <bone name="root"/><bone name="body" parent="root"/>
  <bone name="foot_l" parent="root" x="-7"/><bone name="foot_r" parent="root" x="7"/>
  <bone name="arm_l" parent="body" x="-13" y="2"/><bone name="arm_r" parent="body" x="13" y="2"/>
  <bone name="head" parent="body" y="1"/>
  <slot name="foot_l" bone="foot_l"/><slot name="foot_r" bone="foot_r"/><slot name="body" bone="body"/>
  <slot name="arm_l" bone="arm_l"/><slot name="arm_r" bone="arm_r"/><slot name="head" bone="head"/>
  <skin name="default"/>
  <animation name="walk" duration="0.5">
    <bone name="foot_l"><translate time="0" x="0" y="7"/><translate time="0.25" x="0" y="-7"/><translate time="0.5" x="0" y="7"/></bone>
    <bone name="foot_r"><translate time="0" x="0" y="-7"/><translate time="0.25" x="0" y="7"/><translate time="0.5" x="0" y="-7"/></bone>
    <bone name="body"><rotate time="0" angle="-3"/><rotate time="0.25" angle="3"/><rotate time="0.5" angle="-3"/></bone>
  </animation>
</rig>)";

struct EngineScene {
    engine::World world;
    // Needs world to be declared above it, since members are initialised in that order. Physics is
    // thus in place before the constructor body adds bodies and colliders.
    engine::Physics& physics = engine::installPhysics(world);
    EngineScene() {
        engine::RigLibrary::add("rigs/bench_walker", kWalkRig);
        for (const WallSpec& w : walls()) {
            engine::Object* o = world.create("wall");
            o->transform().setPosition({w.x, w.y, 0});
            o->addComponent<engine::BoxCollider>()->setSize({w.w, w.h});
        }
        Lcg r;
        for (int i = 0; i < kActors; ++i) {
            engine::Object* o = world.create("actor");
            o->transform().setPosition({r.between(-18, 18), r.between(-18, 18), 0});
            o->addComponent<engine::Rigidbody>()->setFreezeRotation(true);
            o->addComponent<engine::CircleCollider>()->setRadius(0.3f);
            // Seeds 1 to 60, the same as BareScene::randoms, so actor i gets the same headings on
            // both sides.
            o->addComponent<Wanderer>()->mRandom.s = static_cast<std::uint32_t>(i + 1);
            auto* rig = o->addComponent<engine::Skeleton>();
            rig->setRig("rigs/bench_walker");
            rig->setAnimation(0, "walk", true);
        }
        auto* recycler = world.create("bullets")->addComponent<BulletRecycler>();
        for (int i = 0; i < kBullets; ++i) {
            engine::Object* o = world.create("bullet");
            o->transform().setPosition({r.between(-18, 18), r.between(-18, 18), 0});
            auto* rb = o->addComponent<engine::Rigidbody>();
            // Kinematic bodies keep their velocity and are not stopped by walls, so bullets do
            // leave the arena and need recycling. At 25 units a second one covers 0.5 units in a
            // 0.02 s step, about 40 steps from the middle to the edge.
            rb->setBodyType(engine::BodyType::Kinematic);
            auto* c = o->addComponent<engine::CircleCollider>();
            c->setRadius(0.05f);
            c->setTrigger(true);
            const float a = r.between(0, 6.2831853f);
            rb->setVelocity({kBulletSpeed * std::cos(a), kBulletSpeed * std::sin(a)});
            recycler->bullets.push_back(o);
        }
        // The first step runs here, outside the timed loop, so its one-off work is not measured;
        // BareScene does the same.
        world.step();
    }
};

struct BareScene {
    // No gravity: the arena is seen from above, and only set velocities and collisions move the
    // bodies.
    b2World world{b2Vec2(0, 0)};
    std::vector<b2Body*> actors, bullets;
    std::vector<Lcg> randoms;
    int ticks = 0;
    BareScene() {
        for (const WallSpec& w : walls()) {
            b2BodyDef def;
            def.position = {w.x, w.y};
            b2PolygonShape box;
            // SetAsBox takes half extents.
            box.SetAsBox(w.w / 2, w.h / 2);
            world.CreateBody(&def)->CreateFixture(&box, 1);
        }
        Lcg r;
        for (int i = 0; i < kActors; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.fixedRotation = true;
            def.position = {r.between(-18, 18), r.between(-18, 18)};
            b2CircleShape c;
            c.m_radius = 0.3f;
            b2Body* b = world.CreateBody(&def);
            b->CreateFixture(&c, 1);
            actors.push_back(b);
            randoms.push_back(Lcg{static_cast<std::uint32_t>(i + 1)});
        }
        for (int i = 0; i < kBullets; ++i) {
            b2BodyDef def;
            def.type = b2_kinematicBody;
            def.position = {r.between(-18, 18), r.between(-18, 18)};
            const float a = r.between(0, 6.2831853f);
            def.linearVelocity = {kBulletSpeed * std::cos(a), kBulletSpeed * std::sin(a)};
            b2CircleShape c;
            c.m_radius = 0.05f;
            b2FixtureDef fd;
            fd.shape = &c;
            // A sensor reports overlaps without pushing, the counterpart of setTrigger(true) in
            // EngineScene.
            fd.isSensor = true;
            b2Body* b = world.CreateBody(&def);
            b->CreateFixture(&fd);
            bullets.push_back(b);
        }
        step();
    }
    void step() {
        // Headings are set before the world steps, so they already act in this step.
        if (ticks++ % 50 == 0)
            for (size_t i = 0; i < actors.size(); ++i)
                actors[i]->SetLinearVelocity({randoms[i].between(-2, 2), randoms[i].between(-2, 2)});
        // A 0.02 s step with 8 velocity and 3 position iterations; 50 of them make the second
        // between headings.
        world.Step(0.02f, 8, 3);
        // Runs after Step because Box2D does not allow SetTransform while the world is stepping.
        // The velocity is kept, so a bullet flies on from the middle in its old direction.
        for (b2Body* b : bullets)
            if (outside(b->GetPosition().x, b->GetPosition().y)) b->SetTransform({0, 0}, 0);
    }
};

void EngineStep(benchmark::State& state) {
    // Built outside the loop and so not timed. The library may call this function several times
    // while it settles the iteration count; the fixed seeds start each call from the same fight.
    EngineScene scene;
    for (auto _ : state) scene.world.step();
}
BENCHMARK(EngineStep)->Unit(benchmark::kMicrosecond);

void BareLibraryStep(benchmark::State& state) {
    BareScene scene;
    for (auto _ : state) scene.step();
}
BENCHMARK(BareLibraryStep)->Unit(benchmark::kMicrosecond);

/// Prints the two results and how they compare (the goal: at most 3 times the bare step).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // Times are in each benchmark's own unit, so the ratio is right only while both are
        // registered with the same one. A later run of the same name replaces the earlier.
        for (const Run& r : runs) mTimes[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // The names must match exactly: an Arg on either benchmark would add a suffix and the
        // ratio line would no longer appear. It is also left out when a filter skips one of the
        // two. For example, 90 against 45 microseconds prints 2.00.
        auto e = mTimes.find("EngineStep"), b = mTimes.find("BareLibraryStep");
        if (e != mTimes.end() && b != mTimes.end() && b->second > 0)
            std::printf("engine step / bare step = %.2f (goal: at most 3)\n", e->second / b->second);
    }

private:
    std::map<std::string, double> mTimes;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows from argv, so whatever remains is a mistyped
    // option and ends the program before anything is timed.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
