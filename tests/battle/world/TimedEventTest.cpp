// Map scripting by time: timed events, enemy loaders, the bomber, movers, the freeze switch and the
// spawn-area lines.

#include <functional>

#include "WorldFixture.h"
#include "battle/world/TimeEvent.h"

namespace zefCommon::testing {
namespace {

// Fixture for scripts that run on the clock. Each test sets a component's fields right after
// scripted() returns, before a frame has run, so the script starts with the test's values.
class TimedEventTest : public WorldTest {
protected:
    template <class T>
    T* scripted(const char* name, engine::Vec2 at = {0, 0}) {
        return mark(name, at)->addComponent<T>();
    }
    int copiesOf(const char* name) const { return countNamed(std::string(name) + "(Clone)"); }
    // Drops the depth, so that positions can be compared on the map plane alone.
    static engine::Vec2 at(const engine::Object& o) {
        const engine::Vec3 p = o.transform().position();
        return {p.x, p.y};
    }
};

TEST_F(TimedEventTest, EachKindActsOnItsListOnceTheDelayHasRunAndTheEventGoes) {
    using Target = const engine::Ref<engine::Object>&;
    const auto enemy = [](Target o) { return o.tryGet()->getComponent<MonsterAi>(); };
    // Each predicate tells whether the event has acted on its target. It is asked twice, and must
    // say no before the delay has run and yes after it.
    const std::vector<std::pair<TimeEvent_type, std::function<bool(Target)>>> cases{
        {TimeEvent_type_activeObject, [](Target o) { return o.tryGet()->activeSelf(); }},
        {TimeEvent_type_disActiveObject, [](Target o) { return !o.tryGet()->activeSelf(); }},
        {TimeEvent_type_destoryObject, [](Target o) { return gone(o); }},
        {TimeEvent_type_StopMonsterFire, [&](Target o) { return !enemy(o)->enableFire; }},
        {TimeEvent_type_ResumeMonsterFire, [&](Target o) { return enemy(o)->enableFire; }},
    };
    for (const auto& [kind, acted] : cases) {
        MonsterAi* target = monster({3, 3});
        // The target starts in the opposite of the state the event brings about: switched off just
        // for the activating kind, and holding fire just for the resuming kind. Otherwise the
        // predicate would be true before the event acts.
        target->object().setActive(kind != TimeEvent_type_activeObject);
        target->enableFire = kind != TimeEvent_type_ResumeMonsterFire;
        engine::Ref<engine::Object> targetRef(&target->object());
        auto* event = scripted<TimeEvent>("event");
        event->mEventType = kind;
        event->TimeDelta = 1;
        event->mListObject = {targetRef, {}};  // a lost entry is skipped
        engine::Ref<engine::Object> eventRef(&event->object());
        // The two waits bracket the delay of 1 s: nothing at 0.9 s, done at 1.1 s.
        seconds(0.9f);
        EXPECT_FALSE(acted(targetRef)) << kind;
        seconds(0.2f);
        EXPECT_TRUE(acted(targetRef)) << kind;
        EXPECT_TRUE(gone(eventRef)) << "without a loop the event removes its object";
        // The destroying kind has already removed its target; the others leave it behind for the
        // test to clear away.
        if (!gone(targetRef)) world.destroy(targetRef.tryGet());
        frames(1);
    }
}

TEST_F(TimedEventTest, TheClockStandsWhileTheGameIsNotRunningOrTheCameraMovesAndRestartsWhenSwitchedOn) {
    engine::Object* target = mark("target", {0, 0});
    target->setActive(false);
    auto* event = scripted<TimeEvent>("event");
    event->TimeDelta = 1;
    event->mListObject = {engine::Ref<engine::Object>(target)};
    // Of the 4.6 s that pass up to the check, just these 0.6 s count, so the event with its 1 s
    // delay must still be waiting.
    seconds(0.6f);
    Global::mGameState = Game_State_Pause;
    seconds(2);
    Global::mGameState = Game_State_Runing;
    Global::mCameraState = Camera_state_moveAction;
    seconds(2);
    Global::mCameraState = Camera_state_normal;
    EXPECT_FALSE(target->activeSelf());
    event->object().setActive(false);
    event->object().setActive(true);  // switched on again: the count starts over
    // Had the earlier 0.6 s been kept, the count would stand at 1.2 s here and the target would be
    // on. After the restart it takes the further 0.5 s to pass the delay.
    seconds(0.6f);
    EXPECT_FALSE(target->activeSelf());
    seconds(0.5f);
    EXPECT_TRUE(target->activeSelf());
}

TEST_F(TimedEventTest, ALoopingEventWithNoDelayCopiesItsEnemyEveryRunningFrameIntoTheAttack) {
    engine::Object* squad = mark("squad", {0, 0});
    MonsterAi* templ = monster({2, 2}, MONSTER_STATE_DisActive, "trooper");
    templ->object().setParent(squad);
    // The template itself stays off and in the DisActive state, while its copies are expected in
    // the Attack state.
    templ->object().setActive(false);
    auto* event = scripted<TimeEvent>("event");
    event->mEventType = TimeEvent_type_activeMonster;
    event->mLoop = true;
    event->mListObject = {engine::Ref<engine::Object>(&templ->object())};
    frames(3);
    ASSERT_EQ(squad->children().size(), 4u) << "the template and one copy a frame, below the same parent";
    // Index 0 is the template, so index 1 is the copy made in the first frame.
    engine::Object* copy = squad->children()[1].get();
    EXPECT_EQ(copy->name(), "trooper(Clone)");
    EXPECT_FALSE(copy->activeSelf()) << "the copy keeps the template's state";
    EXPECT_EQ(copy->getComponent<MonsterAi>()->monsterState, MONSTER_STATE_Attack);
    EXPECT_FALSE(event->object().destroyed());
}

TEST_F(TimedEventTest, ALoaderSpawnsItsWavesEveryDeltaAndThenGoes) {
    // Pairs of waves asked for and waves expected. A count of 0 still yields one wave.
    for (const auto& [waves, expected] : std::vector<std::pair<int, int>>{{3, 3}, {0, 1}}) {
        engine::Object* group = mark("group", {0, 0});
        engine::Object* templ = mark("raider", {1, 1}, group);
        templ->setActive(false);
        auto* loader = scripted<LoadEnemy>("loader");
        loader->mLoadWaves = waves;
        loader->mLoadObject = {engine::Ref<engine::Object>(templ)};
        engine::Ref<engine::Object> loaderRef(&loader->object());
        std::vector<float> spawnedAt;
        // Watches 8 s in steps of one 0.02 s frame. Three waves are due at about 2, 4 and 6 s,
        // which leaves time for a surplus fourth to show itself.
        for (float t = 0; t < 8; t += 0.02f) {
            const size_t before = group->children().size();
            frames(1);
            // The time is noted as the end of the frame just run. Growth is counted once a frame,
            // however many copies it brought.
            if (group->children().size() > before) spawnedAt.push_back(t + 0.02f);
        }
        // Must stop the test on a mismatch, since the next loop indexes spawnedAt up to the
        // expected count.
        ASSERT_EQ(static_cast<int>(spawnedAt.size()), expected) << waves;
        // The third wave, for example, is due at 6 s with 0.09 s of slack.
        for (int i = 0; i < expected; ++i) EXPECT_NEAR(spawnedAt[i], 2.0f * (i + 1), 0.03f * (i + 1)) << waves;  // a frame per wave at most
        EXPECT_TRUE(group->children().back()->activeSelf()) << "copies are switched on";
        EXPECT_TRUE(gone(loaderRef));
        // Takes the template and its copies along, so the next round counts from a fresh group.
        world.destroy(group);
    }
}

TEST_F(TimedEventTest, ABomberFacesItsTargetDropsEveryHalfSecondOfItsFlightAndGoesOnArrival) {
    engine::Object* sky = mark("sky", {0, 0});
    engine::Object* bomb = mark("bomblet", {0, 0}, sky);
    bomb->setActive(false);
    engine::Object* end = mark("end", {6, 0});
    engine::Object* plane = mark("plane", {0, 0}, sky);
    auto* dropper = plane->addComponent<DropBomb>();
    dropper->mTargetPos = engine::Ref<engine::Object>(end);
    dropper->m_dropGameobject = engine::Ref<engine::Object>(bomb);
    engine::Ref<engine::Object> planeRef(plane);
    Global::mGameState = Game_State_Pause;  // droppers fly in any state
    frames(1);
    // Turning the up axis by 270 degrees counter-clockwise makes it point along positive x,
    // towards the end marker at (6, 0).
    EXPECT_NEAR(plane->transform().angle(), 270, 0.01f) << "its up axis points east";
    seconds(1.01f);
    // The four children are the bomb template, the plane and two drops, which puts the first drop
    // at index 2.
    ASSERT_EQ(sky->children().size(), 4u) << "two drops in the first second";
    const engine::Object* first = sky->children()[2].get();
    EXPECT_NEAR(first->transform().position().z, -2, 1e-4f);
    EXPECT_GT(at(*first).x, 0) << "dropped under the plane on its way";
    // The first drop falls near x 1, after 0.5 s at 2 units a second, while the plane is by now
    // near x 2.
    EXPECT_LT(at(*first).x, at(*plane).x);
    seconds(2.1f);
    EXPECT_TRUE(gone(planeRef));
    // The plane is gone, so one is taken off for the template. The sixth drop would fall at the
    // moment of arrival, so either count is accepted.
    const size_t drops = sky->children().size() - 1;
    EXPECT_TRUE(drops == 5 || drops == 6) << drops << ": one each 0.5 s of the 3 s flight";
}

TEST_F(TimedEventTest, AMoverHeadsForWhereItsTargetWasWhenItStartedAndCanTakeItsObjectAlong) {
    playerContral* p = player({4, 0});
    for (const bool destroyAtEnd : {false, true}) {
        engine::Object* crate = mark("crate", {0, 0});
        crate->transform().setPosition({0, 0, -0.5f});
        // No target is set here, so the mover makes for the soldier, who stands at (4, 0) when the
        // move starts.
        auto* mover = crate->addComponent<MoveObject>();
        mover->m_time = 1;
        mover->m_delayTime = 0.5f;
        mover->m_endDestroyObject = destroyAtEnd;
        engine::Ref<engine::Object> crateRef(crate);
        seconds(0.4f);
        EXPECT_EQ(at(*crate), engine::Vec2(0, 0)) << "the delay runs first";
        // At 0.6 s the delay of 0.5 s is over and the destination has been taken, so the soldier's
        // next step must not bend the path.
        seconds(0.2f);
        moveTo(p, {4, 3});  // the soldier walks off during the move
        // Brings the total to 1.6 s, past the end of the move at 1.5 s.
        seconds(1);
        if (destroyAtEnd) {
            EXPECT_TRUE(gone(crateRef));
        } else {
            EXPECT_NEAR(at(*crate).x, 4, 1e-3f);
            EXPECT_NEAR(at(*crate).y, 0, 1e-3f);
            EXPECT_NEAR(crate->transform().position().z, -0.5f, 1e-5f) << "its own depth";
            EXPECT_EQ(crate->getComponent<MoveObject>(), nullptr) << "the mover removes itself";
            world.destroy(crate);
        }
        // Puts the soldier back so that the second round starts from the same layout.
        moveTo(p, {4, 0});
    }
}

TEST_F(TimedEventTest, TheFreezeSwitchSendsItsBitsToTheListedEnemiesAndReleasesThemWhenOff) {
    MonsterAi* guard = monster({1, 1});
    // Freezing the position adds 2 and freezing the rotation adds 4, hence 6 for both and 4 for
    // rotation alone.
    for (const auto& [pos, rot, bits] : std::vector<std::tuple<bool, bool, int>>{{true, true, 6}, {false, true, 4}}) {
        engine::Object* sw = mark("switch", {0, 0});
        // Kept off while its fields are filled in, because switching it on is what sends the bits
        // to the enemies.
        sw->setActive(false);
        auto* freeze = sw->addComponent<FreezTranform>();
        freeze->freezPosistion = pos;
        freeze->freezrtate = rot;
        freeze->m_freezedObjs = {engine::Ref<engine::Object>(&guard->object())};
        EXPECT_EQ(freeze->freezBits(), bits);
        sw->setActive(true);
        EXPECT_EQ(guard->m_freezPos, pos);
        EXPECT_TRUE(guard->m_freezRotate);
        sw->setActive(false);
        EXPECT_FALSE(guard->m_freezPos);
        EXPECT_FALSE(guard->m_freezRotate);
        world.destroy(sw);
    }
}

TEST_F(TimedEventTest, ASpawnAreaDrawsItsOutlineAndALineToEachEnemy) {
    auto* area = scripted<TriggerParam>("trigger", {1, 2});
    area->max_X = 3;
    area->max_Y = 1;
    area->gameobj = {{0.5f, engine::Ref<engine::Object>(mark("grunt", {5, 5}))}, {1, {}}};
    const auto lines = area->drawLine();
    // Four sides of the outline and one line to the grunt; the entry without an object draws none.
    ASSERT_EQ(lines.size(), 5u);
    // max_X and max_Y are half sizes around the centre (1, 2): x runs from 1 - 3 = -2 to 1 + 3 =
    // 4, and y from 1 to 3.
    EXPECT_EQ(lines[0].from, engine::Vec2(-2, 1));
    EXPECT_EQ(lines[1].to, engine::Vec2(4, 3));
    EXPECT_EQ(lines[4].from, engine::Vec2(1, 2));
    EXPECT_EQ(lines[4].to, engine::Vec2(5, 5));
}

}  // namespace
}  // namespace zefCommon::testing
