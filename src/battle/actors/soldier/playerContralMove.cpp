// Movement with the move stick and the keys, turning to run, slow-downs and the camera's follow.

#include <cmath>

#include "battle/actors/soldier/SoldierShared.h"

#include <glm/geometric.hpp>
#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/progress/PlayerRole.h"
#include "core/services/androidMethd.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Joystick.h"
#include "ui/hud/BattleUi.h"

namespace zefCommon {

namespace {
constexpr float kDegToRad = 0.0174532925f;
/// Character 0 breaks into this speed below half of his hit points.
constexpr float kLowHealthSprint = 2.6f;
constexpr float kKnifeOnlyFactor = 0.85f;
// Multiplies with kKnifeOnlyFactor in changeMove(): a speed of 2 with both applied becomes 2 *
// 0.85 * 0.7 = 1.19.
constexpr float kFiringFactor = 0.7f;
/// Seconds without the fire stick before the body turns to where it runs.
constexpr float kTurnToRunDelay = 0.8f;
constexpr float kCameraLead = 0.5f;
// Applied once per call and not scaled by time, so the full lead of 0.5 takes about 50 calls.
constexpr float kCameraCreep = 0.01f;

bool gameActs() {
    return Global::mGameState == Game_State_Runing && Global::mCameraState == Camera_state_normal;
}

/// Marks a tutorial step done in the stored settings and reports it, the first time only.
void storeTutorialStep(const char* key, const char* event) {
    auto& settings = engine::Settings::current();
    if (settings.getString(key, "0") != "0") return;
    settings.setString(key, "1");
    settings.save();
    androidMethd::onEvent(event, "param,1");
}
}  // namespace

// Degrees from -180 to 180, with 0 along positive x: {0, 1} gives 90 and {0, -1} gives -90. A zero
// vector gives 0. The clamp keeps rounding from pushing the cosine past 1, where acos returns NaN.
float soldier::angleOf(engine::Vec2 d) {
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len == 0) return 0;
    const float a = std::acos(std::clamp(d.x / len, -1.f, 1.f)) / kDegToRad;
    return d.y < 0 ? -a : a;
}

// Ties the soldier to the HUD. The sticks are taken from it here, so until this has run the
// movement code finds no stick and keyboardMove() steers instead.
void playerContral::setUIData(BattleUi* uiobj) {
    if (!isPlayer() || !uiobj) return;
    mBulletUi = engine::Ref<BattleUi>(uiobj);
    uiobj->mKnifeFlag = mKnifeFlag;
    uiobj->updateHpPectet(1, mCurHp);
    mMoveStick = uiobj->m_moveStick;
    mShootStick = uiobj->m_shootStick;
    if (auto* fire = mShootStick.tryGet()) {
        fire->onMoveStart.add(*this, [this] { shootStickActive(); });
        fire->onMove.add(*this, [this](engine::Vec2 d) { ShootStickDrag(d); });
        fire->onRelease.add(*this, [this] { shootStickDisActive(); });
    }
    if (auto* move = mMoveStick.tryGet()) {
        move->onMoveStart.add(*this, [this] { MoveStickActive(); });
        move->onRelease.add(*this, [this] { MoveStickDisActive(); });
        move->onMove.add(*this, [this](engine::Vec2 d) { MoveStickDrag(d); });
    }
    uiobj->updateHpPectet(1, mCurHp);
    uiobj->updateGunIcon(mCurUsedGunIdx);
    uiobj->setLittleMap();
    if (Global::m_disableGun) uiobj->setDisableGunUI();
}

void playerContral::MoveStickActive() {
    if (!isPlayer()) return;
    m_movestickActive = true;
    if (Global::mIsTeachMove) {
        Global::mIsTeachMove = false;
        if (auto* ui = mBulletUi.tryGet())
            if (auto* teach = ui->mTeachObj.tryGet()) world().destroy(teach);
        storeTutorialStep("moveteach", "teach_move");
    }
    // cameraFollow() stands still while the screen is being dragged, so starting to move hands the
    // camera back to the soldier.
    Global::mDragingScreen = false;
    if (auto* cam = engine::Camera::main()) cam->object().sendMessage("strechFar");
    changeMove();
}

// A drag that arrives before any start does the start's work, which itself ends in changeMove().
void playerContral::MoveStickDrag(engine::Vec2) {
    if (!isPlayer()) return;
    if (m_movestickActive)
        changeMove();
    else
        MoveStickActive();
}

