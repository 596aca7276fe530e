/*
 * Checks the physics layer through whole world steps: contacts, body motion and queries, and at
 * the end the setting of fields from text. Objects made by the fixture carry a component that
 * writes the contacts it hears of into one shared log, so a test can compare what both sides were
 * told and in what order. The usual course is to build the objects, step once so that they settle,
 * clear the log, change something, and step again. Query tests skip the log and ask the physics
 * object directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Shared by all logging components, so that the order of calls across objects can be seen. It
// outlives a test, which is why SetUp clears it.
std::vector<std::string> gLog;

/// Writes down every contact its object hears of, as "<self> <what> <other>".
class ContactLog : public Component {
public:
    void onTriggerEnter(Collider& o) override { note("enter", o); }
    void onTriggerExit(Collider& o) override { note("exit", o); }
    // Lasting contacts are counted, not logged, so they do not crowd out the enters and exits.
    // Triggers and solid contacts share the one counter.
    void onTriggerStay(Collider&) override { ++stays; }
    void onCollisionEnter(const Collision& c) override {
        note("hit", *c.collider);
        // Kept for tests that look at the contact point and normal; a later hit overwrites it.
        last = c;
    }
    void onCollisionStay(const Collision&) override { ++stays; }
    void onCollisionExit(const Collision& c) override { note("left", *c.collider); }

    int stays = 0;
    Collision last;

private:
    void note(const char* what, Collider& other) {
        gLog.push_back(object().name() + " " + what + " " + other.object().name());
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { gLog.clear(); }

    // Positions are in world space, also under a parent: a child made at (5, 0) below a parent at
    // (5, 0) sits right on it.
    Object* make(const std::string& name, Vec2 at, Object* parent = nullptr) {
        Object* o = world.create(name, parent);
        o->transform().setPosition({at.x, at.y, 0});
        o->addComponent<ContactLog>();
        return o;
    }
    Rigidbody* body(Object* o, BodyType type = BodyType::Dynamic) {
        auto* rb = o->addComponent<Rigidbody>();
        rb->setBodyType(type);
        return rb;
    }
    CircleCollider* circle(Object* o, float radius, bool trigger = false) {
        auto* c = o->addComponent<CircleCollider>();
        c->setRadius(radius);
        c->setTrigger(trigger);
        return c;
    }
    BoxCollider* box(Object* o, Vec2 size, bool trigger = false) {
        auto* c = o->addComponent<BoxCollider>();
        c->setSize(size);
        c->setTrigger(trigger);
        return c;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }
    // Writes the transform and not the body; the body takes the new place over at the next step.
    static void moveTo(Object* o, Vec2 p) { o->transform().setPosition({p.x, p.y, 0}); }
    static Vec2 at(Object* o) {
        Vec3 p = o->transform().position();
        return {p.x, p.y};
    }

    World world;
    Physics& physics = installPhysics(world);
};

// ---------------------------------------------------------------- triggers

struct Pairing {
    // Becomes part of the generated test name, so it may hold only letters and digits and must be
    // unique in the table.
    const char* name;
    // Builds the trigger "zone" at the origin and the "visitor" far away; returns the object to move in.
    std::function<Object*(PhysicsTest&, Object* zone, Object* visitor)> build;
};

// GoogleTest finds this by argument lookup and prints the name in place of the object's raw bytes.
void PrintTo(const Pairing& p, std::ostream* os) { *os << p.name; }

// The table below builds its scenes in lambdas, which are not members of the fixture and could not
// call its protected helpers. The using lines make those helpers public here.
class TriggerPairing : public PhysicsTest, public ::testing::WithParamInterface<Pairing> {
public:
    using PhysicsTest::body;
    using PhysicsTest::box;
    using PhysicsTest::circle;
    using PhysicsTest::make;
    using PhysicsTest::steps;
};

const Pairing kPairings[] = {
    {"BodilessTriggerAndBodilessCollider",
     [](PhysicsTest& t, Object* zone, Object* visitor) {
         // The cast down holds because build is called from the TriggerPairing test alone, with
         // that test as its argument. The signature names the base because Pairing must be
         // complete before TriggerPairing can be declared.
         static_cast<TriggerPairing&>(t).box(zone, {1, 1}, true);
         static_cast<TriggerPairing&>(t).circle(visitor, 0.2f);
         return visitor;
     }},
    {"StaticTriggerAndDynamicBody",
     [](PhysicsTest& t, Object* zone, Object* visitor) {
         auto& s = static_cast<TriggerPairing&>(t);
         s.body(zone, BodyType::Static);
         s.box(zone, {1, 1}, true);
         s.body(visitor);
         s.circle(visitor, 0.2f);
         return visitor;
     }},
    {"TriggerMovedByTransformOntoStaticWall",
     [](PhysicsTest& t, Object* zone, Object* visitor) {
         auto& s = static_cast<TriggerPairing&>(t);
         // The roles are swapped here: the zone is solid and the visitor that moves carries the
         // trigger.
         s.box(zone, {1, 1});
         s.circle(visitor, 0.2f, true);
         return visitor;
     }},
    {"KinematicTriggerAndKinematicBody",
     [](PhysicsTest& t, Object* zone, Object* visitor) {
         auto& s = static_cast<TriggerPairing&>(t);
         s.body(zone, BodyType::Kinematic);
         s.box(zone, {1, 1}, true);
         s.body(visitor, BodyType::Kinematic);
         s.circle(visitor, 0.2f);
         return visitor;
     }},
    {"TriggerAndTrigger",
     [](PhysicsTest& t, Object* zone, Object* visitor) {
         auto& s = static_cast<TriggerPairing&>(t);
         s.box(zone, {1, 1}, true);
         s.body(visitor);
         s.circle(visitor, 0.2f, true);
         return visitor;
     }},
    {"TriggerAndTriggerWithoutBodies",  // neither is swept: the pair is tested from one side only
     [](PhysicsTest& t, Object* zone, Object* visitor) {
         auto& s = static_cast<TriggerPairing&>(t);
         s.box(zone, {1, 1}, true);
         s.circle(visitor, 0.2f, true);
         return visitor;
     }},
    {"TriggerMovedOntoSleepingBody",
     [](PhysicsTest& t, Object* zone, Object* visitor) {
         auto& s = static_cast<TriggerPairing&>(t);
         s.box(zone, {1, 1});
         auto* rb = s.body(zone);
         s.circle(visitor, 0.2f, true);
         // Gives the resting body 0.8 seconds to fall asleep while the visitor is still far away.
         // The check after it makes sure that the case really tests a sleeping body.
         s.steps(40);
         EXPECT_TRUE(rb->isSleeping());
         return visitor;
     }},
    {"ColliderOnChildOfBody",
     [](PhysicsTest& t, Object* zone, Object* visitor) {
         auto& s = static_cast<TriggerPairing&>(t);
         s.box(zone, {1, 1}, true);
         s.body(visitor);
         // The collider sits on the child and the body on the parent. Moving the parent takes the
         // child along, so the parent is what the lambda returns.
         Object* child = s.make("visitorChild", {5, 0}, visitor);
         s.circle(child, 0.2f);
         return visitor;
     }},
};

TEST_P(TriggerPairing, ReportsEnterAndExitToBothSides) {
    Object* zone = make("zone", {0, 0});
    Object* visitor = make("visitor", {5, 0});
    Object* moved = GetParam().build(*this, zone, visitor);
    // Lets the scene settle with the visitor far off, and the clear then drops whatever was logged
    // on the way.
    steps(2);
    gLog.clear();

    // The zone reaches from -0.5 to 0.5 and the circle now covers 0.1 to 0.5, so the two overlap
    // clearly.
    moveTo(moved, {0.3f, 0});
    world.step();
    const bool child = visitor->childCount() > 0;
    // The zone is told of the collider's own object, which is the child when there is one, and not
    // of the object that holds the body.
    std::vector<std::string> entered = {"zone enter " + std::string(child ? "visitorChild" : "visitor")};
    if (child) {
        // The child's components hear of it, and so does the body's object.
        entered.push_back("visitorChild enter zone");
        entered.push_back("visitor enter zone");
    } else {
        entered.push_back("visitor enter zone");
    }
    // Which side hears first is not part of this test, so both lists are sorted before they are
    // compared.
    std::sort(gLog.begin(), gLog.end());
    std::sort(entered.begin(), entered.end());
    EXPECT_EQ(gLog, entered);

    gLog.clear();
    steps(3);
    EXPECT_TRUE(gLog.empty()) << "a lasting overlap enters once";
    // Three steps give three stays: the step that reported the enter did not count as a stay as
    // well.
    EXPECT_EQ(zone->getComponent<ContactLog>()->stays, 3);

    moveTo(moved, {5, 0});
    world.step();
    // Each enter must be matched by an exit, so two lines are expected, or three with a child. The
    // blanks around the word keep object names from matching.
    EXPECT_EQ(std::count_if(gLog.begin(), gLog.end(), [](auto& s) { return s.find(" exit ") != s.npos; }),
              static_cast<long>(entered.size()));
}

INSTANTIATE_TEST_SUITE_P(EveryPairing, TriggerPairing, ::testing::ValuesIn(kPairings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, AllExitsAreDeliveredBeforeAnyEnter) {
    Object* first = make("first", {0, 0});
    box(first, {1, 1}, true);
    Object* second = make("second", {3, 0});
    box(second, {1, 1}, true);
    Object* runner = make("runner", {0, 0});
    body(runner);
    circle(runner, 0.2f);
    world.step();
    gLog.clear();

    // One step takes the runner out of the first zone and into the second. Two pairs change and
    // both sides are told, hence four lines; the order within the exits or within the enters is
    // left open.
    moveTo(runner, {3, 0});
    world.step();
    ASSERT_EQ(gLog.size(), 4u);
    EXPECT_NE(gLog[0].find(" exit "), std::string::npos);
    EXPECT_NE(gLog[1].find(" exit "), std::string::npos);
    EXPECT_NE(gLog[2].find(" enter "), std::string::npos);
    EXPECT_NE(gLog[3].find(" enter "), std::string::npos);
}

TEST_F(PhysicsTest, TriggerThatAppearsOrIsEnabledReportsWhatIsAlreadyInside) {
    Object* guard = make("guard", {0, 0});
    body(guard);
    circle(guard, 0.3f);
    world.step();

    Object* blast = make("blast", {0, 0});
    auto* area = box(blast, {2, 2}, true);
    // Switched off before any step has run, so the trigger has had no chance to report the guard.
    area->setEnabled(false);
    steps(2);
    EXPECT_TRUE(gLog.empty()) << "a switched-off trigger reports nothing";

    area->setEnabled(true);
    world.step();
    std::sort(gLog.begin(), gLog.end());
    EXPECT_EQ(gLog, (std::vector<std::string>{"blast enter guard", "guard enter blast"}));

    gLog.clear();
    Object* mine = make("mine", {0, 0});
    circle(mine, 0.5f, true);
    world.step();
    // The mine also lies inside the blast area, which is still on, so the log may hold more lines
    // and only this one is looked for.
    EXPECT_NE(std::find(gLog.begin(), gLog.end(), "mine enter guard"), gLog.end());
}

TEST_F(PhysicsTest, SwitchedOffOrDestroyedColliderReportsExitAtOnceAndThenNothing) {
    Object* zone = make("zone", {0, 0});
    box(zone, {2, 2}, true);
    Object* a = make("a", {0, 0});
    auto* ca = circle(a, 0.2f);
    Object* b = make("b", {0.5f, 0});
    circle(b, 0.2f);
    world.step();
    gLog.clear();

    // The log is compared with no step in between: the exits are sent from within setEnabled, to
    // the zone first.
    ca->setEnabled(false);
    EXPECT_EQ(gLog, (std::vector<std::string>{"zone exit a", "a exit zone"}));
    world.destroy(b);
    world.step();  // b goes at the end of this frame
    // Exactly one, so going away at the end of the frame does not repeat the exit in a later step.
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "zone exit b"), 1);
    const int staysBefore = zone->getComponent<ContactLog>()->stays;
    world.step();
    EXPECT_EQ(zone->getComponent<ContactLog>()->stays, staysBefore) << "nothing stays from gone colliders";
    EXPECT_EQ(std::count_if(gLog.begin(), gLog.end(), [](auto& s) { return s.find("enter") != s.npos; }), 0);
}

TEST_F(PhysicsTest, ColliderSwitchedOffByAHandlerHearsOfNothingMoreThatStep) {
    /// A shot that ends on its first hit.
    class Shot : public Component {
    public:
        void onTriggerEnter(Collider&) override { object().setActive(false); }
    };
    // The boxes cover -0.35 to -0.05 and 0.05 to 0.35, and the bullet -0.1 to 0.1, so it touches
    // both in the same step. Both boxes share a name, so the counts below add them up: a second
    // enter would give 2.
    for (float x : {-0.2f, 0.2f}) box(make("enemy", {x, 0}), {0.3f, 0.3f});
    Object* bullet = make("bullet", {0, 0});
    circle(bullet, 0.1f, true);
    bullet->addComponent<Shot>();
    world.step();
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "bullet enter enemy"), 1);
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "enemy enter bullet"), 1);
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "enemy exit bullet"), 1);
}

// ---------------------------------------------------------------- fast bullets

struct Target {
    const char* name;
    Vec2 size;  // a box
    // True gives the target a body of its own; false leaves it a bare collider.
    bool dynamic;
};
void PrintTo(const Target& t, std::ostream* os) { *os << t.name; }

class FastBullet : public PhysicsTest, public ::testing::WithParamInterface<Target> {};

TEST_P(FastBullet, FlyingHalfAUnitAStepDoesNotPassThrough) {
    // The target sits between two of the bullet's step positions.
    Object* target = make("target", {2.23f, 0});
    if (GetParam().dynamic) body(target);
    box(target, GetParam().size);
    Object* bullet = make("bullet", {0, 0});
    auto* rb = body(bullet, BodyType::Kinematic);
    circle(bullet, 0.05f, true);
    rb->setVelocity({25, 0});  // 0.5 units a step
    steps(10);
    EXPECT_NE(std::find(gLog.begin(), gLog.end(), "bullet enter target"), gLog.end());
    // Ten steps of 0.5 lead to about 5, so passing 4 shows that the trigger flew on and was not
    // stopped by what it hit.
    EXPECT_GT(at(bullet).x, 4.f);
}

INSTANTIATE_TEST_SUITE_P(Targets, FastBullet,
                         ::testing::Values(Target{"ThinWall", {0.04f, 3}, false},
                                           Target{"SmallEnemy", {0.12f, 0.12f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- bodies

TEST_F(PhysicsTest, ForceLastsOneStepOnTheExplicitMass) {
    Object* o = make("grenade", {0, 0});
    auto* rb = body(o);
    box(o, {3, 3});  // a large shape: the mass is still the one set
    rb->addForce({500, 0});
    world.step();
    // Force times step over mass: 500 * 0.02 / 1 = 10, which also shows that a new body has mass 1
    // whatever the size of its shape.
    EXPECT_NEAR(rb->velocity().x, 10, 1e-3);
    world.step();
    EXPECT_NEAR(rb->velocity().x, 10, 1e-3) << "the force acts for one step only";

    rb->setVelocity({0, 0});
    rb->setMass(2);
    rb->addForce({0, 500});
    world.step();
    // The same force on twice the mass: 500 * 0.02 / 2 = 5.
    EXPECT_NEAR(rb->velocity().y, 5, 1e-3);

    rb->setDrag(5);
    const float before = rb->velocity().y;
    world.step();
    // Drag divides the velocity and does not subtract from it: 5 / (1 + 5 * 0.02) is about 4.545.
    // In this form even a very large drag cannot turn the velocity round.
    EXPECT_NEAR(rb->velocity().y, before / (1 + 5 * Clock::kStep), 1e-3);
}

TEST_F(PhysicsTest, WritingThePositionMovesTheBodyAndKeepsItsVelocity) {
    Object* o = make("soldier", {0, 0});
    auto* rb = body(o);
    circle(o, 0.2f);
    rb->setVelocity({1, 0});
    world.step();
    moveTo(o, {5, 5});
    world.step();
    EXPECT_NEAR(rb->velocity().x, 1, 1e-4);
    // The step starts from the place just written and adds its own motion: 5 + 1 * 0.02 = 5.02.
    // That y stays at 5 shows that no gravity pulls on the body.
    EXPECT_NEAR(at(o).x, 5.02f, 1e-4);
    EXPECT_NEAR(at(o).y, 5, 1e-4);
    EXPECT_NEAR(rb->position().x, at(o).x, 1e-5);
}

TEST_F(PhysicsTest, BodyPlacedInsideAWallIsPushedOutAndReportsIt) {
    Object* wall = make("wall", {0, 0});
    box(wall, {1, 4});
    Object* o = make("soldier", {-3, 0});
    body(o);
    circle(o, 0.3f);
    world.step();
    moveTo(o, {-0.6f, 0});  // overlapping the wall's left face by 0.2
    steps(20);
    // Clear of the wall the centre would be at -0.8, that is -0.5 less the radius of 0.3. The
    // bound leaves 0.05 for the overlap that may remain.
    EXPECT_LT(at(o).x, -0.75f);
    EXPECT_NE(std::find(gLog.begin(), gLog.end(), "soldier hit wall"), gLog.end());
    const Collision& c = o->getComponent<ContactLog>()->last;
    EXPECT_NEAR(c.point.x, -0.5f, 0.05f);
    EXPECT_NEAR(c.normal.x, -1, 1e-3) << "the normal points from the wall towards the soldier";
}

TEST_F(PhysicsTest, BodyFollowsItsObjectMovedThroughAParent) {
    Object* turret = make("turret", {0, 0});
    Object* gun = make("gun", {1, 0}, turret);
    auto* rb = body(gun, BodyType::Kinematic);
    circle(gun, 0.2f);
    world.step();
    moveTo(turret, {10, 0});
    turret->transform().setAngle(90);
    world.step();
    // The gun sits one unit along the turret's x axis. Turned by 90 degrees this becomes (0, 1),
    // and with the turret at (10, 0) the gun is at (10, 1).
    EXPECT_NEAR(rb->position().x, 10, 1e-4);
    EXPECT_NEAR(rb->position().y, 1, 1e-4);
}

TEST_F(PhysicsTest, TimeScaleZeroStepsNothingAndReportsNothing) {
    Object* zone = make("zone", {0, 0});
    box(zone, {1, 1}, true);
    Object* o = make("runner", {-2, 0});
    auto* rb = body(o);
    circle(o, 0.2f);
    // Fast enough that a single step of 2 units would carry the runner to the middle of the zone,
    // so even one step taken by mistake would show.
    rb->setVelocity({100, 0});
    world.setTimeScale(0);
    steps(5);
    EXPECT_NEAR(at(o).x, -2, 1e-6);
    EXPECT_TRUE(gLog.empty());
}

TEST_F(PhysicsTest, EdgeOutlineBlocksFromBothSidesAndHasBoundsAtOnce) {
    Object* map = make("map", {0, 0});
    auto* edge = map->addComponent<EdgeCollider>();
    edge->setPoints({{0, -3}, {0, 3}, {4, 3}});
    // Read before the first step, so the bounds have to come from the points themselves and not
    // from anything built while stepping.
    const Bounds b = edge->bounds();
    EXPECT_EQ(b.min, Vec2(0, -3));
    EXPECT_EQ(b.max, Vec2(4, 3));

    Object* left = make("left", {-1, 0});
    body(left)->setVelocity({5, 0});
    circle(left, 0.2f);
    Object* right = make("right", {1, 0});
    body(right)->setVelocity({-5, 0});
    circle(right, 0.2f);
    // One second at speed 5 would take each body five units, well past the line at x = 0, if
    // nothing stopped it.
    steps(50);
    EXPECT_LT(at(left).x, 0);
    EXPECT_GT(at(right).x, 0);
}

TEST_F(PhysicsTest, LayersThatDoNotMeetNeitherCollideNorTrigger) {
    EXPECT_EQ(Layers::fromName("maplayer"), 10);
    EXPECT_EQ(Layers::fromName("monsterlayer"), Layers::kMonster);
    // A number written as text is taken as the layer itself, while an unknown name gives -1.
    EXPECT_EQ(Layers::fromName("12"), 12);
    EXPECT_EQ(Layers::fromName("nowhere"), -1);
    EXPECT_EQ(Layers::name(10), "maplayer");

    // Switches off the pair of monster with monster; monster with default still meets, which the
    // last part of the test relies on.
    physics.setLayersCollide(Layers::kMonster, Layers::kMonster, false);
    Object* zone = make("zone", {0, 0});
    zone->setLayer(Layers::kMonster);
    box(zone, {1, 1}, true);
    Object* o = make("monster", {0, 0});
    o->setLayer(Layers::kMonster);
    circle(o, 0.2f);
    steps(2);
    EXPECT_TRUE(gLog.empty());
    // A layer changed while the objects already overlap takes effect at the next step, which then
    // reports the contact.
    o->setLayer(Layers::kDefault);
    world.step();
    EXPECT_FALSE(gLog.empty());
}

// ---------------------------------------------------------------- queries

TEST_F(PhysicsTest, RayGivesTheNearestHitOnTheAskedLayers) {
    Object* crate = make("crate", {2, 0});
    box(crate, {0.5f, 0.5f});
    Object* wall = make("wall", {4, 0});
    wall->setLayer(Layers::kMap);
    box(wall, {0.5f, 2});
    Object* sensor = make("sensor", {1, 0});
    circle(sensor, 0.2f, true);

    auto any = physics.raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(any);
    EXPECT_EQ(&any->collider->object(), sensor) << "rays hit triggers unless told not to";
    EXPECT_NEAR(any->distance, 0.8f, 1e-4);

    // Without triggers the sensor is passed over and the crate's near face is hit at 2 - 0.25 =
    // 1.75, a fraction of 0.175 of the ray's length of 10.
    auto solid = physics.raycast({0, 0}, {1, 0}, 10, kAllLayers, false);
    ASSERT_TRUE(solid);
    EXPECT_EQ(&solid->collider->object(), crate);
    EXPECT_NEAR(solid->point.x, 1.75f, 1e-4);
    EXPECT_NEAR(solid->normal.x, -1, 1e-4);
    EXPECT_NEAR(solid->fraction, 0.175f, 1e-4);

    // The direction has length 2 here, yet the distance is still 3.75 in world units: the
    // direction gives only the heading and the third argument the reach.
    auto walls = physics.raycast({0, 0}, {2, 0}, 10, Layers::mask({"maplayer"}));
    ASSERT_TRUE(walls);
    EXPECT_EQ(&walls->collider->object(), wall);
    EXPECT_NEAR(walls->distance, 3.75f, 1e-4);

    EXPECT_FALSE(physics.raycast({0, 0}, {1, 0}, 3, Layers::mask({"maplayer"})))
        << "the wall is out of reach";

    auto all = physics.raycastAll({0, 0}, {1, 0}, 10);
    // The hits come sorted from near to far, with the crate between the two that are checked.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(&all[0].collider->object(), sensor);
    EXPECT_EQ(&all[2].collider->object(), wall);
}

TEST_F(PhysicsTest, ZeroLengthRayHitsNothingAndRaysSkipWhatHoldsTheirStart) {
    Object* wall = make("wall", {0, 0});
    box(wall, {2, 2});
    EXPECT_FALSE(physics.raycast({0, 0}, {1, 0}, 0));
    // A direction of zero length has no heading, so it gives no hit and not an error.
    EXPECT_FALSE(physics.raycast({5, 0}, {0, 0}, 3));
    EXPECT_FALSE(physics.raycast({0, 0}, {1, 0}, 5)) << "starting inside the wall";
    // The same point is found by an overlap query, so the miss above comes from the rule for rays
    // and not from an absent collider.
    EXPECT_EQ(&physics.overlapPoint({0, 0})->object(), wall);
}

TEST_F(PhysicsTest, OverlapQueriesFilterByLayerMask) {
    Object* a = make("a", {0, 0});
    circle(a, 0.5f);
    Object* b = make("b", {1.2f, 0});
    b->setLayer(Layers::kMonster);
    box(b, {0.5f, 0.5f});

    // The circle covers x from -0.1 to 1.1, while a ends at 0.5 and b begins at 0.95, so it
    // reaches both.
    EXPECT_EQ(physics.overlapCircleAll({0.5f, 0}, 0.6f).size(), 2u);
    EXPECT_EQ(&physics.overlapCircle({0.5f, 0}, 0.6f, Layers::bit(Layers::kMonster))->object(), b);
    EXPECT_EQ(physics.overlapCircle({3, 3}, 0.5f), nullptr);
    EXPECT_EQ(&physics.overlapBox({1.2f, 0.5f}, {0.2f, 0.8f}, 0)->object(), b);
    // The same box as before, but b is not on this layer and a ends at 0.5, well short of it, so
    // the result is null.
    EXPECT_EQ(physics.overlapBox({1.2f, 0.5f}, {0.2f, 0.8f}, 0, Layers::bit(Layers::kDefault)), nullptr);
    EXPECT_EQ(&physics.overlapPoint({0.1f, 0.1f})->object(), a);
}

TEST_F(PhysicsTest, QueriesSeeCollidersNotYetBuiltWhereTheyStandAndNotTheirOldShape) {
    Object* ball = make("ball", {0, 0});
    body(ball);
    CircleCollider* round = circle(ball, 0.2f);
    steps(1);
    // The new place and the new radius are both pending when the queries run; each answer below
    // has to reflect both.
    moveTo(ball, {3, 0});
    round->setRadius(0.5f);  // to be rebuilt at the next step
    auto hit = physics.raycast({0, 0.1f}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->object(), ball);
    // At height 0.1 the circle of radius 0.5 is met sqrt(0.25 - 0.01), about 0.49, before its
    // centre, so at x of about 2.51.
    EXPECT_NEAR(hit->point.x, 3 - std::sqrt(0.25f - 0.01f), 1e-4);
    // This ray starts at -1 because one from the origin begins inside the old circle, and rays
    // skip what holds their start, so a leftover shape there would go unnoticed.
    EXPECT_EQ(physics.raycastAll({-1, 0}, {1, 0}, 10).size(), 1u) << "the old fixture is not seen";
    EXPECT_EQ(physics.overlapPoint({0, 0}), nullptr);
    // This point is 0.4 from the centre: inside the new radius of 0.5 but outside the old one of
    // 0.2.
    EXPECT_EQ(physics.overlapPoint({3.4f, 0}), round);
    EXPECT_EQ(physics.overlapCircle({2.3f, 0}, 0.25f), round);
    // Once the collider has been rebuilt, the answers must be the same as those given before the
    // step.
    steps(1);
    EXPECT_EQ(physics.overlapPoint({3.4f, 0}), round);
    EXPECT_EQ(physics.raycastAll({-1, 0}, {1, 0}, 10).size(), 1u);
}

// Bodies packed into one spot: how the library pushes them apart hangs on the order its fixtures were
// made in, so a query that built fixtures early would change where every body ends up.
TEST(PhysicsQueries, AskingBetweenStepsChangesNothingThatTheStepsDo) {
    // Plays the same scene in a fresh world, with queries mixed in if asked, and returns where the
    // balls end up. Nothing else may differ between the two runs, or the comparison at the end
    // would mean nothing.
    auto run = [](bool ask) {
        World world;
        Physics& physics = installPhysics(world);
        std::vector<Object*> pile;
        std::vector<Vec2> out;
        for (int wave = 0; wave < 3; ++wave) {
            for (int i = 0; i < 6; ++i) {
                Object* o = world.create("ball");
                o->addComponent<Rigidbody>();
                o->addComponent<CircleCollider>()->setRadius(0.3f);
                pile.push_back(o);
            }
            // Asks at the most delicate moment: the new balls exist but have not been placed or
            // stepped yet.
            if (ask) physics.raycastAll({-5, 0}, {1, 0}, 10);
            // Puts the balls of earlier waves back on the spot as well, so the last wave starts
            // with 18 balls, each 0.001 from the next.
            for (size_t i = 0; i < pile.size(); ++i)  // placed after they were made, as spawns are
                pile[i]->transform().setPosition({0.001f * static_cast<float>(i), 0, 0});
            for (int s = 0; s < 15; ++s) {
                if (ask) {
                    physics.raycast({-5, 0.1f}, {1, 0}, 10);
                    physics.overlapCircleAll({0, 0}, 1);
                }
                world.step();
            }
        }
        for (Object* o : pile) out.push_back({o->transform().position().x, o->transform().position().y});
        return out;
    };
    const std::vector<Vec2> quiet = run(false), asked = run(true);
    ASSERT_EQ(quiet.size(), asked.size());
    for (size_t i = 0; i < quiet.size(); ++i) {
        // Compared exactly and without tolerance, since even the smallest difference would show
        // that a query had disturbed the steps.
        EXPECT_EQ(quiet[i].x, asked[i].x) << "ball " << i;
        EXPECT_EQ(quiet[i].y, asked[i].y) << "ball " << i;
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Stands in for a prefab being loaded: it finds no object by path and drops work put off until
// later. That is enough for fields whose text holds the whole value, but not for references to
// other objects.
class NoPrefab : public LoadContext {
public:
    Object* findByPath(std::string_view) override { return nullptr; }
    void later(std::function<bool(std::string&)>) override {}
};

TEST(PhysicsPrefabFields, BodiesAndCollidersAreSetByName) {
    // Has to run before findType, whose result is used below without a null check.
    registerPhysicsTypes();
    NoPrefab ctx;
    std::string error;
    // Sets one field by name, as a prefab would. It returns false both for an unknown field and
    // for text that is refused, and the check inside tells the two apart. Since self has lost its
    // type, the type name passed in must match the object.
    auto set = [&](const char* type, void* self, const char* field, const char* text) {
        const FieldInfo* f = findType(type)->findField(field);
        EXPECT_NE(f, nullptr) << type << "." << field;
        return f && f->fromText(self, text, ctx, error);
    };
    // Neither this body nor the collider below belongs to an object or a world, so setting their
    // fields must work without one.
    Rigidbody rb;
    EXPECT_TRUE(set("Rigidbody", &rb, "bodyType", "kinematic"));
    EXPECT_EQ(rb.bodyType(), BodyType::Kinematic);
    EXPECT_FALSE(set("Rigidbody", &rb, "bodyType", "floating"));
    EXPECT_TRUE(set("Rigidbody", &rb, "mass", "2.5"));
    EXPECT_EQ(rb.mass(), 2.5f);

    PolygonCollider poly;
    EXPECT_TRUE(set("PolygonCollider", &poly, "points", "0 0;2 0;2 2;1 0.5;0 2"));
    EXPECT_TRUE(set("PolygonCollider", &poly, "isTrigger", "true"));
    EXPECT_TRUE(poly.isTrigger());
    std::vector<ColliderShape> pieces;
    poly.shapes(pieces);
    // The point (1, 0.5) makes a notch in the square's top edge. An outline of five points is cut
    // into 5 - 2 = 3 triangles.
    EXPECT_EQ(pieces.size(), 3u) << "a concave outline is cut into triangles";
}

}  // namespace
}  // namespace engine
