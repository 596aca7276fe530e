// Attack: the set-up, allies' alarm, the choice of target, the chase over the waypoint graph, the
// scripted attack path, the fire test, shots with their magazine, melee hits and grenade fans.

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/enemies/MonsterAiParts.h"
#include "battle/actors/enemies/MonsterPeers.h"
#include "battle/actors/map/MapScript.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/BulletLogic.h"
#include "battle/actors/weapons/RocketLogic.h"
#include "core/config/Global.h"
#include "engine/base/Random.h"
#include "engine/light/LightCone.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"

namespace zefCommon {

using namespace enemy;

namespace {
constexpr float kTalkSeconds = 1.67f;
// Half the size of the area around the camera in which guns may fire, in world units.
constexpr float kScreenHalfWidth = 5.8f;
constexpr float kScreenHalfHeight = 3.7f;
// Start value for the nearest-target search; a soldier at this distance or beyond is not picked by
// it.
constexpr float kFarAway = 111111;
constexpr float kWaypointReach = 0.1f;
constexpr float kGrenadeGap = 0.4f;
constexpr float kGrenadeFan = 15;
constexpr float kGrenadePush = 500;
constexpr float kGrenadeSpin = 10;
constexpr float kGrenadeDamageFactor = 4.5f;
constexpr float kBulletDepth = -2.1f;
constexpr float kWalkDepth = -2;
constexpr float kFlyDepth = -6;
const char* const kFirstMuzzle = "gun_pistol_1";
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Set-up

void MonsterAi::ToAttackState() {
    // Moves the enemy into the attack, after waking it if need be. The set-up inside the state
    // check runs once per entry; a repeat call only renews the speed, the target hostage, the
    // light and the list entry.
    takeAnimationComponents();
    if (monsterState == MONSTER_STATE_WAKEUP) return;
    if (m_talkAnima && !m_istalk) {
        m_istalk = true;
        engine::Object& bubble = m_talkAnima->object();
        bubble.setActive(true);
        // The bubble is destroyed after its time, so the reference to it is dropped below and it
        // shows only once.
        world().destroy(&bubble, kTalkSeconds);
        m_talkAnima->onEvent(*this, [this](engine::TrackEntry&, const engine::SkeletonEvent& e) {
            if (e.name == "playsound") playSound(e.text);
        });
        m_talkAnima.reset();
    }
    // A static camera raises its alarm and does not enter the attack state itself.
    if (isStaticBody() && monsterType == monster_type_camer) {
        soundCameraAlarm();
        return;
    }
    if (monsterState == MONSTER_STATE_DETH) return;
    if (monsterState == MONSTER_STATE_DisActive) {
        wakeUp();
        if (monsterState == MONSTER_STATE_WAKEUP) return;
    }
    if (monsterState == MONSTER_STATE_Standby && !m_wakeUpAction.empty()) {
        toWakeUpState();
        return;
    }
    if (monsterState == MONSTER_STATE_PAUSE) return;
    if (mTargetCivilian) {
        mTargetEnemy = mTargetCivilian;
    }
    // Ends the look-round turns and other tweens on this object, which would go on turning it
    // against the aim.
    engine::Tween::killAll(object());
    mVigilanceTurns.clear();
    if (mMonsterData) mSpeed = mMonsterData->mMoveSpeed_atk / 100;

    if (monsterState != MONSTER_STATE_Attack) {
        // Set before the allies are called. Two enemies that list each other would otherwise alert
        // one another without end; now the call that comes back finds this state and skips the
        // block.
        monsterState = MONSTER_STATE_Attack;
        activeOthers(nullptr);
        if (AttackPath1.empty()) {
            mAttackState = Attack_state_chase;
            // The alert switches this collider off; chasing enemies of these two types on the
            // ground get it back.
            if ((monsterType == monster_type_boss || monsterType == monster_type_normal) && !mInTheAir)
                if (auto* c = getComponent<engine::CircleCollider>()) c->setEnabled(true);
        } else {
            // True walks the path towards higher indices, false back towards the start index.
            mAttackPathIdxFalg = true;
            mAttackState = Attack_state_def;
            if (mAnimaIdx != MONSTER_ANIMA_STATE_MOVE)
                playAnimation(monsterAnimaNameMove, true, MONSTER_ANIMA_STATE_MOVE);
        }
        // Without a soldier seen so far, the player is the first target. The static players are
        // added next, each once.
        if (mcurAtkAblePlayer.empty())
            if (playerContral* p = playerSoldier()) mcurAtkAblePlayer.emplace_back(p);
        for (const auto& s : Global::staticPlayers)
            if (s && std::none_of(mcurAtkAblePlayer.begin(), mcurAtkAblePlayer.end(),
                                  [&](const auto& k) { return k.tryGet() == s.tryGet(); }))
                mcurAtkAblePlayer.push_back(s);
    }
    monsterState = MONSTER_STATE_Attack;
    if (dlight) dlight->object().setActive(false);
    // The list takes each enemy once, and the soldier refreshes after the entry is in.
    auto& list = Global::m_unStealthAblemonster;
    if (std::none_of(list.begin(), list.end(), [this](const auto& m) { return m.tryGet() == this; }))
        list.emplace_back(this);
    if (playerContral* p = playerSoldier()) p->flushStealthAtk();
}

// Alerts the allies listed in this enemy's data and gives each the soldier as a target. With null,
// the player's soldier is used.
void MonsterAi::activeOthers(playerContral* p) {
    if (!p) p = playerSoldier();
    if (!mMonsterData) return;
    // Copied: an ally's alarm may reach back into this enemy's data.
    const auto allies = mMonsterData->objActivedAfterActive;
    for (const auto& o : allies) {
        engine::Object* ally = o.tryGet();
        if (!ally) continue;
        MonsterAi* other = nullptr;
        if (monsterType == monster_type_camer) {
            // A camera's list serves as templates: a copy is placed and alerted, and the listed
            // object itself is not.
            engine::Object* clone = cloneInPlace(world(), *ally);
            other = clone ? clone->getComponent<MonsterAi>() : nullptr;
            if (other) other->monsterState = MONSTER_STATE_Attack;  // attacks when it first runs
        } else {
            other = ally->getComponent<MonsterAi>();
            // An enemy may be in its own list; it must not alert itself again.
            if (other && other != this) {
                // A dead or frozen ally stays as it is; a dormant one shows itself first.
                if (other->monsterState == MONSTER_STATE_DisActive) other->wakeUp();
                // An ally with a wake-up action plays it first. ToAttackState then returns early
                // as long as it is in the wake-up state.
                if (!other->m_wakeUpAction.empty()) other->toWakeUpState();
                other->ToAttackState();
            }
        }
        // Done after the alert and whatever its outcome, so an ally still waking up already knows
        // its target.
        if (other && p &&
            std::none_of(other->mcurAtkAblePlayer.begin(), other->mcurAtkAblePlayer.end(),
                         [&](const auto& k) { return k.tryGet() == p; }))
            other->mcurAtkAblePlayer.emplace_back(p);
    }
}

// Picks the hostage if there is one, else the nearest soldier in the list, else the player's
// soldier. With none of these the target becomes null, and updateChase plans no path.
void MonsterAi::getAttackedPlayer() {
    if (mTargetCivilian) {
        mTargetEnemy = mTargetCivilian;
        return;
    }
    // A fallen team-mate's component is gone: his entry is dropped.
    mcurAtkAblePlayer.erase(
        std::remove_if(mcurAtkAblePlayer.begin(), mcurAtkAblePlayer.end(), [](const auto& p) { return !p; }),
        mcurAtkAblePlayer.end());
    const engine::Vec2 me = position2D();
    float best = kFarAway;
    playerContral* pick = nullptr;
    for (const auto& ref : mcurAtkAblePlayer) {
        const float d = distance2D(me, flat(ref->transform().position()));
        if (d < best) {
            best = d;
            pick = ref.tryGet();
        }
    }
    if (!pick) {
        pick = playerSoldier();
        if (pick && mcurAtkAblePlayer.empty()) mcurAtkAblePlayer.emplace_back(pick);
    }
    mTargetEnemy = pick ? &pick->object() : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Fire test and shots

bool MonsterAi::isInCamera() const {
    // Tests a fixed rectangle around the camera centre. With the camera at x = 10 it runs from 4.2
    // to 15.8. Without a main camera the answer is false, so guns stay silent.
    engine::Camera* cam = engine::Camera::main(world());
    if (!cam) return false;
    const engine::Vec2 c = flat(cam->transform().position());
    const engine::Vec2 p = position2D();
    return p.x >= c.x - kScreenHalfWidth && p.x <= c.x + kScreenHalfWidth && p.y >= c.y - kScreenHalfHeight &&
           p.y <= c.y + kScreenHalfHeight;
}

// Tells whether an attack may go ahead; the distance is tested by the callers. Enemies without a
// gun need neither the camera nor a clear line, and bullets that pass through the map need no line
// test.
bool MonsterAi::targetEnemyCheackFire() {
    if (Global::showBossWaring || !enableFire) return false;
    if (!HasGun) return true;
    if (!isInCamera()) return false;
    if (mBulletCanThroughMap) return true;
    // Without the first muzzle bone there is no line to test, and the shot is allowed.
    if (!skeleton || !skeleton->hasBone(kFirstMuzzle)) return true;
    engine::Object* t = target();
    if (!t) return false;
    const engine::Vec2 from =
        flat(skeleton->boneWorldPosition(kFirstMuzzle).value_or(transform().position()));
    const engine::Vec2 to = flat(t->transform().position());
    const float len = distance2D(from, to);
    auto* physics = world().service<engine::Physics>();
    // A length of zero would divide by zero in the direction below.
    if (!physics || len <= 0) return true;
    // The ray ends at the target, so walls behind him do not count.
    auto hit = physics->raycast(from, (to - from) / len, len, engine::Layers::bit(engine::Layers::kMap));
    // Only a first hit tagged "map" blocks the shot; other objects on that layer do not.
    return !hit || !hit->collider->object().compareTag("map");
}

// Fires one volley: each of mFireCount muzzles sends m_fireBulletNum bullets. The caller checks
// range and line of fire.
void MonsterAi::excuteFire() {
    // Returns with the fire timer untouched, so time gathered during a reload counts and the first
    // shot can follow the refill at once.
    if (mCurBulletNum <= 0) return;
    mFireTimeCount = 0;
    engine::World& w = world();
    const float facing = transform().angle();
    for (int k = 1; k <= mFireCount; ++k) {
        // Muzzle bones are numbered from 1. A missing bone makes that muzzle fire from the enemy's
        // own position.
        const std::string bone = "gun_pistol_" + std::to_string(k);
        engine::Vec2 origin = position2D();
        if (skeleton)
            if (auto b = skeleton->boneWorldPosition(bone)) origin = flat(*b);
        for (int i = 0; i < m_fireBulletNum; ++i) {
            float spread = 0;
            if (m_fireBulletNum > 1) {
                const int r = engine::Random::range(0, 4);
                // Spreads the bullets evenly over 26 degrees, then shifts each by r - 2. Three
                // bullets start from -13, 0 and 13; with r = 0 the first goes to -15. The test for
                // more than one bullet also keeps the divisor above zero.
                spread = 26.f / static_cast<float>(m_fireBulletNum - 1) * static_cast<float>(i) - 13 +
                         static_cast<float>(r) - 2;
            }
            // The sprite's forward is 90 degrees ahead of its rotation; takeNextWaypoint takes the
            // same 90 off when it turns the enemy to its course.
            const float angle = facing + 90 + spread;
            engine::Object* shot = takeBullet(w, mBulletPrefabs);
            if (!shot) continue;
            shot->transform().setAngle(angle);
            shot->transform().setPosition({origin.x, origin.y, kBulletDepth});
            const engine::Vec2 d = unitAt(angle);
            if (auto* bullet = shot->getComponent<BulletLogic>()) {
                bullet->isEnemy = true;
                bullet->mIngroMap = mBulletCanThroughMap;
                bullet->mDamage = getDamage();
                // The same distance and the same default as in the fire test, so a bullet's range
                // matches the reach at which it is fired.
                bullet->maxDis = mMonsterData ? mMonsterData->mAtkDis : 0.8f;
                bullet->shooter = &object();
                bullet->startShoot(d);
                bullet->m_BulletSpeed = bullet->bulletSpeed;
                if (bullet->m_aim) bullet->m_aimed = mTargetEnemy;
            } else if (auto* rocket = shot->getComponent<RocketLogic>()) {
                rocket->mDamage = getDamage();
                rocket->setStartPos({origin.x, origin.y, kBulletDepth});
                rocket->setVelocity(d);
            }
            // Activated last, once place, damage and direction are set.
            shot->setActive(true);
        }
    }
    playSound(m_fireAudio.empty() ? "shouqiang" : m_fireAudio);
    // The muzzle flash starts only if the previous one has finished.
    if (skeletonAnimationFireEft && mIsFireEftCopmlete &&
        skeletonAnimationFireEft->hasAnimation("HG_shoot")) {
        mIsFireEftCopmlete = false;
        skeletonAnimationFireEft->setAnimation(0, "HG_shoot", false);
    }
    // The magazine counts volleys, not bullets: three muzzles with five bullets each still cost
    // one.
    mCurBulletNum -= 1;
    // Zero starts the reload clock, which updateReload runs; a negative value means no reload is
    // under way.
    if (mCurBulletNum == 0) mEquipBulletTimeCount = 0;
}

void MonsterAi::updateReload(float dt) {
    if (mEquipBulletTimeCount < 0) return;
    mEquipBulletTimeCount += dt;
    if (mEquipBulletTimeCount >= mEquipBulletTime) {
        mCurBulletNum = mBulletMaxNum;
        mEquipBulletTimeCount = -1;
    }
}

/// Fires at a target within reach when the gun is ready and the line is clear.
void MonsterAi::fireIfReady(float) {
    engine::Object* t = target();
    if (!t || mFireTimeCount < mFireDela) return;
    const float reach = mMonsterData ? mMonsterData->mAtkDis : 0.8f;
    if (distance2D(position2D(), flat(t->transform().position())) <= reach && targetEnemyCheackFire())
        excuteFire();
}

// ---------------------------------------------------------------------------------------------------
// Per frame

void MonsterAi::updateAttack(float dt) {
    // An enemy that blows itself up is left alone once its attack animation runs.
    if (mAnimaIdx == MONSTER_ANIMA_STATE_ATTACK && m_bombSelf) return;
    if (mTimedActionPlaying) {
        stopBody();  // a timed event's action plays to its end
        return;
    }
    // Runs before either mode, so the magazine also fills while the enemy walks or waits.
    updateReload(dt);
    if (mAttackState == Attack_state_chase) {
        updateChase(dt);
    } else {
        updateAttackPath(dt);
    }
}

// One frame of the chase: ride along if attached, attack a target within reach, then walk on if
// the enemy can move and need not stand still.
void MonsterAi::updateChase(float dt) {
    // An attached enemy takes its position from the object it follows; stopping the body keeps its
    // own velocity from pulling it away.
    if (mFollowedPos) {
        const engine::Vec3 p = mFollowedPos->transform().position();
        transform().setPosition({p.x, p.y, p.z + mFollowedZOffet});
        stopBody();
        if (!mTargetEnemy)
            if (playerContral* s = playerSoldier()) mTargetEnemy = &s->object();
    }
    // A dead hostage is let go, so that getAttackedPlayer turns to the soldiers again.
    if (mTargetCivilian && mTargetEnemy.tryGet() == mTargetCivilian.tryGet() &&
        civilianIsDead(mTargetCivilian.tryGet())) {
        mTargetEnemy.reset();
        mTargetCivilian.reset();
    }
    if (engine::Object* t = target()) {
        const float D = distance2D(position2D(), flat(t->transform().position()));
        const float reach = mMonsterData ? mMonsterData->mAtkDis : 0.8f;
        if (D <= reach && targetEnemyCheackFire()) {
            if (mFollowedRotate) {
                transform().setAngle(mFollowedRotate->transform().angle());
            } else {
                LookAt(flat(t->transform().position()), 0.2f);
            }
            // The blow itself comes from the attack animation's events through meleeHit; here the
            // enemy only stops and plays it.
            if (!HasGun) {
                stopBody();
                if (mAnimaIdx != MONSTER_ANIMA_STATE_ATTACK)
                    playAnimation(monsterAnimaNameAtk, false, MONSTER_ANIMA_STATE_ATTACK);
                return;
            }
            // In the chase the timer runs only while the target is in reach and the line is clear.
            mFireTimeCount += dt;
            bool shot = false;
            if (mFireTimeCount >= mFireDela && mCurBulletNum > 0) {
                excuteFire();
                shot = true;
            }
            // A slow shooter changes pose with each shot: from the attack animation to standing
            // with the gun, or the other way round.
            if (shot && mSpeed < 1 && skeleton && skeleton->hasAnimation(monsterAnimaNameAtk)) {
                if (mAnimaIdx == MONSTER_ANIMA_STATE_ATTACK) {
                    playAnimation(mStandByWithGun, true, MONSTER_ANIMA_STATE_STANDBYWithGun);
                } else {
                    playAnimation(monsterAnimaNameAtk, false, MONSTER_ANIMA_STATE_ATTACK);
                }
            } else if (mAnimaIdx != MONSTER_ANIMA_STATE_STANDBYWithGun &&
                       mAnimaIdx != MONSTER_ANIMA_STATE_ATTACK) {
                playAnimation(mStandByWithGun, true, MONSTER_ANIMA_STATE_STANDBYWithGun);
            }
            // An enemy that can fire on the move keeps closing in to half its reach: with a reach
            // of 6 it stops at 3. Others stop as soon as they can attack.
            if (!mEnabeMoveAttack || D <= reach / 2) {
                stopBody();
                return;
            }
        } else if (mFollowedRotate) {
            transform().setAngle(mFollowedRotate->transform().angle());
        }
    }
    if (mFollowedPos) {
        // When the followed object goes inactive the link is dropped, and from the next frame the
        // enemy moves by itself.
        if (!mFollowedPos->activeInHierarchy()) mFollowedPos.reset();
        return;
    }
    // Rounds the speed, so anything below 0.5 counts as a fixed post: 0.4 gives 0 and stays, 0.5
    // gives 1 and walks.
    if (static_cast<int>(mSpeed + 0.5f) < 1) {
        if (!mTargetEnemy) getAttackedPlayer();
        if (mAnimaIdx != MONSTER_ANIMA_STATE_STANDBYWithGun)
            playAnimation(mStandByWithGun, true, MONSTER_ANIMA_STATE_STANDBYWithGun);
        return;
    }
    if (m_freezPos) return;
    mSeachPathTime += dt;
    if (mSeachPathTime >= mSeachPathDelta) {
        mSeachPathTime = 0;
        // The nearest soldier is chosen again before each planning, so the chase can switch
        // targets at this interval.
        getAttackedPlayer();
        if (!mTargetEnemy) return;
        searchPath(nullptr);
    }
    takeNextWaypoint();
    // Frees the move state on arrival; the next waypoint is taken in the following frame.
    if (mMoveState == 1 && distance2D(mapLocalPosition(), mNextPoint) <= kWaypointReach) mMoveState = 0;
}

// Steps one entry down the path, towards the goal at index 0, and sets the velocity for that leg.
// It does nothing while a leg is under way or when no entry is left. A fresh path of three entries
// starts at index 2 and goes to 1 first.
void MonsterAi::takeNextWaypoint() {
    if (mMovePath.empty() || mPathIdx <= 0 || mMoveState != 0) return;
    mPathIdx -= 1;
    mMoveState = 1;
    mNextPoint = mMovePath[static_cast<size_t>(mPathIdx)];
    mNextPointInGraph = mPathIdx >= 1 ? mMovePathInGraph[static_cast<size_t>(mPathIdx)] : nullptr;
    const float a = angleOf(mNextPoint - mapLocalPosition());
    // An enemy that aims keeps its eyes on the target while walking; otherwise it faces its
    // course, unless its rotation is frozen.
    if (engine::Object* t = target(); t && mAimTarget) {
        LookAt(flat(t->transform().position()), 0);
    } else if (!m_freezRotate) {
        transform().setAngle(a - 90);
    }
    mVelocity = unitAt(a) * mSpeed * mSpeedMole;
    if (mRigidbody && !isStaticBody()) mRigidbody->setVelocity(mVelocity);
    if (mAnimaIdx != MONSTER_ANIMA_STATE_MOVE)
        playAnimation(monsterAnimaNameMove, true, MONSTER_ANIMA_STATE_MOVE);
}

// Runs the scripted path in three phases: wait at a point, walk to the next, and on arrival run
// its events, choose the next index and set the wait.
void MonsterAi::updateAttackPath(float dt) {
    // Counts in each frame, also out of reach, so a target that comes into range can be shot at
    // straight away.
    mFireTimeCount += dt;
    if (mAttackPathTiming > 0) {
        if (mAnimaIdx != MONSTER_ANIMA_STATE_STANDBYWithGun) {
            playAnimation(mStandByWithGun, true, MONSTER_ANIMA_STATE_STANDBYWithGun);
            stopBody();
        }
        mAttackPathTiming -= dt;
        if (!mTargetEnemy)
            if (playerContral* s = playerSoldier()) mTargetEnemy = &s->object();
        if (engine::Object* t = target(); t && mAimTarget) LookAt(flat(t->transform().position()), 0);
        // No shots while a point's event is in progress.
        if (mAttackPathTiming > 0 && !DoingAttackEvent) fireIfReady(dt);
        // The index already moved on at arrival, so during the wait the enemy turns towards the
        // point it will walk to next.
        if (!mAimTarget && mAttackPathIdx >= 0 && mAttackPathIdx < static_cast<int>(AttackPath1.size()))
            LookAt(AttackPath1[static_cast<size_t>(mAttackPathIdx)].mPoint, m_moveRotateTime);
        return;
    }
    if (mAnimaIdx != MONSTER_ANIMA_STATE_MOVE)
        playAnimation(monsterAnimaNameMove, true, MONSTER_ANIMA_STATE_MOVE);
    if (AttackPath1.empty()) {
        mAttackState = Attack_state_chase;
        return;
    }
    // Keeps the index valid if the path has become shorter since the last frame.
    mAttackPathIdx = std::clamp(mAttackPathIdx, 0, static_cast<int>(AttackPath1.size()) - 1);
    const engine::Vec2 P = AttackPath1[static_cast<size_t>(mAttackPathIdx)].mPoint;
    const engine::Vec2 me = position2D();
    const float dist = distance2D(me, P);
    if (dist > mSpeed * dt) {
        if (!m_freezPos) {
            // Moves by a fraction of the remaining way: with 4 to go, speed 2, factor 1 and a
            // frame of 0.1 s it is 0.05, a step of 0.2.
            const engine::Vec2 step = me + (P - me) * (dt * mSpeed * mSpeedMole / dist);
            transform().setPosition({step.x, step.y, mInTheAir ? kFlyDepth : kWalkDepth});
        }
        if (mEnabeMoveAttack) {
            if (!mTargetEnemy) getAttackedPlayer();
            if (engine::Object* t = target(); t && mAimTarget) LookAt(flat(t->transform().position()), 0);
            fireIfReady(dt);
        }
        return;
    }
    transform().setPosition({P.x, P.y, transform().position().z});
    DoingAttackEvent = false;
    const pathPoint reached = AttackPath1[static_cast<size_t>(mAttackPathIdx)];  // events may clear the path
    // An event may also destroy this enemy. The reference is tested before any member is touched
    // again.
    engine::Ref<engine::Component> self(this);
    const float w = excutePathEvent(reached);
    if (!self || AttackPath1.empty()) return;

    const int last = static_cast<int>(AttackPath1.size()) - 1;
    const int startIdx = std::clamp(static_cast<int>(mDefAttakPathStartIdx), 0, last);
    bool turned = false;
    // With last = 3 and start index 1, a looping path runs 0, 1, 2, 3, 1, 2, 3; the other kind
    // runs 0, 1, 2, 3, 2, 1, 2, 3. Points before the start index are visited only on the first
    // pass.
    if (mAttackPathIdxFalg) {
        if (mAttackPathIdx + 1 <= last) {
            mAttackPathIdx += 1;
        } else if (mDefAttackPathLoop) {
            mAttackPathIdx = startIdx;
            turned = true;
        } else {
            mAttackPathIdxFalg = false;
            // On a path of a single point last - 1 would be -1; the limit keeps the index at 0.
            mAttackPathIdx = std::max(last - 1, 0);
            turned = true;
        }
    } else {
        if (mAttackPathIdx - 1 >= startIdx) {
            mAttackPathIdx -= 1;
        } else {
            mAttackPathIdxFalg = true;
            mAttackPathIdx = std::min(startIdx + 1, last);
            turned = true;
        }
    }
    if (turned) {
        if (!mTargetEnemy) getAttackedPlayer();
        if (engine::Object* t = target(); t && mAimTarget) LookAt(flat(t->transform().position()), 0);
        stopBody();
    } else if (!mAimTarget) {
        LookAt(AttackPath1[static_cast<size_t>(mAttackPathIdx)].mPoint, m_moveRotateTime);
    }
    // The event's own duration comes on top of the fixed pause.
    mAttackPathTiming = w + mAttack_def_WaiteTime;
    if (w > 0) DoingAttackEvent = true;
}

// ---------------------------------------------------------------------------------------------------
// Melee and grenades

void MonsterAi::meleeHit(const engine::SkeletonEvent& e) {
    if (e.name == "attacking1" && mAtkBox) {
        // The event names its box; a hit meant for another one is ignored.
        if (mAtkBox->name().find(e.text) == std::string::npos) return;
        const float damage = getDamage();
        if (engine::Object* soldierObj = boxTouchedSoldier(mAtkBox.tryGet())) {
            if (playerContral* soldier = soldierObj->getComponent<playerContral>()) {
                soldier->excuteDamage(damage, true);
                // The cause of defeat is noted only when this blow took his last health.
                if (soldier->HpPecent() <= 0)
                    Global::faildType =
                        monsterType == monster_type_boss ? "killed by boss" : "killed by monster";
            }
        } else if (engine::Object* hostage = boxTouchedCivilian(mAtkBox.tryGet())) {
            hurtCivilian(hostage, damage);
        }
        return;
    }
    if ((e.name == "attacking" || e.name == "attacking1") && !mAtkBox)
        object().broadcastMessage("excuteDamageBox", engine::Value(e.text));
}

// Throws the grenades one after another, fanned evenly around the present facing. Three go at -15,
// 0 and 15 degrees from it, after 0, 0.4 and 0.8 seconds.
void MonsterAi::ThrowBomb(int num) {
    const float z = transform().angle();
    for (int i = 0; i < num; ++i) {
        // 7.5 is half of kGrenadeFan and centres the fan; if the step changes, this must change
        // with it.
        const float angle =
            num == 1 ? z : z + kGrenadeFan * static_cast<float>(i) - 7.5f * static_cast<float>(num - 1);
        // The angle is fixed now, so the fan holds even if the enemy turns in between. It must be
        // passed as a float, since any_cast throws on another type.
        CallBackDelayWithParam(
            kGrenadeGap * static_cast<float>(i),
            [this](const std::any& a) { ThrowBombByAngle(std::any_cast<float>(a)); }, angle);
    }
}

void MonsterAi::ThrowBombByAngle(float angle) {
    engine::Object* bomb = spawnObject(world(), "Prefabs/bomb2", nullptr);
    if (!bomb) return;
    // Read at the moment of the throw, so later grenades leave from wherever the enemy has moved
    // to.
    const engine::Vec2 p = position2D();
    bomb->transform().setPosition({p.x, p.y, -0.4f});
    if (auto* body = bomb->getComponent<engine::Rigidbody>()) {
        body->addForce(unitAt(angle + 90) * kGrenadePush);
        body->addTorque(kGrenadeSpin);
    }
    bomb->broadcastMessage("setEnemy");
    // A grenade carries 4.5 times the enemy's normal damage: 10 becomes 45.
    bomb->broadcastMessage("setEnemyDamage", engine::Value(getDamage() * kGrenadeDamageFactor));
}

}  // namespace zefCommon
