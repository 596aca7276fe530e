/*
 * Plays two small rigs given as XML text and checks poses, events, drawing and bounds against
 * values worked out by hand. The fixture registers both rigs with the static RigLibrary; tests
 * then either drive an AnimationState directly or add a Skeleton to an object and step the world.
 * Handlers are tied to an owning component, usually the fixture's listener, and are dropped when
 * that owner is destroyed. FakeStore and RecordingContext stand in for textures and renderer, so
 * drawing can be checked as plain vertices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

// A two-bone arm that swings up in one second and fires "shoot" half-way.
constexpr const char* kArm = R"(<rig>
  <bone name="root"/>
  <bone name="upper" parent="root" length="50"/>
  <bone name="lower" parent="upper" x="50" length="40"/>
  <bone name="gun_pistol_1" parent="lower" x="40"/>
  <slot name="upper" bone="upper" attachment="upper"/>
  <slot name="lower" bone="lower" attachment="lower"/>
  <skin name="default">
    <region slot="upper" name="upper" path="art/arm_upper" size="50 10"/>
    <region slot="lower" name="lower" path="art/gun_lower" size="40 8"/>
  </skin>
  <event name="shoot" text="gun_pistol_1" number="15"/>
  <animation name="swing">
    <bone name="upper"><rotate time="0" angle="0"/><rotate time="1" angle="90"/></bone>
    <bone name="lower">
      <rotate time="0" angle="0" curve="stepped"/><rotate time="0.5" angle="-90"/>
      <translate time="0" x="0" y="0" curve="0.42 0 0.58 1"/><translate time="1" x="10" y="0"/>
    </bone>
    <event time="0.5" name="shoot"/>
  </animation>
  <animation name="idle" duration="0.4">
    <event time="0.2" name="shoot" text="gun_pistol_2" number="-30"/>
  </animation>
</rig>)";

// A soldier that extends the arm: longer forearm, a cap drawn under the arm, its own idle.
constexpr const char* kSoldier = R"(<rig from="rigs/test/arm">
  <bone name="lower" x="60"/>
  <bone name="head" parent="root" y="20"/>
  <slot name="cap" bone="head" attachment="cap" under="upper"/>
  <skin name="default">
    <region slot="cap" name="cap" path="art/cap_red" size="20 20"/>
  </skin>
  <animation name="idle" duration="2"/>
</rig>)";

/// Counts what a skeleton hands to the renderer.
class RecordingContext : public DrawContext {
public:
    void mesh(const Texture*, const Vertex* v, int count, const int*, int) override {
        // The vertices are copied because the pointer is only known to be good during this call.
        // Later calls add to the same list, so its size is the total for the whole draw.
        vertices.insert(vertices.end(), v, v + count);
    }
    void pushClip(const Rect&) override {}
    void popClip() override {}
    float pixelScale() const override { return 1; }
    Rect visibleRect() const override { return {}; }
    std::vector<Vertex> vertices;
};

class FakeStore : public TextureStore {
public:
    Texture* createTexture(int, int, const std::uint32_t*) override { return nullptr; }
    void updateTexture(Texture*, int, int, int, int, const std::uint32_t*) override {}
    // Every path gets a frame, so no region is left out for want of art. Map entries keep their
    // address as others are added, so pointers handed out earlier stay good.
    const SpriteFrame* sprite(std::string_view path) override {
        auto [it, added] = frames.try_emplace(std::string(path));
        it->second.name = std::string(path);
        return &it->second;
    }
    std::map<std::string, SpriteFrame> frames;
};

/// Owns subscriptions in the tests, as a game component would.
class Listener : public Component {};

class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.makeCurrent();
        // The name must match the from attribute in the soldier rig, which extends this one.
        RigLibrary::add("rigs/test/arm", kArm);
        RigLibrary::add("rigs/test/soldier", kSoldier);
        // Remembers the count so far, so that TearDown reacts only to errors logged during this
        // test.
        errors = log::errorCount();
        listener = world.create("listener")->addComponent<Listener>();
    }
    void TearDown() override {
        // The pause is static and covers all skeletons; left on, it would also stop those of the
        // next test.
        SkeletonBase::setPauseAll(false);
        EXPECT_EQ(log::errorCount(), errors) << "an error was logged";
    }

    Skeleton* make(const std::string& rig = "rigs/test/arm", const std::string& name = "arm") {
        // The component wakes inside addComponent, so it has no rig until the next line gives it
        // one.
        auto* s = world.create(name)->addComponent<Skeleton>();
        s->setRig(rig);
        return s;
    }
    // A step is 0.02 s, so 50 frames are one second: the full length of swing, while idle's 0.4 s
    // takes 20.
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }

    World world;
    Listener* listener = nullptr;
    int errors = 0;
};

TEST_F(SkeletonTest, TimelinesAreSampledLinearSteppedAndCurved) {
    auto rig = RigLibrary::load("rigs/test/arm");
    ASSERT_TRUE(rig);
    AnimationState state(rig);
    Pose pose;
    auto entry = state.setAnimation(0, "swing", false);
    struct Case {
        float time, upper, lower, lowerX;
    };
    // Upper turns evenly, so 0.25 s gives 90 * 0.25 = 22.5. Lower is stepped and stays at 0 until
    // its key at 0.5 s. The x key is added to the bone's own 50. Times must rise, because the loop
    // passes on the differences.
    const Case cases[] = {
        {0.0f, 0, 0, 50},    {0.25f, 22.5f, 0, 50 + 10 * 0.1291f},  // the bezier starts slowly
        {0.5f, 45, -90, 55},                       // a symmetric curve is half-way at half time
        {1.0f, 90, -90, 60}, {3.0f, 90, -90, 60},  // a finished animation holds its last pose
    };
    float now = 0;
    for (const Case& c : cases) {
        state.update(c.time - now);
        now = c.time;
        state.apply(pose);
        // Bones are numbered in the order the rig declares them: root 0, upper 1, lower 2.
        EXPECT_NEAR(pose.bones[1].rotation, c.upper, 1e-3f) << c.time;
        EXPECT_NEAR(pose.bones[2].rotation, c.lower, 1e-3f) << c.time;
        EXPECT_NEAR(pose.bones[2].x, c.lowerX, 2e-2f) << c.time;
    }
    EXPECT_TRUE(entry->isComplete());
}

TEST_F(SkeletonTest, ReplacedAnimationMixesOutOverTheMixDuration) {
    AnimationState state(RigLibrary::load("rigs/test/arm"));
    state.defaultMix = 0.2f;
    Pose pose;
    state.setAnimation(0, "swing", false);
    state.update(0.5f);
    // Idle has no bone keys, so the arm mixes back to its rest pose, where upper is at 0. The
    // swing goes on running while it fades, which is why its angle is taken at 0.6 s and not at
    // 0.5 s.
    state.setAnimation(0, "idle", false);
    state.update(0.1f);
    state.apply(pose);
    EXPECT_NEAR(pose.bones[1].rotation, 27, 1e-3f) << "half-way from the swing at 0.6 s (54) to rest";
    // Brings the mix to its full 0.2 s, after which nothing of the swing is left.
    state.update(0.1f);
    state.apply(pose);
    EXPECT_NEAR(pose.bones[1].rotation, 0, 1e-3f);
}

TEST_F(SkeletonTest, CompletionFiresAtEveryLoopsEndAndOnceWithoutLooping) {
    struct Case {
        bool loop;
        int frames, completions;
    };
    // Swing lasts 50 frames: 125 frames hold two full loops and a half that must not count, and
    // 150 end exactly on the third. Without looping the end is reported once, however long the
    // entry stays.
    for (const Case& c : {Case{true, 125, 2}, Case{true, 150, 3}, Case{false, 150, 1}}) {
        Skeleton* s = make();
        s->setAnimation(0, "swing", c.loop);
        int completions = 0;
        s->onComplete(*listener, [&](TrackEntry& e) {
            EXPECT_EQ(e.animationName(), "swing");
            ++completions;
        });
        frames(c.frames);
        EXPECT_EQ(completions, c.completions) << c.loop << " " << c.frames;
        // The handler refers to this round's counter, and the listener that owns it lives on.
        // Destroying the skeleton ensures no call comes after the counter is gone.
        world.destroyImmediate(&s->object());
    }
}

TEST_F(SkeletonTest, EventsCarryTheirTextAndNumberOncePerLoop) {
    Skeleton* s = make();
    s->setAnimation(0, "swing", true);
    std::vector<SkeletonEvent> seen;
    s->onEvent(*listener, [&](TrackEntry&, const SkeletonEvent& e) { seen.push_back(e); });
    // The key at 0.5 s is passed at 0.5 s and 1.5 s. Its text and number come from the rig's event
    // declaration, as the key has none of its own.
    frames(100);  // two loops
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].name, "shoot");
    EXPECT_EQ(seen[0].text, "gun_pistol_1");
    EXPECT_EQ(seen[0].integer(), 15);

    seen.clear();
    s->setAnimation(0, "idle", true);  // the key gives its own text and number
    // One loop of 0.4 s passes the key at 0.2 s once.
    frames(20);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "gun_pistol_2");
    EXPECT_FLOAT_EQ(seen[0].number, -30);
}

TEST_F(SkeletonTest, ReplacingAnAnimationReportsNoCompletion) {
    Skeleton* s = make();
    auto swing = s->setAnimation(0, "swing", false);
    std::vector<std::string> completed;
    s->onComplete(*listener, [&](TrackEntry& e) { completed.push_back(e.animationName()); });
    // Stops at 0.5 s, half-way through the swing, so it has not completed when it is replaced. Its
    // entry can still be asked afterwards and says it is no longer current.
    frames(25);
    s->setAnimation(0, "idle", false);
    EXPECT_FALSE(swing->isCurrent());
    frames(100);
    EXPECT_EQ(completed, std::vector<std::string>{"idle"});
}

TEST_F(SkeletonTest, HandlersMayReplaceTheAnimationAndDieWithTheirOwner) {
    Skeleton* s = make();
    s->setAnimation(0, "idle", false);
    auto* owner = world.create("owner")->addComponent<Listener>();
    int ownerCalls = 0;
    s->onComplete(*owner, [&](TrackEntry&) { ++ownerCalls; });
    s->onComplete(*listener, [&](TrackEntry& e) {
        // Replaces the animation from inside its own completion call. The name check matters:
        // without it the swing's completion would start the swing again.
        if (e.animationName() == "idle") s->setAnimation(0, "swing", false);
    });
    frames(20);
    EXPECT_EQ(s->current()->animationName(), "swing");
    EXPECT_EQ(ownerCalls, 1);
    // The listener's handler lives on. The swing ends within the next 60 frames, so a handler kept
    // for the dead owner would raise the count to 2.
    world.destroyImmediate(&owner->object());
    frames(60);
    EXPECT_EQ(ownerCalls, 1) << "a handler of a destroyed owner is dropped";
}

TEST_F(SkeletonTest, RestartDropsEveryHandlerAndReplaysTheStartingAnimation) {
    Skeleton* s = make();
    s->setAnimation(0, "idle", true);
    int calls = 0;
    s->onComplete(*listener, [&](TrackEntry&) { ++calls; });
    // Sets what restart() will play, in place of the idle that is running now.
    s->setStartingAnimation("swing", false);
    s->restart();
    EXPECT_EQ(s->current()->animationName(), "swing");
    // Long enough for the swing to end, so a handler that survived the restart would have been
    // called.
    frames(50);
    EXPECT_EQ(calls, 0);
}

TEST_F(SkeletonTest, QueuedAnimationFollowsTheEndOfTheOneBefore) {
    Skeleton* s = make();
    s->setAnimation(0, "idle", false);
    s->addAnimation(0, "swing", true);
    // Checks at 0.38 s and 0.42 s, one frame either side of idle's end at 0.4 s, so rounding in
    // the summed time cannot decide the result.
    frames(19);
    EXPECT_EQ(s->current()->animationName(), "idle");
    frames(2);
    EXPECT_EQ(s->current()->animationName(), "swing");
}

TEST_F(SkeletonTest, TrackEntryTimeScaleAndWorldTimeScale) {
    Skeleton* s = make();
    auto e = s->setAnimation(0, "swing", false);
    e->timeScale = 0.5f;
    // One second of world time at half speed moves the entry on by 0.5 s.
    frames(50);
    EXPECT_NEAR(e->trackTime(), 0.5f, 1e-3f);
    world.setTimeScale(0);
    frames(50);
    EXPECT_NEAR(e->trackTime(), 0.5f, 1e-3f) << "time scale 0 stops skeletons";
    world.setTimeScale(1);
}

TEST_F(SkeletonTest, ExtendingRigAddsAndOverrides) {
    auto rig = RigLibrary::load("rigs/test/soldier");
    ASSERT_TRUE(rig);
    EXPECT_FLOAT_EQ(rig->bones[static_cast<size_t>(rig->findBone("lower"))].x, 60);
    // The soldier's lower bone gives only x, so the rest, its parent included, must come from the
    // arm.
    EXPECT_EQ(rig->bones[static_cast<size_t>(rig->findBone("lower"))].parent, rig->findBone("upper"));
    ASSERT_TRUE(rig->findAnimation("swing")) << "the base's animations are shared";
    EXPECT_FLOAT_EQ(rig->findAnimation("idle")->duration, 2);
    ASSERT_EQ(rig->slots.size(), 3u);
    EXPECT_EQ(rig->slots[0].name, "cap") << "a slot put under another draws before it";
    const Skin* skin = rig->findSkin("default");
    // Cap takes index 0 and pushes upper to 1 and lower to 2. Finding the arm's regions through
    // the new indices shows that they moved along with their slots.
    ASSERT_TRUE(skin->find(rig->findSlot("upper"), "upper"));
    ASSERT_TRUE(skin->find(rig->findSlot("cap"), "cap"));
    EXPECT_EQ(skin->find(rig->findSlot("lower"), "lower")->path, "art/gun_lower");
}

TEST_F(SkeletonTest, BrokenRigsAreReportedWithFileAndLine) {
    // Each pair holds a rig and a piece of the message it must give, which covers an unknown
    // parent, a bad number, an undeclared event, a rig that extends itself and a path that climbs
    // out of the assets.
    const std::pair<const char*, const char*> cases[] = {
        {"<rig>\n<bone name=\"a\" parent=\"nope\"/>\n</rig>", "rigs/test/bad.xml:2"},
        {"<rig>\n<bone name=\"a\" x=\"wide\"/>\n</rig>", "expected a number"},
        {"<rig>\n<bone name=\"a\"/>\n<animation name=\"x\"><event time=\"1\" "
         "name=\"z\"/></animation>\n</rig>",
         "no event z"},
        {"<rig from=\"rigs/test/bad\"><bone name=\"a\"/></rig>", "cycle"},
        {"<rig>\n<bone name=\"a\"/>\n<slot name=\"s\" bone=\"a\"/>\n<skin name=\"default\">"
         "<region slot=\"s\" name=\"r\" path=\"../../etc/passwd\"/></skin></rig>",
         "resource path"},
    };
    for (const auto& [xml, expected] : cases) {
        // Adding under a name already in use replaces the earlier text, so each round loads its
        // own case.
        RigLibrary::add("rigs/test/bad", xml);
        std::string error;
        // The reason comes back in the string and is not logged; otherwise TearDown would fail
        // this test.
        EXPECT_FALSE(RigLibrary::load("rigs/test/bad", &error));
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
}

TEST_F(SkeletonTest, AttachmentAlphaAndTintBelongToEachInstance) {
    world.provide<TextureStore>(std::make_unique<FakeStore>());
    Skeleton* a = make();
    Skeleton* b = make();
    // Both skeletons come from the same rig, so b would lose its gun too if a's regions were
    // shared. The match is on the path, and only the lower arm's art/gun_lower contains "gun".
    for (RegionAttachment* r : a->regions())
        if (r->path.find("gun") != std::string::npos) r->color.a = 0;
    b->setColor({1, 0, 0, 0.5f});

    RecordingContext drawnA, drawnB;
    a->draw(drawnA);
    b->draw(drawnB);
    // Each region is drawn as four vertices: one region remains for a, two for b.
    EXPECT_EQ(drawnA.vertices.size(), 4u) << "the hidden gun is not drawn";
    ASSERT_EQ(drawnB.vertices.size(), 8u) << "the other arm keeps its gun";
    EXPECT_EQ(drawnB.vertices[0].color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(SkeletonTest, BonesFollowTheObjectAndFrozenSkeletonsKeepTheirPose) {
    Skeleton* s = make();
    s->setAnimation(0, "swing", false);
    frames(50);
    // Upper arm up, forearm 60 px along it and turned back level: the muzzle is 40 px right, 60 px up.
    Vec3 muzzle = *s->boneWorldPosition("gun_pistol_1");
    // World units are pixels divided by 100, so 40 and 60 px become 0.4 and 0.6.
    EXPECT_NEAR(muzzle.x, 0.4f, 1e-3f);
    EXPECT_NEAR(muzzle.y, 0.6f, 1e-3f);

    s->setFrozen(true);
    // Idle would bring the arm back to rest. The muzzle keeping its offset from the object below
    // shows that the pose did not advance.
    s->setAnimation(0, "idle", true);
    EXPECT_EQ(s->current()->animationName(), "idle") << "a frozen skeleton accepts animations";
    frames(10);
    s->object().transform().setPosition({2, 1, 0});
    Vec3 moved = *s->boneWorldPosition("gun_pistol_1");
    EXPECT_NEAR(moved.x, 2.4f, 1e-3f) << "the pose is kept and follows the object";
    EXPECT_NEAR(moved.y, 1.6f, 1e-3f);
    // A bone the rig lacks gives an empty result, which callers must check before they dereference
    // it.
    EXPECT_FALSE(s->boneWorldPosition("no_such_bone"));
}

TEST_F(SkeletonTest, BoneObjectsCarryWhatHangsBelowThem) {
    Skeleton* s = make();
    s->object().transform().setPosition({1, 0, 0});
    Object* bones = world.create("bones", &s->object());
    Object* root = world.create("root", bones);  // designers hang things below bones by name
    Object* logic = world.create("logic", root);
    // Bone objects are matched by name, so root is taken over with logic still below it, while
    // upper, lower and the gun bone are created under it.
    s->setBoneRoot(bones);
    s->setAnimation(0, "swing", false);
    frames(50);
    // A second object called root would make this 2.
    EXPECT_EQ(bones->childCount(), 1) << "the existing bone object is used";
    EXPECT_EQ(logic->parent(), root);
    Object* muzzle = bones->findChild("root/upper/lower/gun_pistol_1");
    ASSERT_TRUE(muzzle);
    // Compared with the skeleton's own answer, which also includes the object's offset of 1, so
    // both ways to a bone's position must agree.
    Vec3 at = muzzle->transform().position();
    Vec3 expected = *s->boneWorldPosition("gun_pistol_1");
    EXPECT_NEAR(at.x, expected.x, 1e-4f);
    EXPECT_NEAR(at.y, expected.y, 1e-4f);
    EXPECT_NEAR(root->findChild("upper")->transform().angle(), 90, 1e-3f);
}

TEST_F(SkeletonTest, PauseAllStopsEverySkeletonAndItsBeforeAdvanceHook) {
    Skeleton* s = make();
    auto e = s->setAnimation(0, "swing", true);
    float hooked = 0;
    // Adds up the time it is given, so the sum shows both whether the hook ran and which time it
    // received.
    s->onBeforeAdvance(*listener, [&](float dt) { hooked += dt; });
    SkeletonBase::setPauseAll(true);
    frames(10);
    EXPECT_FLOAT_EQ(e->trackTime(), 0);
    EXPECT_FLOAT_EQ(hooked, 0);
    SkeletonBase::setPauseAll(false);
    s->setTimeScale(2);
    frames(10);
    // Ten frames are 0.2 s for the hook, while the entry moves on by twice that because of the
    // skeleton's scale of 2.
    EXPECT_NEAR(hooked, 0.2f, 1e-4f) << "the hook gets the frame time, not the skeleton's";
    EXPECT_NEAR(e->trackTime(), 0.4f, 1e-4f);
}

TEST_F(SkeletonTest, CloneStartsItsOwnStateWithoutTheOriginalsHandlers) {
    Skeleton* s = make();
    // Sets the field by its name, without calling setAnimation. A clone copies the field but not
    // the running state, so this is what it starts from.
    ASSERT_TRUE(s->type().findField("animation")->assign(s, Value("idle"))) << "a designer field";
    int calls = 0;
    s->onComplete(*listener, [&](TrackEntry&) { ++calls; });
    Object* copy = world.instantiate(s->object());
    auto* clone = copy->getComponent<Skeleton>();
    ASSERT_TRUE(clone->current());
    EXPECT_EQ(clone->current()->animationName(), "idle") << "the starting animation is a designer field";
    // The original still has its handler and would raise the count when its own idle ended, so it
    // goes before time moves on.
    world.destroyImmediate(&s->object());
    frames(25);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(clone->current()->isComplete());
}

TEST_F(SkeletonTest, GraphicIsKnownByNameAndDrawsInCanvasUnits) {
    // Types can be looked up by name only once they are registered.
    registerEngineTypes();
    ASSERT_EQ(findType("SkeletonGraphic"), &typeOf<SkeletonGraphic>());
    ASSERT_EQ(findType("Skeleton"), &typeOf<Skeleton>());
    EXPECT_TRUE(typeOf<Skeleton>().findField("rig")) << "designer fields come from the shared base";
    auto* g = world.create("banner")->addComponent<SkeletonGraphic>();
    g->setRig("rigs/test/arm");
    EXPECT_TRUE(g->isUi());
    // The rest pose puts lower at x 50, and a graphic reports it unscaled, where a plain Skeleton
    // would give 0.5.
    EXPECT_NEAR(g->boneWorldPosition("lower")->x, 50, 1e-3f);
}

// The renderer tells a skeleton's object when it comes into view by its world box: a frozen enemy
// waits for that notice to move again.
TEST_F(SkeletonTest, WorldBoundsHoldEverythingItDrawsFrozenOrNot) {
    world.provide<TextureStore>(std::make_unique<FakeStore>());
    Skeleton* s = make();
    s->transform().setPosition({3, -2, 0});
    s->setAnimation(0, "swing", true);
    frames(10);
    s->setFrozen(true);
    frames(5);
    // The first pass checks the frozen pose. The end of the pass unfreezes the skeleton and lets
    // it swing on for 7 frames, so the second checks a box that had to follow a moving pose.
    for (int pass = 0; pass < 2; ++pass) {
        RecordingContext drawn;
        s->draw(drawn);
        ASSERT_FALSE(drawn.vertices.empty());
        Rect box;
        ASSERT_TRUE(s->worldBounds(box));
        // Start values far outside any position here, so the first vertex replaces all four.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const Vertex& v : drawn.vertices) {
            x0 = std::min(x0, v.position.x);
            y0 = std::min(y0, v.position.y);
            x1 = std::max(x1, v.position.x);
            y1 = std::max(y1, v.position.y);
        }
        EXPECT_NEAR(box.x, x0, 1e-4f);
        EXPECT_NEAR(box.y, y0, 1e-4f);
        EXPECT_NEAR(box.x + box.w, x1, 1e-4f);
        EXPECT_NEAR(box.y + box.h, y1, 1e-4f);
        s->setFrozen(false);
        frames(7);
    }
    // Without a rig there is nothing to enclose, and the call says so by returning false.
    Skeleton* empty = world.create("no rig")->addComponent<Skeleton>();
    Rect none;
    EXPECT_FALSE(empty->worldBounds(none)) << "nothing to see";
}

}  // namespace
}  // namespace engine