void playerContral::MoveStickDisActive() {
    if (!isPlayer()) return;
    if (auto* cam = engine::Camera::main()) cam->object().sendMessage("strechNear");
    // Done before the check for a strike, so the body stops even when the animation is left to
    // finish.
    if (auto* b = mRigibody.tryGet()) b->setVelocity({0, 0});
    // A strike in progress keeps its animation: the knife holds the soldier still until it ends.
    if (m_curAnimaidx == ROLE_ANIMATION_IDX_ATTACK) return;
    if (m_curAnimaidx != ROLE_ANIMATION_IDX_STANDBY) StandBy();
}

// The sprint replaces mMoveSpeed and is not a factor on it. With 100 at most, character 0 gets it
// at 49 points but not at 50.
float playerContral::baseMoveSpeed() const {
    if (mCurRole && mCurRole->mRoleId == 0 && mHpAll > 0 && mCurHp / mHpAll < 0.5f) return kLowHealthSprint;
    return mMoveSpeed;
}

void playerContral::changeMove() {
    if (!gameActs() || !isPlayer() || m_curAnimaidx == ROLE_ANIMATION_IDX_ATTACK) return;
    // Timed tasks need the soldier to stand still, so a move cancels the one in progress.
    StopProgressTask();
    auto* move = mMoveStick.tryGet();
    auto* fire = mShootStick.tryGet();
    const bool firing = fire && fire->touched();
    engine::Vec2 velocity{0, 0};
    if (move && move->touched()) {
        // Only the stick's direction is used, not how far it is pushed: a slight push gives the
        // same speed as a full one.
        moveAngel = soldier::angleOf(move->direction());
        float speed = baseMoveSpeed();
        if (Global::m_disableGun && mCurTriedGunIdx == -1) speed *= kKnifeOnlyFactor;
        if (firing) speed *= kFiringFactor;
        velocity = engine::Vec2{std::cos(moveAngel * kDegToRad), std::sin(moveAngel * kDegToRad)} * speed;
    }
    // The slow-down is applied here and left out of velocity itself, so a soldier slowed to 0
    // still counts as moving when the animation is chosen below.
    if (auto* b = mRigibody.tryGet()) b->setVelocity(velocity * mSlowDownMole);

    if (velocity == engine::Vec2{0, 0}) {
        if (m_curAnimaidx != ROLE_ANIMATION_IDX_STANDBY) StandBy();
        return;
    }
    if (firing) {
        // Holds the wait before turning at 0 while firing, so that it counts from the release of
        // the fire stick.
        mShootStickDisTime = 0;
        // Not wrapped at 180: aiming at 170 while moving at -170 counts as a turn-about.
        const float d = std::fabs(moveAngel - shootAngle);
        // Moving 45 to 90 degrees off the aim is a sidle; smaller and larger angles share the slow
        // walk. Aiming at 0, a move at 60 sidles, while one at 20 or 120 walks slowly.
        if (d >= 45 && d <= 90) {
            if (m_curAnimaidx != ROLE_ANIMATION_IDX_SIDLE) SlideMove();
        } else if (m_curAnimaidx != ROLE_ANIMATION_IDX_SLOWMOVE) {
            MoveSlow();
        }
        return;
    }
    if (m_curAnimaidx != ROLE_ANIMATION_IDX_FASTMOVE) MoveFast();
    // turnToRun() makes the turn at the moment the wait ends; this one serves the changes of
    // direction after it. Tweens still running are completed first so that two turns don't pull at
    // the same body.
    if (mShootStickDisTime >= kTurnToRunDelay && !m_lookAtEnemy) {
        engine::Tween::completeAll(object(), false);
        turnBody(moveAngel, 0.2f);
    }
}

void playerContral::keyboardMove(float) {
    if (!isPlayer()) return;
    auto* move = mMoveStick.tryGet();
    // The HUD's move stick answers WASD and the arrows itself; keys act here only without one.
    if (move) return;
    const engine::Input* input = world().service<engine::Input>();
    if (!input) return;
    // Opposite keys cancel each other, so holding both counts as no input on that axis.
    const float ax = (input->key("D") || input->key("Right") ? 1.f : 0.f) -
                     (input->key("A") || input->key("Left") ? 1.f : 0.f);
    const float ay = (input->key("W") || input->key("Up") ? 1.f : 0.f) -
                     (input->key("S") || input->key("Down") ? 1.f : 0.f);
    const bool pressed = ax != 0 || ay != 0;
    // The stick handlers run only when the keys change between pressed and released. With no move
    // stick, changeMove() sets the velocity to 0, which is why the velocity from the keys has to
    // be set after this call.
    if (pressed && !mKeysMoving) MoveStickActive();
    if (!pressed && mKeysMoving) MoveStickDisActive();
    mKeysMoving = pressed;
    if (!pressed) return;
    auto* fire = mShootStick.tryGet();
    float speed = baseMoveSpeed();
    if (fire && fire->touched()) speed *= kFiringFactor;
    moveAngel = soldier::angleOf({ax, ay});
    if (auto* b = mRigibody.tryGet()) b->setVelocity(engine::Vec2{ax, ay} * speed * mSlowDownMole);
}

