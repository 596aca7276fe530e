// Proximity triggers: arming, acting once a visit, delays, the actions of each kind, dialogues that
// wait for a running game, replays, and code pads.

#include "WorldFixture.h"
#include "engine/ui/EventSystem.h"

namespace zefCommon::testing {
namespace {

/// Records what the main camera is asked to shake.
class ShakeRecorder : public engine::Component {
public:
    // Registers shake under its name, so that a caller can reach it through the type description
    // without knowing this class.
    static void describe(engine::Type<ShakeRecorder>& type) { type.method("shake", &ShakeRecorder::shake); }
    void shake(float strength) { strengths.push_back(strength); }
    std::vector<float> strengths;
};

// Fixture that adds what triggers act on: the HUD's input object, whose switch tells whether the
// player's input was taken away, and a recorder on the camera that counts and measures shakes.
class TriggerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        hudInput = world.create("EventSystem", canvas);
        hud->mEventSystem = engine::Ref<engine::Object>(hudInput);
        shakes = camera->addComponent<ShakeRecorder>();
    }
    // By default the trigger sits 0.5 units from the origin with a reach of 1, so a soldier at the
    // origin sets it off without moving. Removal after the act is turned off, so the trigger can
    // still be inspected; tests that need it turn it on before the first frame.
    nearToRoleLogic* trigger(NearToRoleType kind, engine::Vec2 at = {0.5f, 0}, float distance = 1) {
        engine::Object* o = mark("trigger", at);
        auto* t = o->addComponent<nearToRoleLogic>();
        t->mLogicType = kind;
        t->mDistance = distance;
        t->mEventEndDestroy = false;
        return t;
    }
    engine::Object* hudInput = nullptr;
    ShakeRecorder* shakes = nullptr;
};

TEST_F(TriggerTest, ATriggerActsOnceAVisitAndReArmsAfterTheSoldierLeftThreeTimesItsDistance) {
    playerContral* p = player({10, 0});
    nearToRoleLogic* t = trigger(NearToRoleType_shakeScreen, {0, 0}, 2);
    frames(1);
    // Just inside the reach of 2, coming from 10 units away.
    moveTo(p, {1.9f, 0});
    frames(1);
    EXPECT_EQ(shakes->strengths.size(), 1u);
    moveTo(p, {5.5f, 0});  // still within 6
    // Longer than the 2 s hold-off, so in what follows just the 6-unit circle can be what keeps
    // the trigger quiet.
    seconds(3);
    moveTo(p, {1, 0});
    seconds(1);
    EXPECT_EQ(shakes->strengths.size(), 1u) << "no second act before leaving the 6-unit circle";
    // Beyond 3 x 2 = 6 units, which arms the trigger for another visit.
    moveTo(p, {6.5f, 0});
    frames(2);
    moveTo(p, {1, 0});
    frames(2);
    EXPECT_EQ(shakes->strengths.size(), 2u);

    // Straight out and back in: the hold-off of 2 s from arming runs first.
    moveTo(p, {7, 0});
    frames(2);
    moveTo(p, {1, 0});
    seconds(1);
    EXPECT_EQ(shakes->strengths.size(), 2u) << "the 2 s hold-off";
    moveTo(p, {7, 0});
    // Together with the 1 s before it, more than 2 s have passed since the last arming, so the
    // return can act.
    seconds(1.2f);
    moveTo(p, {1, 0});
    frames(2);
    EXPECT_EQ(shakes->strengths.size(), 3u);
    (void)t;
}

TEST_F(TriggerTest, AWaitingTriggerActsAfterItsDelayEvenWhenTheSoldierWalkedAway) {
    playerContral* p = player({0, 0});
    nearToRoleLogic* t = trigger(NearToRoleType_shakeScreen);
    t->mWaiteTime = 3;
    t->mFloatValue = 2;
    frames(1);
    // Far out of reach once the trigger has armed; the delay must go on without the soldier.
    moveTo(p, {30, 0});
    seconds(2.9f);
    EXPECT_TRUE(shakes->strengths.empty());
    // Moves the time from 2.9 s to 3.1 s, across the delay of 3 s.
    seconds(0.2f);
    ASSERT_EQ(shakes->strengths.size(), 1u);
    // mFloatValue arrives at the camera as the strength of the shake.
    EXPECT_FLOAT_EQ(shakes->strengths[0], 2);
}

