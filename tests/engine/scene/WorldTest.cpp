/*
 * Steps small worlds by hand and checks when components are called, how time moves on and which
 * requests wait for the frame. Recorder writes its calls into the global gCalls, whose order the
 * tests compare, so the list has to be emptied before a test relies on it. Stepper and Waiter do
 * the same for routines by keeping their progress in their own fields. A step moves the world on
 * by 0.02 s at time scale 1, and the step counts in the timed tests rest on that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace engine {
namespace {

// Shared by every test in the process and never emptied by a World, so entries outlive the world
// that caused them.
std::vector<std::string> gCalls;

/// Records its life-cycle calls.
class Recorder : public Component {
public:
    // The strings given here are the names the tests use later: invoke("ping") and
    // broadcastMessage("hit") find their methods by them. The two fields are the ones the clone
    // test expects to find on the copy.
    static void describe(Type<Recorder>& type) {
        type.field("mLabel", &Recorder::mLabel)
            .field("mTarget", &Recorder::mTarget)
            .method("ping", &Recorder::ping);
        type.method("hit", &Recorder::hit);
    }
    void awake() override { gCalls.push_back(mLabel + ".awake"); }
    void onEnable() override { gCalls.push_back(mLabel + ".enable"); }
    void start() override { gCalls.push_back(mLabel + ".start"); }
    void update() override { gCalls.push_back(mLabel + ".update"); }
    void onDisable() override { gCalls.push_back(mLabel + ".disable"); }
    void onDestroy() override { gCalls.push_back(mLabel + ".destroy"); }
    void ping() { gCalls.push_back(mLabel + ".ping"); }
    void hit(float damage) { gCalls.push_back(mLabel + ".hit " + formatFloat(damage)); }

    // On an active object awake and onEnable run inside addComponent, before the caller can set a
    // label, so those two calls are recorded as "r". On an inactive object they come later and
    // carry the label set in between.
    std::string mLabel = "r";
    Ref<Object> mTarget;
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    World world;
};

TEST_F(WorldTest, WakeRunsInsideCreationAndStartWaitsForTheFrame) {
    Object* o = world.create("a");
    auto* r = o->addComponent<Recorder>();
    (void)r;
    // Both calls were made by addComponent itself; no frame has run yet.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.awake", "r.enable"}));
    world.step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.awake", "r.enable", "r.start", "r.update"}));
}

TEST_F(WorldTest, ObjectSwitchedOffBeforeItsFirstFrameGetsNoStartUntilSwitchedOn) {
    Object* o = world.create("a");
    o->addComponent<Recorder>();
    // The component is already awake and enabled here, so switching off records a disable, but
    // start is still owed. The two steps below must not pay it.
    o->setActive(false);
    world.step();
    world.step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.awake", "r.enable", "r.disable"}));
    o->setActive(true);
    world.step();
    EXPECT_EQ(gCalls.back(), "r.update");
    // Start comes late but once: it runs in the first step after the object is switched on, ahead
    // of that step's update.
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "r.start"), 1);
}

TEST_F(WorldTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    Object* o = world.create("a");
    Ref<Object> ref(o);
    world.destroy(o);
    // destroy() only marks the object, so the reference holds until the step has ended. After that
    // it tests false, and using it throws instead of reaching freed memory.
    EXPECT_TRUE(ref);
    world.step();
    EXPECT_FALSE(ref);
    EXPECT_THROW((void)ref->name(), EmptyRef);
}

TEST_F(WorldTest, CloneCopiesFieldsRemapsInnerReferencesAndAppendsClone) {
    Object* root = world.create("guard");
    Object* gun = world.create("gun", root);
    Object* outside = world.create("outside");
    auto* r = root->addComponent<Recorder>();
    r->mLabel = "orig";
    // This reference points inside the tree being cloned, so the copy's must point at the copied
    // gun. The one set on r2 below points outside the tree and must stay as it is.
    r->mTarget = Ref<Object>(gun);
    auto* r2 = gun->addComponent<Recorder>();
    r2->mTarget = Ref<Object>(outside);
    gun->setActive(false);

    Object* copy = world.instantiate(*root);
    EXPECT_EQ(copy->name(), "guard(Clone)");
    auto* cr = copy->getComponent<Recorder>();
    ASSERT_NE(cr, nullptr);
    EXPECT_EQ(cr->mLabel, "orig");
    ASSERT_EQ(copy->childCount(), 1);
    EXPECT_EQ(cr->mTarget.tryGet(), copy->child(0));
    EXPECT_FALSE(copy->child(0)->activeSelf());
    EXPECT_EQ(copy->child(0)->getComponent<Recorder>()->mTarget.tryGet(), outside);
}

TEST_F(WorldTest, MessagesReachEveryReceiverAndBroadcastsSkipInactiveChildren) {
    Object* a = world.create("a");
    Object* b = world.create("b", a);
    Object* c = world.create("c", a);
    a->addComponent<Recorder>()->mLabel = "a";
    b->addComponent<Recorder>()->mLabel = "b";
    c->addComponent<Recorder>()->mLabel = "c";
    c->setActive(false);
    // Drops the awake, enable and disable calls made during setup, so that only the messages are
    // compared.
    gCalls.clear();
    a->broadcastMessage("hit", 3);  // an int reaches a float parameter
    // A message that no component answers is ignored: it neither throws nor records anything.
    a->sendMessage("nobodyHasThis");
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.hit 3", "b.hit 3"}));
}

TEST_F(WorldTest, DelayedCallsRunByNameAndStopAtTimeScaleZero) {
    Object* a = world.create("a");
    auto* r = a->addComponent<Recorder>();
    r->invoke("ping", 0.05f);
    // A second call under the same name is queued beside the first and does not replace it, hence
    // the two pings at the end.
    r->invoke("ping", 0.05f);
    world.step();
    world.step();
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "r.ping"), 0);
    // Two steps have used 0.04 s of the 0.05 s delay. The ten steps at scale 0 add nothing; the
    // one after them brings it to 0.06 s and both calls run.
    world.setTimeScale(0);
    for (int i = 0; i < 10; ++i) world.step();
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "r.ping"), 0);
    world.setTimeScale(1);
    world.step();
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "r.ping"), 2);
}

class Stepper : public Component {
public:
    // Each push marks a point reached, so the list shows how far the routine got in a given step.
    // The routine works on this component's fields, so the component must outlive it.
    Routine walk() {
        steps.push_back(1);
        co_await nextFrame();
        steps.push_back(2);
        co_await inner();
        steps.push_back(4);
        co_await seconds(0.1f);
        steps.push_back(5);
    }
    // When this ends after its wait, walk goes on in the same step, so 4 is pushed without a
    // further frame.
    Routine inner() {
        steps.push_back(3);
        co_await nextFrame();
    }
    std::vector<int> steps;
};

TEST_F(WorldTest, RoutineFirstStepRunsInsideRunAndNestedRoutinesAreAwaited) {
    Object* a = world.create("a");
    auto* s = a->addComponent<Stepper>();
    s->run(s->walk());
    EXPECT_EQ(s->steps, (std::vector<int>{1}));
    world.step();
    // One step resumes walk, pushes 2, and enters inner, which pushes 3 at once before it waits.
    EXPECT_EQ(s->steps, (std::vector<int>{1, 2, 3}));
    world.step();
    EXPECT_EQ(s->steps, (std::vector<int>{1, 2, 3, 4}));
    // Five steps of 0.02 s cover the 0.1 s wait.
    for (int i = 0; i < 5; ++i) world.step();
    EXPECT_EQ(s->steps, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(WorldTest, RoutinesDieWithTheirObjectBeingSwitchedOff) {
    Object* a = world.create("a");
    auto* s = a->addComponent<Stepper>();
    s->run(s->walk());
    // The routine is waiting for the next frame here. Switching off drops it for good, and
    // switching on again does not bring it back, so ten more steps leave the list at 1.
    a->setActive(false);
    a->setActive(true);
    for (int i = 0; i < 10; ++i) world.step();
    EXPECT_EQ(s->steps, (std::vector<int>{1}));
}

TEST_F(WorldTest, AnObjectThatDestroysItselfOnWakingNeverRuns) {
    class Quitter : public Component {
    public:
        // This runs inside addComponent, so the object is gone before that call returns. The test
        // therefore keeps a Ref and does not touch the raw pointer again.
        void awake() override { world().destroyImmediate(&object()); }
        void start() override { gCalls.push_back("started"); }
    };
    Object* a = world.create("a");
    Ref<Object> ref(a);
    a->addComponent<Quitter>();
    world.step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(gCalls.empty());
}

/// Leaves its parent as it wakes, as a captive soldier does.
class Leaver : public Component {
public:
    static void describe(Type<Leaver>&) {}
    void awake() override {
        gCalls.push_back("leaver.awake");
        // Changes the parent's child list while the parent is still waking its children. With
        // first removed, second slides to index 0, and a plain walk going on to index 1 would skip
        // it.
        object().setParent(nullptr);
    }
};

TEST_F(WorldTest, SwitchingOnAParentWakesEveryChildWhenOneLeavesAsItWakes) {
    Object* group = world.create("group");
    group->setActive(false);
    // The group is off, so nothing wakes on creation; the labels below are in place before the
    // first awake.
    world.create("first", group)->addComponent<Leaver>();
    world.create("second", group)->addComponent<Recorder>()->mLabel = "second";
    world.create("third", group)->addComponent<Recorder>()->mLabel = "third";
    gCalls.clear();
    group->setActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"leaver.awake", "second.awake", "second.enable",
                                                "third.awake", "third.enable"}));
    EXPECT_EQ(group->children().size(), 2u);
}

TEST_F(WorldTest, FindSeesActiveObjectsOnlyAndChildLookupSeesInactiveOnes) {
    Object* a = world.create("a");
    Object* b = world.create("btn (1).x", a);
    // While switched off, the object is hidden from the world-wide search but can still be reached
    // through its parent.
    b->setActive(false);
    EXPECT_EQ(world.find("btn (1).x"), nullptr);
    EXPECT_EQ(a->findChild("btn (1).x"), b);
    b->setActive(true);
    EXPECT_EQ(world.find("btn (1).x"), b);
    EXPECT_EQ(world.find("a/btn (1).x"), b);
}

TEST_F(WorldTest, TwoSceneLoadsInAFrameGiveOneLoad) {
    std::vector<std::string> loaded;
    world.setSceneLoader([&](World& w, std::string_view name) {
        loaded.emplace_back(name);
        // An object named after the scene lets the test see that the load also filled the world.
        w.create(std::string(name));
        return true;
    });
    world.loadScene("A");
    // Replaces the request for A, which has not run yet: loading waits for the step, and only the
    // last name asked for is loaded.
    world.loadScene("B");
    world.step();
    EXPECT_EQ(loaded, (std::vector<std::string>{"B"}));
    EXPECT_NE(world.find("B"), nullptr);
}

TEST(TransformTest, AnglesReadBackFromZeroTo360AndChildrenFollowTheirParent) {
    World w;
    Object* p = w.create("p");
    Object* c = w.create("c", p);
    p->transform().setLocalPosition({1, 2, 0});
    p->transform().setLocalAngle(-90);
    c->transform().setLocalPosition({1, 0, 0});
    EXPECT_FLOAT_EQ(p->transform().localAngle(), 270);
    // The parent's turn of -90 degrees takes the child's offset (1, 0) to (0, -1); added to the
    // parent's (1, 2) that gives (1, 1).
    Vec3 cp = c->transform().position();
    EXPECT_NEAR(cp.x, 1, 1e-5);
    EXPECT_NEAR(cp.y, 1, 1e-5);
    // With true, the child keeps its place in the world: its local values become the former world
    // ones, y 1 and angle 270.
    c->setParent(nullptr, true);
    EXPECT_NEAR(c->transform().localPosition().y, 1, 1e-5);
    EXPECT_NEAR(c->transform().localAngle(), 270, 1e-4);
}

TEST(TransformTest, UiElementWorldPositionIsItsScreenPoint) {
    World w;
    Object* canvas = w.create("Canvas");
    canvas->transform().makeRect();
    canvas->transform().rect().sizeDelta = {960, 540};
    // The canvas is placed by its centre, so half its size puts its lower left corner at (0, 0)
    // and its upper right at (960, 540).
    canvas->transform().setLocalPosition({480, 270, 0});
    Object* btn = w.create("btn", canvas);
    btn->transform().makeRect();
    auto& r = btn->transform().rect();
    // With both anchors on one point, the position is an offset from that corner: 960 - 50 = 910
    // and 540 - 20 = 520.
    r.anchorMin = r.anchorMax = {1, 1};  // top right corner
    r.anchoredPosition = {-50, -20};
    Vec3 p = btn->transform().position();
    EXPECT_FLOAT_EQ(p.x, 910);
    EXPECT_FLOAT_EQ(p.y, 520);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(WorldLifeTest, DestroyingAnObjectDisablesThenDestroysItsComponentsChildrenToo) {
    // This test does not use the WorldTest fixture, so it has to empty the shared list itself.
    gCalls.clear();
    World w;
    Object* a = w.create("a");
    Object* b = w.create("b", a);
    a->addComponent<Recorder>()->mLabel = "a";
    b->addComponent<Recorder>()->mLabel = "b";
    w.step();
    gCalls.clear();
    w.destroy(a);
    w.step();
    // Destruction comes at the end of the frame, so its four calls are the last ones; whatever the
    // step recorded earlier is left out. The parent is finished completely before its child.
    const std::vector<std::string> tail(gCalls.end() - 4, gCalls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"a.disable", "a.destroy", "b.disable", "b.destroy"}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class Waiter : public Component {
public:
    // Taking the pointer by value puts a copy in the coroutine's own frame, and the lambda
    // captures another. A reference here would dangle once the caller's pointer is gone.
    Routine waitForFlag(std::shared_ptr<bool> flag) {
        co_await until([flag] { return *flag; });
        done = true;
    }
    bool done = false;
};

TEST(RoutineWaitTest, AConditionKeepsWhatItCapturedUntilItHolds) {
    World w;
    auto* waiter = w.create("w")->addComponent<Waiter>();
    auto flag = std::make_shared<bool>(false);
    waiter->run(waiter->waitForFlag(flag));
    std::weak_ptr<bool> watch = flag;
    flag.reset();  // the routine's condition holds the only reference now
    w.step();
    // Stops the test if the flag has died, since lock() would then give null and the next line
    // would write through it.
    ASSERT_FALSE(watch.expired());
    *watch.lock() = true;
    w.step();
    EXPECT_TRUE(waiter->done);
}

}  // namespace
}  // namespace engine