// Counts up only in a fast run with the fire stick free. The step that reaches 0.8 seconds makes
// the turn, and later calls return early, so it happens once per wait. With m_lookAtEnemy set, the
// wait still runs out but the body keeps its direction.
void playerContral::turnToRun(float dt) {
    if (!isPlayer() || m_curAnimaidx != ROLE_ANIMATION_IDX_FASTMOVE) return;
    auto* fire = mShootStick.tryGet();
    const bool firing = fire && fire->touched();
    if (firing || mShootStickDisTime >= kTurnToRunDelay) return;
    mShootStickDisTime += dt;
    if (mShootStickDisTime >= kTurnToRunDelay && !m_lookAtEnemy) turnBody(moveAngel, 0.2f);
}

// Headings count from positive x, while the transform's angle is 90 less: a heading of 90,
// straight up, becomes 0. A time of 0 or less turns at once, after completing running tweens that
// could otherwise overwrite the angle.
void playerContral::turnBody(float angleDegrees, float time) {
    if (m_freezRotate) return;
    if (time <= 0) {
        engine::Tween::completeAll(object(), false);
        transform().setAngle(angleDegrees - 90);
        return;
    }
    engine::Tween::rotate(object(), angleDegrees - 90, time);
}

// Both sticks end up enabled, whatever they were before; the point is the passage through the
// disabled state.
void playerContral::DisJoyStick() {
    for (auto* stick : {mMoveStick.tryGet(), mShootStick.tryGet()}) {
        if (!stick) continue;
        stick->setEnabled(false);
        stick->setEnabled(true);
    }
}

// A new slow-down replaces the one in force: factors are not multiplied and times are not added.
void playerContral::setSlowDown(float mole, float time) {
    mSlowDownMole = mole;
    mSlowDownTime = time;
}

// Keeps the camera on the soldier with a lead of up to 0.5 towards the aim. The offset in
// mCamerOfeVec creeps a fixed step per call, so the view glides when the aim changes.
void playerContral::cameraFollow() {
    if (!isPlayer() || !gameActs() || Global::mLockGameCamer || Global::mDragingScreen) return;
    engine::Vec2 d{0, 0};
    if (auto* fire = mShootStick.tryGet(); fire && fire->touched()) {
        const engine::Vec2 raw = fire->direction();
        // A zero vector can't be normalized, so a touched but centred stick counts as no aim.
        if (glm::length(raw) > 0) d = glm::normalize(raw);
    }
    engine::Vec2 offset{mCamerOfeVec.x, mCamerOfeVec.y};
    const bool offsetZero = offset == engine::Vec2{0, 0};
    // With no aim the offset heads back to 0, and within 0.005 it snaps there, because a full step
    // of 0.01 would overshoot.
    if (d == engine::Vec2{0, 0} && !offsetZero) {
        d = -glm::normalize(offset);
        mCamerOftSpd = d;
        if (glm::length(offset) <= 0.005f) {
            offset = {0, 0};
            mCamerOftSpd = {0, 0};
        }
    } else {
        // The creep points from the present offset to the goal. Aiming right from {0, 0}, the gap
        // is {0.5, 0}, its direction {1, 0}, and the offset becomes {0.01, 0}.
        const engine::Vec2 v = kCameraLead * d - offset;
        if (v != engine::Vec2{0, 0}) mCamerOftSpd = glm::normalize(v);
    }
    offset += mCamerOftSpd * kCameraCreep;
    // On reaching the full lead the offset is put exactly on the goal, so steps can't carry it
    // further out.
    if (glm::length(offset) >= kCameraLead) offset = kCameraLead * d;
    // The creep back ends in the step it comes within reach of zero.
    const bool released =
        !(mShootStick && mShootStick->touched() && glm::length(mShootStick->direction()) > 0);
    if (released && glm::length(offset) <= 0.01f) offset = {0, 0};
    mCamerOfeVec = {offset.x, offset.y, 0};

    auto* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vec3 p = transform().position();
    const engine::Vec3 c = cam->object().transform().position();
    auto clampAxis = [](float v, float lo, float hi) { return v > hi ? hi : v < lo ? lo : v; };
    // The limits apply after the lead is added, so aiming at the edge of the map can't push the
    // camera past them. The camera keeps its own z.
    cam->object().transform().setPosition(
        {clampAxis(p.x + offset.x, Global::mCameraMinX, Global::mCameraMaxX),
         clampAxis(p.y + offset.y, Global::mCameraMinY, Global::mCameraMaxY), c.z});
}

}  // namespace zefCommon