TEST_F(TriggerTest, EachKindActsOnWhatItNames) {
    playerContral* p = player({0, 0});
    playerContral* mate = makeSoldier("role_1", 1, {9, 9});
    // Both soldiers must be in the list, so that the case about following can tell the team-mate
    // from the soldier the player controls.
    Global::players = {engine::Ref<playerContral>(p), engine::Ref<playerContral>(mate)};
    engine::Object* hudPart = world.create("btn_prop_2", canvas);
    hudPart->setActive(false);

    // Each case fills in a trigger with setUp and looks at the result with check after two frames.
    struct Case {
        const char* what;
        NearToRoleType kind;
        std::function<void(nearToRoleLogic&)> setUp;
        std::function<void()> check;
    };
    // Declared outside the table because the lambdas hold them by reference: what a setUp stores
    // here is read by its own check and, for box, by later cases.
    engine::Object* box = nullptr;
    MonsterAi* enemy = nullptr;
    engine::Object* target = nullptr;
    // The order matters. The barrier is made by the case that turns its collider off, then reused
    // by the one that turns it on and by the one that switches the whole object off.
    const std::vector<Case> cases{
        {"show a message", NearToRoleType_showMsg,
         [](nearToRoleLogic& t) { t.mStrData = "Radio: gate ahead"; },
         [&] { EXPECT_EQ(hud->mNotice, "Radio: gate ahead"); }},
        {"switch an enemy on and wake it", NearToRoleType_ActiveObj,
         [&](nearToRoleLogic& t) {
             enemy = monster({4, 4}, MONSTER_STATE_DisActive);
             // Off and in the DisActive state, so the check can tell that the trigger did both
             // things: switched the object on and moved the enemy to Standby.
             enemy->object().setActive(false);
             t.mGameObjectValue = engine::Ref<engine::Object>(&enemy->object());
         },
         [&] {
             EXPECT_TRUE(enemy->object().activeSelf());
             EXPECT_EQ(enemy->monsterState, MONSTER_STATE_Standby);
         }},
        {"play an animation", NearToRoleType_PlaySpineAction,
         [&](nearToRoleLogic& t) {
             target = mark("gate_rig", {5, 5});
             auto* sk = target->addComponent<engine::Skeleton>();
             sk->setRig("rigs/door_gate");
             t.mSpineAmima = engine::Ref<engine::Skeleton>(sk);
             t.mStrData = "open";
         },
         [&] { EXPECT_EQ(target->getComponent<engine::Skeleton>()->current(0)->animationName(), "open"); }},
        {"collider off", NearToRoleType_DisPhysicsBox,
         [&](nearToRoleLogic& t) {
             box = mark("barrier", {6, 6});
             box->addComponent<engine::BoxCollider>();
             t.mGameObjectValue = engine::Ref<engine::Object>(box);
         },
         [&] { EXPECT_FALSE(box->getComponent<engine::BoxCollider>()->enabled()); }},
        {"collider on", NearToRoleType_ActivePhysicsBox,
         [&](nearToRoleLogic& t) { t.mGameObjectValue = engine::Ref<engine::Object>(box); },
         [&] { EXPECT_TRUE(box->getComponent<engine::BoxCollider>()->enabled()); }},
        {"switch off", NearToRoleType_DisableObj,
         [&](nearToRoleLogic& t) { t.mGameObjectValue = engine::Ref<engine::Object>(box); },
         [&] { EXPECT_FALSE(box->activeSelf()); }},
        {"shake with 5 when no strength is given", NearToRoleType_shakeScreen, [](nearToRoleLogic&) {},
         [&] { EXPECT_FLOAT_EQ(shakes->strengths.back(), 5); }},
        {"add a HUD part", NearToRoleType_addUIObj,
         [](nearToRoleLogic& t) {
             t.mStrData = "Prefabs/Mapguide";
             // Asks for removal after the act, yet this kind keeps its trigger; the loop below
             // checks that.
             t.mEventEndDestroy = true;
         },
         [&] { EXPECT_NE(canvas->findChild("Mapguide(Clone)"), nullptr); }},
        {"show a HUD part", NearToRoleType_enableUi,
         [](nearToRoleLogic& t) {
             t.mStrData = "btn_prop_2";
             t.mBooleabValue = true;
         },
         [&] { EXPECT_TRUE(hudPart->activeSelf()); }},
        {"lock the camera on a place", NearToRoleType_CameraLock,
         [&](nearToRoleLogic& t) {
             t.mBooleabValue = true;
             t.mGameObjectValue = engine::Ref<engine::Object>(mark("lookout", {3, 2}));
         },
         [&] {
             EXPECT_TRUE(Global::mLockGameCamer);
             // The camera needs time to get there. It ends above the marker at (3, 2) and keeps
             // its depth of -10.
             seconds(1.1f);
             EXPECT_EQ(camera->transform().position(), engine::Vec3(3, 2, -10));
         }},
        {"move the soldier", NearToRoleType_ChangeRolePosition,
         [&](nearToRoleLogic& t) {
             // Close to the origin on purpose. From (0.3, 0.4) the soldier is about 0.45 units
             // from the triggers at (0.5, 0), still within their reach of 1 for the cases that
             // follow.
             t.mGameObjectValue = engine::Ref<engine::Object>(mark("far_side", {0.3f, 0.4f}));
         },
         [&] { EXPECT_FLOAT_EQ(p->transform().position().y, 0.4f); }},
        {"wake a switched-off enemy into patrol", NearToRoleType_ChangeMonsterAiState,
         [&](nearToRoleLogic& t) {
             enemy = monster({4, -4}, MONSTER_STATE_DisActive);
             enemy->object().setActive(false);
             t.mGameObjectValue = engine::Ref<engine::Object>(&enemy->object());
             t.monsterState = MONSTER_STATE_Standby;
         },
         [&] {
             EXPECT_TRUE(enemy->object().activeSelf());
             EXPECT_EQ(enemy->monsterState, MONSTER_STATE_Standby);
         }},
        {"an attacking enemy gives chase", NearToRoleType_ChangeToAttack_def,
         [&](nearToRoleLogic& t) {
             // Begins in Attack, since this kind changes the attack state, not the main state.
             enemy = monster({-4, -4}, MONSTER_STATE_Attack);
             t.mGameObjectValue = engine::Ref<engine::Object>(&enemy->object());
         },
         [&] { EXPECT_EQ(enemy->AttackState(), Attack_state_chase); }},
        {"camera bounds, top right", NearToRoleType_maxCameraPos,
         [](nearToRoleLogic& t) {
             t.mVec2 = {12, 6};
         },
         [&] { EXPECT_EQ(engine::Vec2(Global::mCameraMaxX, Global::mCameraMaxY), engine::Vec2(12, 6)); }},
        {"camera bounds, bottom left", NearToRoleType_minCameraPos,
         [](nearToRoleLogic& t) {
             t.mVec2 = {-12, -6};
         },
         [&] { EXPECT_EQ(engine::Vec2(Global::mCameraMinX, Global::mCameraMinY), engine::Vec2(-12, -6)); }},
        {"spotlight", NearToRoleType_focusTarget,
         [&](nearToRoleLogic& t) {
             t.mGameObjectValue = engine::Ref<engine::Object>(mark("lever", {1, 1}));
             t.mStrData = "Pull the lever";
         },
         [&] { EXPECT_EQ(hud->mNotice, "Pull the lever"); }},
        {"talk button", NearToRoleType_showNotifaction, [](nearToRoleLogic& t) { t.mIntValue = 8; },
         [&] { EXPECT_EQ(hud->m_cinemaTagIdx, 8); }},
        {"guns back", NearToRoleType_resumeUseGun, [](nearToRoleLogic&) { Global::m_disableGun = true; },
         [&] { EXPECT_FALSE(Global::m_disableGun); }},
        {"boss warning", NearToRoleType_showwaring, [](nearToRoleLogic&) {},
         [&] { EXPECT_TRUE(Global::showBossWaring); }},
        {"team-mates stop following", NearToRoleType_enableFollowRole,
         [](nearToRoleLogic& t) { t.mBooleabValue = false; },
         [&] {
             // The team-mate's control is switched off while the player's own soldier keeps his.
             EXPECT_FALSE(mate->enabled());
             EXPECT_TRUE(p->enabled());
         }},
        {"fail the mission, keeping the cause that stands", NearToRoleType_GameFailed,
         [](nearToRoleLogic&) { Global::faildType = "killed by mine"; },
         [&] {
             // The cause was set before the trigger acted and must not be overwritten by the
             // failure.
             EXPECT_EQ(Global::mGameState, Game_State_faild);
             EXPECT_EQ(Global::faildType, "killed by mine");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the game back into the running state before each case, whatever the one before did
        // to it.
        Global::mGameState = Game_State_Runing;
        nearToRoleLogic* t = trigger(c.kind);
        // A reference, not a pointer, because the trigger may have removed itself by the time it
        // is looked at.
        engine::Ref<engine::Object> own(&t->object());
        c.setUp(*t);
        frames(2);
        c.check();
        if (c.kind == NearToRoleType_addUIObj) {
            EXPECT_FALSE(gone(own)) << "adding a HUD part keeps the trigger";
        }
        // A trigger left standing could act again during a later case and blur its result.
        if (!gone(own)) world.destroy(own.tryGet());
        frames(1);
    }
}

TEST_F(TriggerTest, TheDestroyKindRemovesItsObject) {
    player();
    // The helper turns off removal after the act, so the removal seen here is the act itself.
    engine::Ref<engine::Object> own(&trigger(NearToRoleType_Destory)->object());
    frames(2);
    EXPECT_TRUE(gone(own));
}

TEST_F(TriggerTest, ACameraMoveHoldsTheBattleGoesThereAndBackAndThenRemovesTheTrigger) {
    player();
    nearToRoleLogic* t = trigger(NearToRoleType_MoveCamera);
    t->mGameObjectValue = engine::Ref<engine::Object>(mark("bridge", {4, 0}));
    t->mFloatValue = 0.5f;
    t->mIntValue = 1;
    // The removal has to wait until the camera is back, as the checks below show.
    t->mEventEndDestroy = true;
    engine::Ref<engine::Object> own(&t->object());
    frames(2);
    EXPECT_EQ(Global::mCameraState, Camera_state_moveAction);
    EXPECT_FALSE(hudInput->activeSelf());
    // After this second the camera stands at the bridge, x 4; 1.1 s later it is back at x 0 and
    // the battle goes on.
    seconds(1);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 4);
    seconds(1.1f);
    EXPECT_EQ(Global::mCameraState, Camera_state_normal);
    EXPECT_TRUE(hudInput->activeSelf());
    EXPECT_FLOAT_EQ(camera->transform().position().x, 0);
    // The trigger goes on a later frame than the one that hands the controls back.
    frames(1);
    EXPECT_TRUE(gone(own));
}

TEST_F(TriggerTest, HidingTheSoldierTakesTheControlsAway) {
    playerContral* p = player();
    trigger(NearToRoleType_enableRole)->mBooleabValue = false;
    frames(2);
    // The soldier is hidden by turning off the drawing of the skeleton.
    EXPECT_FALSE(p->getComponent<engine::Skeleton>()->enabled());
    EXPECT_FALSE(hudInput->activeSelf());
    EXPECT_FALSE(moveStick->enabled());
    EXPECT_FALSE(fireStick->enabled());
}

TEST_F(TriggerTest, ADialogueTriggerWaitsForARunningGameAndGivesTheControlsBackAfterwards) {
    player();
    nearToRoleLogic* t = trigger(NearToRoleType_addCinema);
    t->mIntValue = 3;
    t->mWaiteTime = 0.5f;
    t->mEventEndDestroy = true;
    // Enough to arm the trigger, but far short of its 0.5 s delay.
    frames(2);
    Global::mGameState = Game_State_Pause;  // the pause menu opened meanwhile
    // The delay runs out during the pause, and the trigger has to hold its dialogue back.
    seconds(1);
    EXPECT_EQ(Global::mCurCinemaIdx, -1) << "no dialogue over the pause menu";
    Global::mGameState = Game_State_Runing;
    // One running frame is enough: the wait is not counted again after the pause.
    frames(1);
    EXPECT_EQ(Global::mCurCinemaIdx, 3);
    EXPECT_FALSE(moveStick->enabled());
    auto* view = world.findComponent<CinemaView>();
    ASSERT_NE(view, nullptr);
    // Gives the view a frame before the dialogue is stepped through.
    frames(1);
    // Four steps bring this dialogue to its end, which is what returns the sticks.
    for (int i = 0; i < 4; ++i) view->nextCinema();
    EXPECT_TRUE(moveStick->enabled());
    EXPECT_TRUE(fireStick->enabled());
}

TEST_F(TriggerTest, OnAWonMissionsReplayADialogueTriggerStaysSilent) {
    player();
    LevelData level;
    level.mId = 1;
    level.mType = 0;
    Global::mLevelData.add(1, level);
    PlayerData::mCurFightLevel = 1;
    // Mission 1 is being played while mission 3 is already open, which marks it as won before.
    PlayerData::setOpenedLevel(3);
    nearToRoleLogic* t = trigger(NearToRoleType_addCinema);
    t->mIntValue = 3;
    engine::Object* reward = mark("reward", {2, 2});
    reward->setActive(false);
    t->mGameObjectValue = engine::Ref<engine::Object>(reward);
    seconds(5);
    EXPECT_EQ(world.findComponent<CinemaView>(), nullptr);
    EXPECT_TRUE(t->mActive) << "it stays armed and never acts";
    // The object tied to the dialogue stays off as well, so a silent trigger does not hand out
    // what would follow the talk.
    EXPECT_FALSE(reward->activeSelf());
}

TEST_F(TriggerTest, NoTriggerArmsWhileADialogueIsShown) {
    playerContral* p = player({10, 0});
    trigger(NearToRoleType_shakeScreen);
    Global::mshowCinema = true;
    // Well within reach, but the dialogue flag keeps the trigger from arming.
    moveTo(p, {0, 0});
    seconds(1);
    EXPECT_TRUE(shakes->strengths.empty());
    Global::mshowCinema = false;
    // The visit was not used up by the wait: as soon as the flag drops, the soldier already
    // standing there sets the trigger off.
    frames(1);
    EXPECT_EQ(shakes->strengths.size(), 1u);
}

TEST_F(TriggerTest, AfterACodePadTheControlsComeBackAndOnlyTheRightCodeOpensTheWay) {
    player();
    // The wrong code goes first. Each round makes its own door and trigger, so the second does not
    // depend on the first.
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "right code" : "wrong code");
        engine::Object* door = mark("service_door", {3, 3});
        door->setActive(false);
        nearToRoleLogic* t = trigger(NearToRoleType_addCinema);
        // Entry 8 is a code pad: the digits 1, 2 are accepted, and 1, 3 are refused.
        t->mIntValue = 8;
        t->mEventEndDestroy = true;
        t->mGameObjectValue = engine::Ref<engine::Object>(door);
        frames(2);
        auto* view = world.findComponent<CinemaView>();
        ASSERT_NE(view, nullptr);
        view->keyInPutPwd(1);
        view->keyInPutPwd(right ? 2 : 3);
        view->submitPwd();
        // The controls return within submitPwd itself and for either code, as no frame has run
        // since.
        EXPECT_TRUE(moveStick->enabled());
        EXPECT_TRUE(fireStick->enabled());
        // The door's state must equal right: open after 1, 2 and still off after 1, 3.
        EXPECT_EQ(door->activeSelf(), right);
        // Leaves time between the rounds, because the second looks up a CinemaView again and must
        // get its own.
        seconds(1.5f);
    }
}

}  // namespace
}  // namespace zefCommon::testing
