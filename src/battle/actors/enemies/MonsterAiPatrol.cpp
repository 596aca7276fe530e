// Patrol: back and forth along the designer's path, looking round at each point; the events of path
// points; the timed events of a fighting enemy and the animation events that spawn from its bones.

#include <algorithm>

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/enemies/MonsterAiParts.h"
#include "battle/actors/enemies/MonsterPeers.h"
#include "battle/actors/soldier/playerContral.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/WorldText.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"

namespace zefCommon {

using namespace enemy;

namespace {
// World z written by each walking step; on arrival the enemy keeps the z it already has.
constexpr float kPatrolDepth = -2;
// The shrink's delay counts from the start of the message: the text grows until 0.5 s, stands
// until 3.5 s and is gone at 4 s.
constexpr float kMessageGrow = 0.5f;
constexpr float kMessageHold = 3.5f;
constexpr float kReleaseGap = 0.5f;
constexpr float kMinionDepth = -1.9f;
constexpr float kCalledObjectDepth = -0.4f;
constexpr float kShotDepth = -1.5f;
constexpr float kShotFan = 10;  // degrees between the projectiles of one "shoot"
constexpr float kMinionActiveDistance = 10000;

// Looks the name up in the rig's list. A missing skeleton or rig, or an empty or unknown name,
// gives 0, which leaves a caller's std::max wait unchanged.
float durationOf(const engine::Skeleton* s, const std::string& name) {
    if (!s || !s->rig() || name.empty()) return 0;
    for (const auto& a : s->rig()->animations)
        if (a.name == name) return a.duration;
    return 0;
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Patrol

void MonsterAi::monsterStateToScanning() {
    takeAnimationComponents();
    if (monsterState == MONSTER_STATE_DETH) return;  // a corpse does not walk again
    if (monsterState == MONSTER_STATE_DisActive) {
        // wakeUp() may leave the enemy in the wake-up state. The patrol then does not start here,
        // so the move animation below cannot replace the wake-up one.
        wakeUp();
        if (monsterState == MONSTER_STATE_WAKEUP) return;
    }
    if (monsterState == MONSTER_STATE_PAUSE) return;
    monsterState = MONSTER_STATE_Scanning;
    // The data holds hundredths of a unit a second, so 100 becomes a speed of 1.
    if (mMonsterData) mSpeed = mMonsterData->mMoveSpeed / 100;
    // The index is only tested here, not corrected: one outside the path skips the walk order, and
    // updateScanning clamps it later.
    if (mScanningPathIdx >= 0 && mScanningPathIdx < static_cast<int>(ScanningPath1.size()))
        MoveTo(ScanningPath1[static_cast<size_t>(mScanningPathIdx)].mPoint);
    if (mAnimaIdx != MONSTER_ANIMA_STATE_MOVE)
        playAnimation(monsterAnimaNameMove1, true, MONSTER_ANIMA_STATE_MOVE);
    if (auto* c = getComponent<engine::CircleCollider>()) c->setEnabled(false);
}

void MonsterAi::updateScanning(float dt) {
    // DoingScanningEvent holds the enemy on its point from the start of the point's events until
    // ScanningEventEnd. Without this test each frame on the point would start them again.
    if (m_freezPos || m_freezRotate || DoingScanningEvent) return;
    if (mAnimaIdx != MONSTER_ANIMA_STATE_MOVE)
        playAnimation(monsterAnimaNameMove1, true, MONSTER_ANIMA_STATE_MOVE);
    if (ScanningPath1.empty()) return;
    // Must follow the empty test: with no points the upper bound would be -1, below the lower one,
    // which std::clamp does not allow.
    mScanningPathIdx = std::clamp(mScanningPathIdx, 0, static_cast<int>(ScanningPath1.size()) - 1);
    const engine::Vec2 P = ScanningPath1[static_cast<size_t>(mScanningPathIdx)].mPoint;
    const engine::Vec2 me = position2D();
    const float dist = distance2D(me, P);
    // Within one plain step of the point the enemy counts as arrived: at speed 1 and dt 0.02 that
    // is 0.02 units. With speed and dt not negative, dist is above 0 inside this branch, so the
    // division by it is defined.
    if (dist > mSpeed * dt) {
        // The round is walked by position: a velocity left on the body (a walk order given as he
        // woke) would carry him off each point as he reaches it.
        stopBody();
        // (P - me) / dist is a unit vector, so the step's length depends on time and speed, not on
        // how far off the point is.
        const engine::Vec2 step = me + (P - me) * (dt * mSpeed * mSpeedMole / dist);
        transform().setPosition({step.x, step.y, kPatrolDepth});
        return;
    }
    // Snapping onto the point makes the distance 0 in the following frames, which keeps the enemy
    // in this arrival part while it looks round.
    transform().setPosition({P.x, P.y, transform().position().z});
    stopBody();
    if (mScanningAngle <= 0) {
        runScanningPointEvents();
        return;
    }
    // This part runs every frame while the enemy stands on the point. A running tween means the
    // look round has already begun; without the test four more would be queued each frame.
    if (engine::Tween::isTweening(object())) return;
    const float z = transform().localAngle();
    const float A = mScanningAngle;
    // d is the time to turn through A, and the delays chain the turns. With A 45 and mRotateSpeed
    // 90, d is 0.5: the enemy reaches z + 45 at 0.5 s, z - 45 at 1.5 s and z again at 2 s.
    const float d = A / mRotateSpeed;
    engine::Tween::rotate(object(), z + A, d);
    engine::Tween::rotate(object(), z - A, 2 * d).setDelay(d);
    engine::Tween::rotate(object(), z, d).setDelay(3 * d);
    // A turn from z to z that serves as the timer for the wait. It lasts 1 s, so it starts 1 s
    // early: with d 0.5 and a wait of 3 it starts at 4 s and ends at 5 s, which is 4 * d plus the
    // wait. The delay is held at 0 when that sum is below 1 s.
    engine::Tween::rotate(object(), z, 1)
        .setDelay(std::max(0.f, 4 * d + mScanningWaiteTime - 1))
        .linkTo(*this)
        .onComplete([this] {
            // The callback comes seconds later, when the enemy may have left its patrol for a
            // fight or died; the point's events must not run then.
            if (monsterState == MONSTER_STATE_Scanning) runScanningPointEvents();
        });
}

void MonsterAi::runScanningPointEvents() {
    if (ScanningPath1.empty()) return;
    // A copy, so the event list being run stays valid even if something changes ScanningPath1
    // meanwhile. The index relies on the clamp in updateScanning.
    const pathPoint point = ScanningPath1[static_cast<size_t>(mScanningPathIdx)];
    if (point.events.empty()) {
        toNextScanningPoint();
        return;
    }
    // Set before the events start, and cleared by ScanningEventEnd after the longest wait they ask
    // for.
    DoingScanningEvent = true;
    const float w = excutePathEvent(point);
    CallBackDelay(w, [this] { ScanningEventEnd(); });
}

void MonsterAi::ScanningEventEnd() {
    DoingScanningEvent = false;
    toNextScanningPoint();
}

void MonsterAi::toNextScanningPoint() {
    const int last = static_cast<int>(ScanningPath1.size()) - 1;
    if (last < 1) return;  // a patrol needs two points
    // The path is walked to and fro, without repeating an end point: three points give 0, 1, 2, 1,
    // 0, 1. Stepping past an end turns the direction and picks the neighbour of that end, which
    // exists because there are at least two points.
    if (mScanningPathIdxPlus) {
        mScanningPathIdx += 1;
        if (mScanningPathIdx > last) {
            mScanningPathIdx = last - 1;
            mScanningPathIdxPlus = false;
        }
    } else {
        mScanningPathIdx -= 1;
        if (mScanningPathIdx < 0) {
            mScanningPathIdx = 1;
            mScanningPathIdxPlus = true;
        }
    }
    // Only turns the enemy to the new point; the walking is done by updateScanning, which reads
    // the new index.
    LookAt(ScanningPath1[static_cast<size_t>(mScanningPathIdx)].mPoint, m_moveRotateTime);
    stopBody();
    if (mAnimaIdx != MONSTER_ANIMA_STATE_MOVE)
        playAnimation(monsterAnimaNameMove, true, MONSTER_ANIMA_STATE_MOVE);
}

// ---------------------------------------------------------------------------------------------------
// Path events

float MonsterAi::excutePathEvent(const pathPoint& point) {
    // The events are started together, not one after another, so the wait is the longest single
    // one rather than their sum.
    float w = 0;
    // Plays a named animation once and stretches the wait to its length. The animation state it
    // sets differs from the move state, so updateScanning starts the walk animation again once the
    // events are over.
    auto playOnce = [&](const std::string& name) {
        if (name.empty()) return;
        playAnimation(name, false, MONSTER_ANIMA_STATE_STANDBYWithGun);
        w = std::max(w, durationOf(skeletonAnimation.tryGet(), name));
    };
    // An event may lead to this enemy's own removal, so the loop checks that it still exists
    // before touching it for the next event.
    engine::Ref<engine::Component> self(this);
    for (const pathPointEvent& ev : point.events) {
        if (!self) return w;
        switch (ev.mEvent) {
            case monsterPathEvent_excuteAction:
                mAnimaIdx = MONSTER_ANIMA_STATE_STANDBYWithGun;
                if (ev.mStr.empty()) return w;  // the point's later events do not run
                playOnce(ev.mStr);
                break;
            case monsterPathEvent_throwbomb:
                playOnce(ev.mStr);
                break;
            case monsterPathEvent_showMessage:
                if (engine::Object* text = object().findChild("textObject")) {
                    if (auto* t = text->getComponent<engine::WorldText>()) t->setText(ev.mStr);
                    text->setActive(true);
                    // Starts from nothing so that the growth to full size is seen.
                    text->transform().setLocalScale({0, 0, 1});
                    engine::Tween::scale(*text, 1, kMessageGrow);
                    // The text may be gone by the time the shrink ends, so the callback holds a
                    // reference it can test instead of a bare pointer.
                    engine::Ref<engine::Object> ref(text);
                    engine::Tween::scale(*text, 0, kMessageGrow).setDelay(kMessageHold).onComplete([ref] {
                        if (ref) ref->setActive(false);
                    });
                }
                break;
            case monsterPathEvent_activeMonster: {
                playOnce(ev.mStr);
                // Seconds before the first clone appears; at 0 or less all clones are activated at
                // once.
                const float delay = ev.mFloaValue[0];
                int k = 0;
                for (const auto& o : ev.objList) {
                    engine::Object* original = o.tryGet();
                    if (!original) {
                        // An empty entry still uses up its place in the queue. With a delay of 2,
                        // the third entry appears at 2 * 0.5 + 2 = 3 s even if the second is
                        // empty.
                        ++k;
                        continue;
                    }
                    engine::Object* clone = cloneInPlace(world(), *original);
                    if (!clone) continue;
                    if (auto* m = clone->getComponent<MonsterAi>()) {
                        // The clone is put straight into the fight with the player as a target,
                        // before it is activated below.
                        m->monsterState = MONSTER_STATE_Attack;
                        if (playerContral* p = playerSoldier()) m->mcurAtkAblePlayer.emplace_back(p);
                    }
                    if (delay > 0) {
                        // cloneInPlace keeps the original's active flag, so a clone of an active
                        // original has to be hidden until its turn.
                        clone->setActive(false);
                        engine::Ref<engine::Object> ref(clone);
                        CallBackDelay(static_cast<float>(k) * kReleaseGap + delay,
                                      [this, ref] { ActiveObjectDelay(ref.tryGet()); });
                    } else {
                        clone->setActive(true);
                    }
                    ++k;
                }
                w = std::max(w, durationOf(skeletonAnimation.tryGet(), ev.mStr));
                break;
            }
            case monsterPathEvent_ScaleAction: {
                const float d = ev.mFloaValue[0];
                const float s = ev.mFloaValue[1];
                const float h = ev.mFloaValue[2];
                // Taken before the tween starts, as the size to return to. With d 0.5 and h 2 the
                // enemy grows until 0.5 s, holds until 2.5 s and is back at 3 s; with h at 0 or
                // less it keeps the new size.
                const engine::Vec3 before = transform().localScale();
                engine::Tween::scale(object(), engine::Vec3{s, s, s}, d);
                if (h > 0) engine::Tween::scale(object(), before, d).setDelay(d + h);
                w = std::max(w, h > 0 ? d + h : d);
                playOnce(ev.mStr);
                break;
            }
            case monsterPathEvent_ChangeAimType:
                mAimTarget = ev.mBoolValue;
                break;
            case monsterPathEvent_ActiveObject:
                if (engine::Object* original = ev.mObjectValue.tryGet()) {
                    engine::Object* clone = world().instantiate(*original, object().parent());
                    if (clone) {
                        // The clone hangs under this enemy's parent, so the original's world
                        // position is written after it is made. The original itself is left
                        // unchanged.
                        clone->transform().setPosition(original->transform().position());
                        clone->setActive(true);
                    }
                }
                break;
            case monsterPathEvent_ChangeSpeedMole:
                mSpeedMole = ev.mFloaValue[0];
                w = 0;
                break;
            case monsterPathEvent_toChaseAttack:
                mAttackState = Attack_state_chase;
                // A chasing enemy finds its own way, so the scripted attack path is dropped before
                // the switch to the attack.
                AttackPath1.clear();
                monsterState = MONSTER_STATE_Standby;
                ToAttackState();
                break;
            case monsterPathEvent_enableMonsterFire:
                // Switches the fire of the listed enemies, not of this one. Empty references and
                // objects without a MonsterAi are passed over.
                for (const auto& o : ev.objList)
                    if (o)
                        if (auto* m = o->getComponent<MonsterAi>()) m->enableFire = ev.mBoolValue;
                break;
            default:
                break;
        }
    }
    return w;
}

void MonsterAi::ActiveObjectDelay(engine::Object* obj) {
    // Null means that the clone was gone before its delay ran out.
    if (obj) obj->setActive(true);
}

// ---------------------------------------------------------------------------------------------------
// Timed events

void MonsterData::TimeEvent::update(MonsterAi& monster, float dt) {
    // An interval of 0, the default, switches the timer off. Neither mEnable nor the hit-point
    // range is tested in this method.
    if (mEventDelta <= 0) return;
    // The count runs below zero before the event stops: mLoopNum 1 fires and becomes 0, fires
    // again and becomes -1, then rests.
    if ((!mLoop && mLoopNum < 0) || monster.monsterState == MONSTER_STATE_DETH) return;
    mTimecount += dt;
    if (mTimecount < mEventDelta) return;
    // The overshoot is dropped, so the interval runs from the frame that fired: with an interval
    // of 2 and frames of 0.3 s, firings come about 2.1 s apart.
    mTimecount = 0;
    if (!mLoop) mLoopNum -= 1;
    switch (mtype) {
        case monster_TimeEvent_exctueAction:
            if (!mActionName.empty()) monster.playTimedAction(mActionName);
            monster.stopBody();
            break;
        case monster_TimeEvent_callMonster:
            for (const auto& o : mObjList) {
                if (!o) continue;
                if (engine::Object* clone = enemy::cloneInPlace(monster.world(), *o))
                    if (auto* m = clone->getComponent<MonsterAi>()) m->monsterState = MONSTER_STATE_Attack;
            }
            break;
        case monster_TimeEvent_changeAtkAction:
            if (monster.mAnimaIdx == MONSTER_ANIMA_STATE_ATTACK) {
                mTimecount = mEventDelta;  // again in the next frame
            } else {
                monster.monsterAnimaNameAtk = mStrValue;
            }
            monster.stopBody();
            break;
        case monster_TimeEvent_shoot:
            break;  // the animation's "shoot" events fire
        case monster_TimeEvent_CloneObject:
            if (engine::Object* original = mGameObjectValue.tryGet()) {
                engine::Object* clone = monster.world().instantiate(*original, nullptr);
                if (clone) {
                    clone->transform().setPosition(original->transform().position());
                    clone->setActive(true);
                }
            }
            break;
        // Activates the referenced object itself, where the clone event above makes a new copy at
        // each firing and leaves the original as it is.
        case monster_TimeEvent_ActiveObject:
            if (mGameObjectValue) mGameObjectValue->setActive(true);
            if (!mActionName.empty()) monster.playTimedAction(mActionName);
            break;
    }
}

void MonsterAi::playTimedAction(const std::string& name) {
    playAnimation(name, false, MONSTER_ANIMA_STATE_ATTACK);
    // Raised only if the skeleton has the animation; an unknown name lowers the flag, so it does
    // not claim an action that cannot play.
    mTimedActionPlaying = skeletonAnimation && skeletonAnimation->hasAnimation(name);
    stopBody();
}

// ---------------------------------------------------------------------------------------------------
// Animation events

void MonsterAi::spineEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& e) {
    // A death animation can carry events too; a dead enemy must not hit, call or shoot through
    // them.
    if (monsterState == MONSTER_STATE_DETH) return;
    if (e.name == "attacking1" || e.name == "attacking") {
        meleeHit(e);
    } else if (e.name == "call") {
        onCallEvent(e, entry.animationName());
    } else if (e.name == "shoot") {
        onShootEvent(e);
    }
}

void MonsterAi::onCallEvent(const engine::SkeletonEvent& e, const std::string& animation) {
    if (!mMonsterData) return;
    MonsterData::TimeEvent* ev = nullptr;
    // The first enabled call record that fits wins, so order in the list matters. A record without
    // an action name fits every animation.
    for (auto& t : mMonsterData->mTimeEvent)
        if (t.mtype == monster_TimeEvent_callMonster && t.mEnable &&
            (t.mActionName.empty() || t.mActionName == animation)) {
            ev = &t;
            break;
        }
    if (!ev) return;
    // mTmpValue picks the entry of mStrList that lists the bones allowed to call. With the entry
    // "left,right", an event with text "left" passes and "head" is ignored. It is a substring
    // test, so "arm1" also passes for "arm10". The default of -1 calls nothing.
    if (ev->MultipleShootInOnAction) {
        if (ev->mTmpValue < 0 || ev->mTmpValue >= static_cast<int>(ev->mStrList.size())) return;
        if (ev->mStrList[static_cast<size_t>(ev->mTmpValue)].find(e.text) == std::string::npos) return;
    }
    // The event's text names a bone to spawn at; without a skeleton or such a bone the enemy's own
    // position serves.
    engine::Vec3 origin = transform().position();
    if (skeleton)
        if (auto b = skeleton->boneWorldPosition(e.text)) origin = *b;
    const int level = mMonsterData->mLevel;
    // The values are copied before the first spawn, so the loop does not depend on ev, which
    // points into a vector.
    const std::string path = ev->mStrValue;
    const int count = ev->mIntValue;
    bool turned = false;
    for (int i = 0; i < count; ++i) {
        engine::Object* o = callUp(path, mMapObject.tryGet());
        if (!o) continue;
        o->setParent(object().parent());
        // MonsterData tells a called enemy from a plain object. The enemy takes its caller's level
        // and starts in the attack state.
        if (auto* data = o->getComponent<MonsterData>()) {
            data->mLevel = level;
            data->mActiveDistance = kMinionActiveDistance;
            if (auto* m = o->getComponent<MonsterAi>()) m->monsterState = MONSTER_STATE_Attack;
            o->transform().setPosition({origin.x, origin.y, kMinionDepth});
        } else {
            if (!turned) turned = true;
            // The event's integer is added to the object's own angle: an object at 90 with a value
            // of 45 ends at 135.
            o->transform().setAngle(o->transform().angle() + static_cast<float>(e.integer()));
            o->transform().setPosition({origin.x, origin.y, kCalledObjectDepth});
        }
    }
}

void MonsterAi::onShootEvent(const engine::SkeletonEvent& e) {
    if (!mMonsterData) return;
    const MonsterData::TimeEvent* ev = nullptr;
    // Unlike a call, a shot does not compare action names: the first enabled shoot record serves
    // every "shoot" event.
    for (const auto& t : mMonsterData->mTimeEvent)
        if (t.mtype == monster_TimeEvent_shoot && t.mEnable) {
            ev = &t;
            break;
        }
    if (!ev || ev->mIntValue <= 0) return;
    const int n = ev->mIntValue;
    engine::Vec3 origin = transform().position();
    if (skeleton)
        if (auto b = skeleton->boneWorldPosition(e.text)) origin = *b;
    const float z = transform().angle();
    const std::string path = ev->mStrValue;
    for (int j = 0; j < n; ++j) {
        // Centres the fan on the enemy's angle. With z 30, three shots go to 20, 30 and 40, and
        // two go to 25 and 35.
        const float a = z - kShotFan / 2 * static_cast<float>(n - 1) + kShotFan * static_cast<float>(j);
        engine::Object* shot = callUp(path, mMapObject.tryGet());
        if (!shot) continue;
        shot->setParent(object().parent());
        shot->transform().setPosition({origin.x, origin.y, kShotDepth});
        shot->transform().setAngle(a);
        const float speed = armProjectile(*shot, getDamage());
        // A shot at angle 0 flies along +y while unitAt counts from +x, hence the 90 degrees.
        // armProjectile supplies the speed, and a shot without a body gets no velocity here.
        if (auto* body = shot->getComponent<engine::Rigidbody>()) body->setVelocity(unitAt(a + 90) * speed);
    }
}

}  // namespace zefCommon
