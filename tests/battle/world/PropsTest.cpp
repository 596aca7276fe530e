// The animated props: a list of animations in turn with its loop, hide and events; the swinging, the
// spinning, the shock wave's restarts and the light spot that follows a role's facing.

#include <cmath>

#include "WorldFixture.h"
#include "battle/world/AnimatedProps.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/Rig.h"

namespace zefCommon::testing {
namespace {

/// Hears the props' sound and shake events at the main camera.
class CameraEar : public engine::Component {
public:
    // The props reach the camera by method name, so these strings have to match the names they
    // send, odd spelling included. The rig's event is spelled differently and is not what arrives
    // here.
    static void describe(engine::Type<CameraEar>& type) {
        type.method("playeSound", &CameraEar::sound).method("shake", &CameraEar::shake);
    }
    void sound(const std::string& clip) { sounds.push_back(clip); }
    void shake(float strength) { shakes.push_back(strength); }
    std::vector<std::string> sounds;
    std::vector<float> shakes;
};

// Three short animations; "b" sends a sound and a shake.
constexpr const char* kPropRig = R"(<rig>
  <bone name="root"/>
  <event name="playsound" text="clank"/><event name="shake" number="2"/>
  <animation name="a" duration="0.2"><bone name="root"><rotate time="0" angle="0"/><rotate time="0.2" angle="10"/></bone></animation>
  <animation name="b" duration="0.2"><bone name="root"><rotate time="0" angle="0"/></bone>
    <event time="0.1" name="playsound"/><event time="0.1" name="shake"/></animation>
  <animation name="c" duration="0.2"><bone name="root"><rotate time="0" angle="0"/></bone></animation>
  <animation name="other" duration="0.1"><bone name="root"><rotate time="0" angle="0"/></bone></animation>
</rig>)";

class PropsTest : public WorldTest {
protected:
    // The ear sits on the camera object so that it receives what the props send there. The rig is
    // registered from its text before any test asks for it by name in prop().
    void SetUp() override {
        WorldTest::SetUp();
        camera->addComponent<engine::Camera>();
        ear = camera->addComponent<CameraEar>();
        engine::RigLibrary::add("rigs/test_prop", kPropRig);
    }
    // Builds a prop whose list is a, b and c at 0.2 s each. The fields are set before a frame has
    // run, so the component starts with the finished list.
    SpineAnimationContral* prop(bool loopLast, bool disableAtEnd) {
        engine::Object* o = world.create("prop");
        auto* sk = o->addComponent<engine::Skeleton>();
        sk->setRig("rigs/test_prop");
        auto* c = o->addComponent<SpineAnimationContral>();
        c->m_spineAnimation = engine::Ref<engine::Skeleton>(sk);
        c->m_listAction = {"a", "b", "c"};
        c->m_lastActionLoop = loopLast;
        c->m_endDisable = disableAtEnd;
        return c;
    }
    static std::string playing(SpineAnimationContral* c) {
        auto e = c->m_spineAnimation->current(0);
        // An empty track 0 gives an empty name, so a comparison fails cleanly instead of following
        // a null entry.
        return e ? e->animationName() : "";
    }
    CameraEar* ear = nullptr;
};

TEST_F(PropsTest, AListPlaysInTurnAndLoopsItsLastName) {
    SpineAnimationContral* c = prop(true, false);
    frames(1);
    EXPECT_EQ(playing(c), "a");
    // Counting the first frame, 0.24 s have passed: "a" ended at 0.2. After another 0.2 s the time
    // is 0.44 and "c" has begun at 0.4. One second later "c" would long be over if it did not
    // loop.
    seconds(0.22f);
    EXPECT_EQ(playing(c), "b");
    seconds(0.2f);
    EXPECT_EQ(playing(c), "c");
    seconds(1);
    EXPECT_EQ(playing(c), "c");
    EXPECT_TRUE(c->m_spineAnimation->current(0)->loop);
    EXPECT_EQ(c->m_curIndex, 2);
}

TEST_F(PropsTest, AHiddenPropStartsAgainFromTheFirstNameWhenShown) {
    SpineAnimationContral* c = prop(false, true);
    frames(1);
    // The three animations take 0.6 s together, so 0.72 s are past the last one. The index is back
    // at 0 before the prop is shown again, which is why it can start over from "a".
    seconds(0.7f);
    EXPECT_FALSE(c->object().activeSelf()) << "hidden after the third";
    EXPECT_EQ(c->m_curIndex, 0);
    c->object().setActive(true);
    frames(1);
    EXPECT_EQ(playing(c), "a");
}

TEST_F(PropsTest, AnEndOfAnotherAnimationDoesNotAdvanceTheList) {
    SpineAnimationContral* c = prop(false, false);
    frames(1);
    // "other" is not in the list and ends after 0.1 s. If any ending counted, the index would be 1
    // by now and "b" would be playing.
    c->m_spineAnimation->setAnimation(0, "other", false);
    seconds(0.3f);
    EXPECT_EQ(c->m_curIndex, 0);
    EXPECT_EQ(playing(c), "other");
}

TEST_F(PropsTest, EventsReachTheCameraUnlessSwitchedOff) {
    SpineAnimationContral* c = prop(false, false);
    // Set before the first frame. The events lie 0.1 s into "b", so about 0.3 s from the start,
    // and half a second is enough to reach them. Only the shake is off; the sound must still
    // arrive.
    c->m_enableShakeEvent = false;
    frames(1);
    seconds(0.5f);
    EXPECT_EQ(ear->sounds, std::vector<std::string>{"clank"});
    EXPECT_TRUE(ear->shakes.empty());

    SpineAnimationContral* d = prop(false, false);
    frames(1);
    seconds(0.5f);
    // The first prop has its shake switched off, so the single entry can only come from the
    // second. Its strength 2 is the number declared with the event, since the key in "b" gives
    // none.
    EXPECT_EQ(ear->shakes, std::vector<float>{2});
    (void)d;
}

TEST_F(PropsTest, ASwingWaitsItsDelayBeforeEachLegAndTurnsAtItsSpeed) {
    engine::Object* o = world.create("arm");
    auto* r = o->addComponent<RotateObject>();
    r->startAngle = 0;
    r->endAngle = 90;
    r->rotateSpd = 90;
    r->endDelay = 1;
    frames(1);
    // With the first frame this makes 1.0 s, the end of the delay. A leg of 90 degrees at 90 a
    // second takes one more second, so the four readings fall at about 1, 2, 3 and 4 s: still
    // down, up, still up, down again.
    seconds(0.98f);
    EXPECT_NEAR(o->transform().localAngle(), 0, 0.5f) << "waiting 1 s";
    seconds(1.02f);
    EXPECT_NEAR(o->transform().localAngle(), 90, 0.5f) << "up in 1 s";
    seconds(0.98f);
    EXPECT_NEAR(o->transform().localAngle(), 90, 0.5f) << "waiting again";
    seconds(1.02f);
    // Folds a full turn onto zero: an angle of 0 becomes 360 and one of 360 becomes 720, and both
    // leave a remainder of 0.
    EXPECT_NEAR(std::fmod(o->transform().localAngle() + 360, 360.0f), 0, 0.5f) << "back down";
}

TEST_F(PropsTest, TheDefaultSwingTakesThreeSecondsEachWay) {
    engine::Object* o = world.create("arm");
    o->addComponent<RotateObject>();
    seconds(3);
    // 180 degrees in 3 s are 60 a second on average, with both the angle range and the timing left
    // at the component's defaults.
    EXPECT_NEAR(o->transform().localAngle(), 180, 0.5f);
    seconds(3);
    EXPECT_NEAR(std::fmod(o->transform().localAngle() + 360, 360.0f), 0, 0.5f);
}

TEST_F(PropsTest, ASpinningPropTurnsThirtyDegreesASecondAboutItsUpAxis) {
    engine::Object* o = world.create("dish");
    auto* g = o->addComponent<GoRotate>();
    frames(1);
    seconds(3);
    // Three seconds at 30 degrees give 90. The extra first frame adds about 0.6 degrees, which the
    // tolerance covers.
    EXPECT_NEAR(g->angle(), 90, 1.5f);
    // The turn about the upright axis is shown by narrowing the width with the cosine of the
    // angle, which is 0 at 90 degrees; the height stays as it is.
    EXPECT_NEAR(o->transform().localScale().x, 0, 0.03f) << "edge-on at 90 degrees";
    EXPECT_EQ(o->transform().localScale().y, 1);
}

TEST_F(PropsTest, TheShockWaveRestartsEveryTwoSecondsAtTheDefaultSpeed) {
    engine::Object* o = engine::Resources::instantiate(world, "Prefabs/level/shockwave");
    auto* w = o->getComponent<WaveEft>();
    frames(1);
    seconds(1);
    // The wave grows by 0.3 a second and starts over at 0.6, so after 2 s. At about 2.1 s it has
    // only just begun again, hence the value below 0.1 further down.
    EXPECT_NEAR(w->material().getFloat("_curWaveDis"), 0.3f, 0.02f);
    EXPECT_EQ(w->material().getFloat("_distanceFactor"), 100);
    EXPECT_EQ(w->material().getFloat("_timeFactor"), -30);
    EXPECT_EQ(w->material().getFloat("_totalFactor"), 1);
    EXPECT_NEAR(w->material().getFloat("_waveWidth"), 0.3f, 1e-6f);
    seconds(1.1f);
    EXPECT_LT(w->material().getFloat("_curWaveDis"), 0.1f) << "restarted at 0.6";
}

class LightSpotTest : public PropsTest {
protected:
    // Gives the object both the tag and the layer of a map wall. The size is the full width, so a
    // wall 0.2 thick at x = 4 has its near face at 3.9.
    engine::Object* wall(const char* name, engine::Vec2 at, engine::Vec2 size) {
        engine::Object* o = mark(name, at);
        o->setTag("map");
        o->setLayer(engine::Layers::kMap);
        o->addComponent<engine::BoxCollider>()->setSize(size);
        return o;
    }
};

TEST_F(LightSpotTest, TheSpotFollowsTheRolesFacingToTheFirstMapWallAndStaysWhileHeStandsStill) {
    engine::Object* role = mark("lamp_man", {0, 0});
    role->addComponent<engine::Rigidbody>()->setBodyType(engine::BodyType::Kinematic);
    wall("north", {0, 3}, {10, 0.2f});
    engine::Object* east = wall("east", {4, 0}, {0.2f, 10});
    engine::Object* crate = mark("crate", {0, 1.5f});  // no "map" tag: the light passes it
    crate->addComponent<engine::BoxCollider>()->setSize({0.5f, 0.5f});
    engine::Object* spot = mark("spot", {-9, -9});
    auto* light = spot->addComponent<LightLogic>();
    light->mRole = engine::Ref<engine::Object>(role);
    frames(2);
    // The spot keeps the place it was put until the role moves or turns, even though there are
    // walls to hit from the start.
    EXPECT_NEAR(spot->transform().position().x, -9, 1e-4f) << "nothing moved yet";

    role->transform().setAngle(-90);  // facing +x
    frames(1);
    // The east wall's near face: 4 less half of its 0.2 thickness.
    EXPECT_NEAR(spot->transform().position().x, 3.9f, 1e-3f);
    EXPECT_NEAR(spot->transform().position().z, -4, 1e-4f);

    // Had the spot been worked out anew, it would now be at 4.9. It keeps 3.9 because the role has
    // neither moved nor turned.
    east->transform().setPosition({5, 0, 0});  // the wall moves; the role does not
    frames(2);
    EXPECT_NEAR(spot->transform().position().x, 3.9f, 1e-3f);

    light->mDir = LightLogic::LightDir_LEFT;  // 180 past the facing: -x, but nothing there
    role->transform().setAngle(0);
    frames(1);
    EXPECT_NEAR(spot->transform().position().x, 3.9f, 1e-3f) << "no wall that way: it stays";
    light->mDir = LightLogic::LightDir_FRONT;
    // One degree is enough of a turn to have the spot worked out again, after the role stood at 0.
    // The ray leans so little that it still crosses the crate, which is 0.25 wide to each side,
    // and ends at the north wall's face, 3 less 0.1.
    role->transform().setAngle(1);
    frames(1);
    EXPECT_NEAR(spot->transform().position().y, 2.9f, 1e-2f) << "front: the north wall, past the crate";
}

}  // namespace
}  // namespace zefCommon::testing
