// The enemy's set-up, its states and their entry points, the per-frame dispatch, and the small
// reactions: freeze, visibility, touch, animation completion.

#include "battle/actors/enemies/MonsterAi.h"

#include <algorithm>

#include "battle/actors/enemies/MonsterAiParts.h"
#include "battle/actors/map/MapScript.h"
#include "battle/actors/map/StZefGraph.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/WeaponSupport.h"
#include "core/config/Global.h"
#include "core/services/GameObjectPool.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/light/LightCone.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"

namespace zefCommon {

namespace enemy {

engine::Object* spawnObject(engine::World& world, std::string_view path, engine::Object* parent) {
    return engine::Resources::instantiate(world, path, parent);
}

engine::Object* callUp(std::string_view path, engine::Object* parent) {
    return GameObjectPool::getInstance().getObject(parent, std::string(path));
}

// The clone shares the original's parent and is set to its world position. The result is null when
// the instantiation fails, so callers must check it.
engine::Object* cloneInPlace(engine::World& world, engine::Object& original) {
    engine::Object* clone = world.instantiate(original, original.parent());
    if (clone) clone->transform().setPosition(original.transform().position());
    return clone;
}

}  // namespace enemy

using namespace enemy;

namespace {
// These are seconds, except kStealthReach, which is a distance in world units.
constexpr float kTintSeconds = 0.15f;
constexpr float kFreezeSeconds = 5;
constexpr float kBossHoldSeconds = 4;
constexpr float kStealthReach = 5;
constexpr float kCameraAlarmSeconds = 3;
constexpr float kIceBreakSeconds = 0.6f;
constexpr float kSweepDelay = 2;
}  // namespace

void MonsterAi::pathPointEvent::describe(engine::Type<pathPointEvent>& type) {
    type.field("mEvent", &pathPointEvent::mEvent)
        .field("mStr", &pathPointEvent::mStr)
        .field("mFloaValue", &pathPointEvent::mFloaValue)
        .field("mIntValue", &pathPointEvent::mIntValue)
        .field("mBoolValue", &pathPointEvent::mBoolValue)
        .field("mObjectValue", &pathPointEvent::mObjectValue)
        .field("objList", &pathPointEvent::objList);
}

void MonsterAi::pathPoint::describe(engine::Type<pathPoint>& type) {
    type.field("mPoint", &pathPoint::mPoint).field("events", &pathPoint::events);
}

// The strings are the names by which data and scripts reach these members, odd spellings included.
// Renaming a string here cuts off whatever still uses the old name, while renaming only the C++
// member does not.
void MonsterAi::describe(engine::Type<MonsterAi>& type) {
    type.base<BaseScript>()
        .field("monsterState", &MonsterAi::monsterState)
        .field("mSeachPathDelta", &MonsterAi::mSeachPathDelta)
        .field("mIgnoreHurt", &MonsterAi::mIgnoreHurt)
        .field("hitEft", &MonsterAi::hitEft)
        .field("mHitEftActionName", &MonsterAi::mHitEftActionName)
        .field("dlight", &MonsterAi::dlight)
        .field("mScanningAngle", &MonsterAi::mScanningAngle)
        .field("mRotateSpeed", &MonsterAi::mRotateSpeed)
        .field("mScanningWaiteTime", &MonsterAi::mScanningWaiteTime)
        .field("HasGun", &MonsterAi::HasGun)
        .field("mFireDela", &MonsterAi::mFireDela)
        .field("skeletonAnimationFireEft", &MonsterAi::skeletonAnimationFireEft)
        .field("mAttack_def_WaiteTime", &MonsterAi::mAttack_def_WaiteTime)
        .field("monsterType", &MonsterAi::monsterType)
        .field("mTargetCivilian", &MonsterAi::mTargetCivilian)
        .field("mEnabeMoveAttack", &MonsterAi::mEnabeMoveAttack)
        .field("mBulletMaxNum", &MonsterAi::mBulletMaxNum)
        .field("mEquipBulletTime", &MonsterAi::mEquipBulletTime)
        .field("mBulletCanThroughMap", &MonsterAi::mBulletCanThroughMap)
        .field("mFollowedPos", &MonsterAi::mFollowedPos)
        .field("mFollowedZOffet", &MonsterAi::mFollowedZOffet)
        .field("mFollowedRotate", &MonsterAi::mFollowedRotate)
        .field("mIngroNormalBullet", &MonsterAi::mIngroNormalBullet)
        .field("mAimTarget", &MonsterAi::mAimTarget)
        .field("mInTheAir", &MonsterAi::mInTheAir)
        .field("mFireCount", &MonsterAi::mFireCount)
        .field("m_fireBulletNum", &MonsterAi::m_fireBulletNum)
        .field("mDefAttackPathLoop", &MonsterAi::mDefAttackPathLoop)
        .field("mDefAttakPathStartIdx", &MonsterAi::mDefAttakPathStartIdx)
        .field("shakeWithScale", &MonsterAi::shakeWithScale)
        .field("m_talkAnima", &MonsterAi::m_talkAnima)
        .field("m_wakeUpAction", &MonsterAi::m_wakeUpAction)
        .field("m_bombSelf", &MonsterAi::m_bombSelf)
        .field("m_fireAudio", &MonsterAi::m_fireAudio)
        .field("enableFire", &MonsterAi::enableFire)
        .field("mBulletPrefabs", &MonsterAi::mBulletPrefabs)
        .field("mSpeedMoleTime", &MonsterAi::mSpeedMoleTime)
        .field("mAtkBox", &MonsterAi::mAtkBox)
        .field("monsterAnimaNameMove", &MonsterAi::monsterAnimaNameMove)
        .field("monsterAnimaNameMove1", &MonsterAi::monsterAnimaNameMove1)
        .field("monsterAnimaNameAtk", &MonsterAi::monsterAnimaNameAtk)
        .field("monsterAnimaNameDeath", &MonsterAi::monsterAnimaNameDeath)
        .field("monsterAnimaNamehurt", &MonsterAi::monsterAnimaNamehurt)
        .field("mSrcAtkName", &MonsterAi::mSrcAtkName)
        .field("mStandByWithoutGun", &MonsterAi::mStandByWithoutGun)
        .field("mStandByWithGun", &MonsterAi::mStandByWithGun)
        .field("mHitAudio", &MonsterAi::mHitAudio)
        .field("mDestoryAudio", &MonsterAi::mDestoryAudio)
        .field("mWakeUpAudio", &MonsterAi::mWakeUpAudio)
        .field("mAttackAudio", &MonsterAi::mAttackAudio)
        .field("ScanningPath1", &MonsterAi::ScanningPath1)
        .field("AttackPath1", &MonsterAi::AttackPath1)
        // Run-time values that other components and scripts read or write.
        .field("mAnimaIdx", &MonsterAi::mAnimaIdx)
        .field("mHp", &MonsterAi::mHp)
        .field("mSrcHp", &MonsterAi::mSrcHp)
        .field("mDeathAnimaTime", &MonsterAi::mDeathAnimaTime)
        .field("mContinueDamage", &MonsterAi::mContinueDamage)
        .field("mContinueTime", &MonsterAi::mContinueTime)
        .field("mAttackState", &MonsterAi::mAttackState)
        .field("mVigilanceState", &MonsterAi::mVigilanceState)
        .field("cameraWarming", &MonsterAi::cameraWarming)
        .method("wakeUp", &MonsterAi::wakeUp)
        .method("toWakeUpState", &MonsterAi::toWakeUpState)
        .method("monsterStateToScanning", &MonsterAi::monsterStateToScanning)
        .method("ToVigilanceState", &MonsterAi::ToVigilanceState)
        .method("ToAttackState", &MonsterAi::ToAttackState)
        .method("toPauseState", &MonsterAi::toPauseState)
        .method("ThrowBomb", &MonsterAi::ThrowBomb)
        .method("freezTranform", &MonsterAi::freezTranform)
        .method("unfreezTranform", &MonsterAi::unfreezTranform)
        .method("resumeCameraAction", &MonsterAi::resumeCameraAction)
        .method("DisAbleHitEft", &MonsterAi::DisAbleHitEft);
}

MonsterAi::MonsterAi() = default;
MonsterAi::~MonsterAi() = default;

// These values are static and so outlive any single enemy. mGraph is a plain pointer that does not
// keep its graph alive, so it must not be carried over into another mission.
void MonsterAi::resetShared() {
    mGraph = nullptr;
    mLastTarget.reset();
    mflushRolePoint = false;
    findEnemySoundTime = 0;
}

// ---------------------------------------------------------------------------------------------------
// Data

void MonsterAi::resetData() {
    // Live values are the base plus base times coefficient times level. With mHp 100, mHpCoe 0.1
    // and mLevel 3, hit points become 100 + 100 * 0.1 * 3 = 130, both current and full. Calling
    // this again therefore heals the enemy completely. Without a MonsterData the old values stay.
    if (!mMonsterData) mMonsterData = getComponent<MonsterData>();
    if (!mMonsterData) return;
    const MonsterData& d = *mMonsterData;
    mSrcHp = mHp = d.mHp + d.mHp * d.mHpCoe * static_cast<float>(d.mLevel);
    mHpEventIdx = 0;
    mDef = d.mDefense + d.mDefense * d.mDefenseCoe * static_cast<float>(d.mLevel);
    // The data holds speed in hundredths: 150 there is 1.5 here.
    mSpeed = d.mMoveSpeed / 100;
    if (Global::mIsTeachAtk) mSpeed += engine::Random::value() - 0.5f;
}

float MonsterAi::getDamage() const {
    // A const method cannot store the component it looks up, so the search is repeated until
    // mMonsterData has been filled elsewhere. Without any data the damage is 0.
    const MonsterData* d = mMonsterData.tryGet();
    if (!d) d = getComponent<MonsterData>();
    if (!d) return 0;
    return d->mAtk + d->mAtk * d->mAtkCoe * static_cast<float>(d->mLevel);
}

float MonsterAi::hpRatio() const { return mSrcHp > 0 ? mHp / mSrcHp : 0; }

// ---------------------------------------------------------------------------------------------------
// Small helpers

bool MonsterAi::isStaticBody() const {
    return mRigidbody && mRigidbody->bodyType() == engine::BodyType::Static;
}

void MonsterAi::stopBody() {
    if (mRigidbody && !isStaticBody()) mRigidbody->setVelocity({0, 0});
}

engine::Vec2 MonsterAi::position2D() const { return flat(transform().position()); }

engine::Vec2 MonsterAi::mapLocalPosition() const {
    // Only the map's position is subtracted; its rotation and scale play no part. With the map at
    // (10, 0), an enemy at (12, 3) gets (2, 3). Without a map the world position is returned.
    const engine::Vec2 p = position2D();
    if (engine::Object* map = mMapObject.tryGet()) return p - flat(map->transform().position());
    return p;
}

void MonsterAi::playAnimation(const std::string& name, bool loop, MONSTER_ANIMA_STATE index) {
    // The index is recorded even when the name is empty or the rig lacks the animation, so state
    // checks follow what was asked for and not what is shown. The timed-action flag is cleared
    // too, so code that wants it set must set it after this call.
    mAnimaIdx = index;
    mTimedActionPlaying = false;
    if (skeletonAnimation && !name.empty() && skeletonAnimation->hasAnimation(name))
        skeletonAnimation->setAnimation(0, name, loop);
}

void MonsterAi::playSound(const std::string& clip) {
    // start() chooses the audio object. Before that, or once that object is gone, the enemy itself
    // is used.
    if (!clip.empty()) playClipOn(mAudioSource.tryGet() ? mAudioSource.tryGet() : &object(), clip);
}

void MonsterAi::setCollidersEnabled(bool circle, bool box) {
    if (auto* c = getComponent<engine::CircleCollider>()) c->setEnabled(circle);
    if (auto* b = getComponent<engine::BoxCollider>()) b->setEnabled(box);
}

/// Takes the enemy's own parts if it has not yet, so that the entry points work before its first run.
void MonsterAi::takeAnimationComponents() {
    // Each part is taken only while it is still empty, so repeated calls are cheap and never
    // replace a reference that is already set. The state entry points rely on this, because a pool
    // or trigger may call them before start().
    if (!skeletonAnimation) {
        skeletonAnimation = getComponent<engine::Skeleton>();
        skeleton = skeletonAnimation;
    }
    if (!mRigidbody) mRigidbody = getComponent<engine::Rigidbody>();
    if (!mMonsterData) mMonsterData = getComponent<MonsterData>();
    if (!mRender) mRender = engine::Ref<engine::Drawable>(skeletonAnimation.tryGet());
    if (!mMapObject && object().parent()) mMapObject = object().parent();
}

playerContral* MonsterAi::playerSoldier() const { return Global::mCurControledRole.tryGet(); }

playerContral* MonsterAi::soldierOf(engine::Object* o) const {
    return o ? o->getComponent<playerContral>() : nullptr;
}

engine::Object* MonsterAi::target() const { return mTargetEnemy.tryGet(); }

void forgetMonster(MonsterAi& monster) {
    // The stealth list is also purged of references whose enemy no longer exists, whereas the
    // map's list loses only this one. mMapLogic is first set in start(), so an enemy that never
    // ran has no map list to leave.
    auto& list = Global::m_unStealthAblemonster;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const engine::Ref<MonsterAi>& m) { return !m || m.tryGet() == &monster; }),
               list.end());
    if (MapScript* map = monster.mMapLogic.tryGet()) {
        auto& monsters = map->monsters;
        monsters.erase(
            std::remove_if(monsters.begin(), monsters.end(),
                           [&](const engine::Ref<MonsterAi>& m) { return m.tryGet() == &monster; }),
            monsters.end());
    }
}

void MonsterAi::leaveLists() { forgetMonster(*this); }

// ---------------------------------------------------------------------------------------------------
// Set-up

void MonsterAi::awake() {
    takeAnimationComponents();
    // Without a loaded rig hasAnimation() could not tell a missing animation from one not loaded
    // yet, so the name is replaced only when a rig is there.
    if (skeletonAnimation && skeletonAnimation->rig() &&
        !skeletonAnimation->hasAnimation(monsterAnimaNameMove1))
        monsterAnimaNameMove1 = monsterAnimaNameMove;
}

void MonsterAi::start() {
    engine::World& w = world();
    if (engine::Object* marker = spawnObject(w, "Prefabs/littlemappoint", &object())) {
        marker->transform().setLocalPosition({0, 0, 0});
        marker->transform().setLocalAngle(0);
        littleMap = marker;
    }
    if (object().name() == "boss_che") m_moveRotateTime = 1;
    // The enemy's own position becomes point 0, which moves each designer point up by one: the
    // first designed point is now index 1. An empty path stays empty, so it can still be told
    // apart from a real one.
    if (!AttackPath1.empty()) AttackPath1.insert(AttackPath1.begin(), pathPoint{position2D(), {}});
    mEquipBulletTimeCount = 0;
    mCurBulletNum = mBulletMaxNum;
    // An enemy without an audio source of its own borrows the main camera's object.
    if (getComponent<engine::AudioSource>()) {
        mAudioSource = &object();
    } else if (auto* cam = engine::Camera::main(w)) {
        mAudioSource = &cam->object();
    }

    takeAnimationComponents();
    if (skeletonAnimation) {
        // The skeleton stands still until the enemy comes into view, when onBecameVisible()
        // releases it.
        skeletonAnimation->setFrozen(true);
        skeletonAnimation->onComplete(*this, [this](engine::TrackEntry& e) { spineComplete(e); });
        skeletonAnimation->onEvent(
            *this, [this](engine::TrackEntry& e, const engine::SkeletonEvent& ev) { spineEvent(e, ev); });
    }
    if (object().parent()) mMapObject = object().parent();

    mSrcPos = position2D();
    engine::Vec3 p = transform().position();
    // Caps the depth at -2: an enemy at -1 is moved to -2, one at -5 stays there.
    if (p.z > -2) transform().setPosition({p.x, p.y, -2});

    if (engine::Object* map = mMapObject.tryGet())
        if (auto* logic = map->getComponent<MapScript>()) {
            mMapLogic = logic;
            // The graph is shared by all enemies, so each one that starts on a map with a
            // MapScript sets it again for the others too.
            mGraph = logic->getGraph();
        }

    mMovePath.clear();
    mMovePathInGraph.clear();
    mMoveState = 0;
    mSeachPathTime = mSeachPathDelta;

    object().setTag(monsterTag);
    if (skeletonAnimation && skeletonAnimation->boneRoot()) mSkeleRoot = skeletonAnimation->boneRoot();

    // wakeUp() accepts only a dormant enemy, so one left at NONE could not be woken by it.
    if (monsterState == MONSTER_STATE_NONE) monsterState = MONSTER_STATE_DisActive;
    // An enemy woken before its first run (by an egg or a trigger) keeps showing its wake-up.
    if (mAnimaIdx != MONSTER_ANIMA_STATE_wakeup) mAnimaIdx = MONSTER_ANIMA_STATE_NONE;
    resetData();

    if (!mAtkBox) object().broadcastMessage("setBoxDamage", engine::Value(getDamage()));

    if (mMapLogic) {
        // The check keeps a single entry for this enemy even if it was listed before its first
        // run.
        auto& monsters = mMapLogic->monsters;
        if (std::none_of(monsters.begin(), monsters.end(),
                         [this](const engine::Ref<MonsterAi>& m) { return m.tryGet() == this; }))
            monsters.emplace_back(this);
    }

    mStartedUp = true;
    // A designer may choose Attack or Scanning as the starting state. The state is first put back
    // to dormant, so that the entry point makes a real transition and does not find its own state
    // already set.
    if (monsterState == MONSTER_STATE_Attack) {
        monsterState = MONSTER_STATE_DisActive;
        ToAttackState();
    } else if (monsterState == MONSTER_STATE_Scanning) {
        monsterState = MONSTER_STATE_DisActive;
        monsterStateToScanning();
    }

    // The callbacks capture this enemy, and passing it as the key as well lets onDestroy() take
    // exactly these listeners off the light again.
    if (dlight) {
        engine::Vec3 lp = dlight->transform().position();
        dlight->transform().setPosition({lp.x, lp.y, -1});
        dlight->addEnterListener([this](engine::Object& o) { onLightEnter(o); }, this);
        dlight->addExitListener([this](engine::Object& o) { onLightExit(o); }, this);
    }
    // The flag starts out true and turns true again whenever the fire effect's animation
    // completes.
    if (skeletonAnimationFireEft)
        skeletonAnimationFireEft->onComplete(*this,
                                             [this](engine::TrackEntry&) { mIsFireEftCopmlete = true; });
}

void MonsterAi::onDestroy() {
    // The lists are left while mMapLogic can still be reached. The light is a separate component
    // that may outlive this one, so its listeners must go too, or they would call into a destroyed
    // enemy.
    leaveLists();
    if (dlight) dlight->removeListeners(this);
    skeletonAnimation.reset();
    skeleton.reset();
    mTargetEnemy.reset();
    mcurAtkAblePlayer.clear();
    mFollowedPos.reset();
    mFollowedRotate.reset();
    mRender.reset();
    littleMap.reset();
    ScanningPath1.clear();
    AttackPath1.clear();
}

// ---------------------------------------------------------------------------------------------------
// State entry points

void MonsterAi::wakeUp() {
    // The parts are fetched before the state check, since the code below needs the skeleton and
    // the drawable even if start() has not run.
    takeAnimationComponents();
    if (monsterState != MONSTER_STATE_DisActive) return;
    // Without a wake-up action the enemy is on guard at once. With one it stays in WAKEUP until
    // spineComplete() sees the animation end and sends it into attack.
    if (m_wakeUpAction.empty()) {
        monsterState = MONSTER_STATE_Standby;
        if (mAnimaIdx != MONSTER_ANIMA_STATE_STANDBY)
            playAnimation(mStandByWithoutGun, true, MONSTER_ANIMA_STATE_STANDBY);
    } else {
        monsterState = MONSTER_STATE_WAKEUP;
        if (mAnimaIdx != MONSTER_ANIMA_STATE_wakeup)
            playAnimation(m_wakeUpAction, true, MONSTER_ANIMA_STATE_wakeup);
    }
    // Flyers wake with only the box collider on. Cameras and turrets are left out, so this call
    // does not touch their colliders.
    if (monsterType != monster_type_camer && monsterType != monster_type_turret)
        setCollidersEnabled(!mInTheAir, true);
    // Brings back the drawable, light and map marker that updateDormant() switched off.
    if (mRender) mRender->setEnabled(true);
    if (dlight) dlight->object().setActive(true);
    if (littleMap) littleMap->setActive(true);
}

void MonsterAi::toWakeUpState() {
    takeAnimationComponents();
    // A dead or frozen enemy must not be woken, as the new state would overwrite DETH or PAUSE and
    // cut the death or the freeze short.
    if (monsterState == MONSTER_STATE_DETH || monsterState == MONSTER_STATE_PAUSE) return;
    if (monsterState == MONSTER_STATE_DisActive) {
        wakeUp();  // a dormant enemy shows itself first
        return;
    }
    monsterState = MONSTER_STATE_WAKEUP;
    if (mAnimaIdx != MONSTER_ANIMA_STATE_wakeup)
        playAnimation(m_wakeUpAction, true, MONSTER_ANIMA_STATE_wakeup);
}

void MonsterAi::toPauseState(engine::Vec2 pos) {
    takeAnimationComponents();
    // An enemy in a change-state animation cannot be frozen either: the end of that animation
    // writes monsterState itself and would wipe out PAUSE.
    if (monsterState == MONSTER_STATE_DisActive || monsterState == MONSTER_STATE_DETH ||
        mAnimaIdx == MONSTER_ANIMA_STATE_CHANGESTATE)
        return;
    // Freezing a frozen enemy only restarts the clock. Saving the state again would store PAUSE as
    // the state to return to, and the enemy would never thaw. Frozen at 0 s and hit again at 3 s,
    // it thaws at 8 s, under a single block of ice and with the first hit's mBombPos.
    if (monsterState != MONSTER_STATE_PAUSE) {
        mBombPos = pos;
        monsterStateBeforePause = monsterState;
        if (engine::Object* ice = spawnObject(world(), "Prefabs/iceeft", &object())) {
            const engine::Vec3 p = transform().position();
            // The ice sits 0.1 lower in z than the enemy. updatePause() later finds it by the name
            // given here, so the two strings must match.
            ice->transform().setPosition({p.x, p.y, p.z - 0.1f});
            ice->setName("iceeft");
        }
    }
    // The alert's look-around must not finish while frozen: its end would re-plan the walk home.
    for (auto& t : mVigilanceTurns) t.kill();
    mVigilanceTurns.clear();
    stopBody();
    monsterState = MONSTER_STATE_PAUSE;
    mPauseTime = kFreezeSeconds;
    if (skeletonAnimation) skeletonAnimation->setFrozen(true);
}

void MonsterAi::freezTranform(int bits) {
    // Bit 2 holds the position and bit 4 the rotation. Each call replaces both flags: 6 holds
    // both, while a following 4 releases the position and keeps the rotation held.
    m_freezPos = (bits & 2) != 0;
    m_freezRotate = (bits & 4) != 0;
    if (m_freezPos && mRigidbody && !isStaticBody()) mRigidbody->setVelocity({0, 0});
}

void MonsterAi::unfreezTranform() {
    m_freezPos = false;
    m_freezRotate = false;
}

void MonsterAi::soundCameraAlarm() {
    // While the alarm runs, further calls are ignored, so neither the sound nor the three seconds
    // start over.
    if (cameraWarming) return;
    cameraWarming = true;
    // The animation is set directly and not through playAnimation(), which leaves mAnimaIdx as it
    // was. resumeCameraAction() does the same on the way back.
    if (skeletonAnimation && skeletonAnimation->hasAnimation("standby2"))
        skeletonAnimation->setAnimation(0, "standby2", true);
    playSound("alarm");
    CallBackDelay(kCameraAlarmSeconds, [this] { resumeCameraAction(); });
}

void MonsterAi::resumeCameraAction() {
    cameraWarming = false;
    if (skeletonAnimation && skeletonAnimation->hasAnimation("standby"))
        skeletonAnimation->setAnimation(0, "standby", true);
}

// ---------------------------------------------------------------------------------------------------
// Animation completion

void MonsterAi::spineComplete(engine::TrackEntry& entry) {
    // playAnimation() works on track 0, so endings on other tracks say nothing about the enemy's
    // state.
    if (entry.track() != 0) return;
    const std::string& ended = entry.animationName();
    // This test must come before the ordinary attack below. A timed action also runs under the
    // ATTACK index and could share the attack's animation name, which would otherwise set off the
    // self-bombing branch. playAnimation() clears the flag.
    if (mTimedActionPlaying && mAnimaIdx == MONSTER_ANIMA_STATE_ATTACK) {
        // A timed event's action ended: the enemy walks on and the attack step resumes.
        playAnimation(monsterAnimaNameMove, true, MONSTER_ANIMA_STATE_MOVE);
        return;
    }
    if (mAnimaIdx == MONSTER_ANIMA_STATE_ATTACK && ended == monsterAnimaNameAtk) {
        // A different attack name lasts for one attack only; afterwards the enemy falls back to
        // mSrcAtkName.
        if (monsterAnimaNameAtk != mSrcAtkName) monsterAnimaNameAtk = mSrcAtkName;
        if (m_bombSelf) {
            bombSelfComplete();
            return;
        }
        playAnimation(monsterAnimaNameMove, true, MONSTER_ANIMA_STATE_MOVE);
    } else if (mAnimaIdx == MONSTER_ANIMA_STATE_wakeup) {
        // The wake-up animation loops, but its first completion already ends it. Standby is set so
        // that ToAttackState() starts from a neutral state, and the emptied name makes the wake-up
        // a one-time event: a later wakeUp() goes straight to Standby.
        monsterState = MONSTER_STATE_Standby;
        m_wakeUpAction.clear();
        ToAttackState();
    } else if (mAnimaIdx == MONSTER_ANIMA_STATE_CHANGESTATE) {
        // update() does nothing past its counters while the index is CHANGESTATE, so switching to
        // MOVE is what sets the enemy going again, in the state it had before.
        playAnimation(monsterAnimaNameMove, true, MONSTER_ANIMA_STATE_MOVE);
        monsterState = monsterStateBeforechangeState;
    }
}

// ---------------------------------------------------------------------------------------------------
// Per-frame work

void MonsterAi::update() {
    const float dt = world().clock().deltaTime;
    // A negative ColorTime means no tint is running. The count stands before the game-state check,
    // so a hit's tint still fades while the enemy is held there. At 60 frames a second it lasts
    // about nine frames.
    if (ColorTime >= 0) {
        ColorTime += dt;
        if (ColorTime >= kTintSeconds) {
            ColorTime = -1;
            if (skeleton) skeleton->setColor(engine::Color{1, 1, 1, 1});
        }
    }
    // The velocity must be cleared before leaving, or the body would keep drifting while the
    // enemy's logic stands still.
    if (Global::mGameState != Game_State_Runing || Global::mCameraState != Camera_state_normal) {
        stopBody();
        return;
    }
    // Counters and events run callbacks that can destroy this enemy. The reference turns empty in
    // that case, and it must be tested before any member is used again.
    engine::Ref<engine::Component> self(this);
    updateTimeCounters();
    if (!self) return;
    if (mAnimaIdx == MONSTER_ANIMA_STATE_CHANGESTATE) return;
    updateStealthList();

    // These three states return early, so the speed change and the burning below neither act nor
    // run down while the enemy is frozen, on guard or dormant.
    switch (monsterState) {
        case MONSTER_STATE_PAUSE:
            updatePause(dt);
            return;
        case MONSTER_STATE_Standby:
            updateStandbySweep();
            return;
        case MONSTER_STATE_DisActive:
            updateDormant();
            return;
        default:
            break;
    }

    if (mSpeedMoleTime > 0) {
        mSpeedMoleTime -= dt;
        // A factor of 1 is the normal speed.
        if (mSpeedMoleTime <= 0) mSpeedMole = 1;
    }
    if (monsterState == MONSTER_STATE_Scanning) {
        updateScanning(dt);
        return;
    }
    // A patrolling enemy has returned above, so burning waits until it leaves the patrol.
    // mContinueDamage is per second: 20 with a frame of 0.05 s takes 1 point, and over 3 s about
    // 60. The last frame is charged in full even if less time was left.
    if (mAnimaIdx != MONSTER_ANIMA_STATE_DEATH && mContinueTime > 0) {
        excuteDamage(mContinueDamage * dt, false, true, nullptr);
        mContinueTime -= dt;
    }
    if (monsterState == MONSTER_STATE_Vigilance) {
        updateVigilance(dt);
        return;
    }
    // Death is recognised by the animation index and not by monsterState, and it comes before
    // timed events and attack so that a dying enemy starts neither.
    if (mAnimaIdx == MONSTER_ANIMA_STATE_DEATH) {
        stopBody();
        updateDeath(dt);
        return;
    }
    updateTimedEvents(dt);
    if (!self) return;
    if (monsterState == MONSTER_STATE_Attack) updateAttack(dt);
}

void MonsterAi::updateStealthList() {
    if (mcurAtkAblePlayer.empty() || monsterType == monster_type_camer || monsterType == monster_type_turret)
        return;
    playerContral* soldier = playerSoldier();
    if (!soldier) return;
    // With someone in mcurAtkAblePlayer, the enemy joins the list when the controlled soldier is
    // within reach and leaves it when he is farther away. Exactly 5 units still counts as near.
    // Searching first prevents a second entry.
    auto& list = Global::m_unStealthAblemonster;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& m) { return m.tryGet() == this; });
    const bool near = distance2D(position2D(), flat(soldier->transform().position())) <= kStealthReach;
    if (near && it == list.end()) list.emplace_back(this);
    if (!near && it != list.end()) list.erase(it);
}

void MonsterAi::updatePause(float dt) {
    stopBody();
    mPauseTime -= dt;
    if (mPauseTime > 0) return;
    // The old state is restored before the entry point runs, so that it does not see PAUSE. An
    // enemy that was attacking attacks again; one that was on patrol goes on alert at mBombPos,
    // the place given with the freeze.
    monsterState = monsterStateBeforePause;
    if (monsterState == MONSTER_STATE_Attack) {
        ToAttackState();
    } else {
        ToVigilanceState(mBombPos);
    }
    if (skeletonAnimation) skeletonAnimation->setFrozen(false);
    // A boss held at its first appearance has no ice, so finding none is normal.
    if (engine::Object* ice = object().findChild("iceeft")) {
        if (auto* s = ice->getComponent<engine::Skeleton>()) {
            s->clearTracks();
            if (s->hasAnimation("broken")) s->setAnimation(0, "broken", false);
        }
        ice->setName("iceeft_broken");  // a new freeze makes a fresh one
        // The delay leaves the breaking animation time to show before the object goes.
        world().destroy(ice, kIceBreakSeconds);
    }
}

void MonsterAi::updateStandbySweep() {
    // Three tweens are queued at once, and isTweening() stops a new set until the last has ended.
    // With an angle of 45 and a speed of 90, d is 0.5 s: out from 2 to 2.5 s, across to the other
    // side until 3.5 s, back to the start at 4 s. The middle turn covers twice the angle, hence 2
    // * d at the same speed.
    if (mScanningAngle <= 0 || m_freezRotate || engine::Tween::isTweening(object())) return;
    const float z = transform().localAngle();
    const float a = mScanningAngle;
    const float d = a / mRotateSpeed;
    engine::Tween::rotate(object(), z + a, d).setDelay(kSweepDelay);
    engine::Tween::rotate(object(), z - a, 2 * d).setDelay(d + kSweepDelay);
    engine::Tween::rotate(object(), z, d).setDelay(3 * d + kSweepDelay);
}

void MonsterAi::updateDormant() {
    if (mMonsterData && mMonsterData->mActiveDistance <= 0) mMonsterData->mActiveDistance = 1;
    // The drawable's enabled flag doubles as the mark that hiding is still to be done, so this
    // block runs once and not every frame. wakeUp() sets the flag again.
    if (mRender && mRender->enabled()) {
        mRender->setEnabled(false);
        setCollidersEnabled(false, false);
        if (dlight) dlight->object().setActive(false);
        if (littleMap) littleMap->setActive(false);
    }
}

void MonsterAi::updateTimedEvents(float dt) {
    // The attack animation holds all timed events, so their clocks stand still during it.
    if (!mMonsterData || mMonsterData->mTimeEvent.empty() || mAnimaIdx == MONSTER_ANIMA_STATE_ATTACK) return;
    engine::Ref<engine::Component> self(this);
    const float r = hpRatio();
    for (auto& ev : mMonsterData->mTimeEvent) {
        // Both ends of the hit point range count. With limits 0.3 and 0.6, an enemy at 150 of 300
        // (0.5) runs the event, and one at 210 (0.7) switches it off. An event without a positive
        // delta never runs.
        if (ev.mEventDelta > 0 && ev.mHpMinPecentLimit <= r && r <= ev.mHpMaxPecentLimit) {
            ev.mEnable = true;
            ev.update(*this, dt);
            // The event may have destroyed this enemy and its data with it, so the loop must not
            // go on to the next entry.
            if (!self) return;
        } else {
            ev.mEnable = false;
        }
    }
}

void MonsterAi::lateUpdate() {
    mflushRolePoint = false;
    // The soldier's point leaves the graph at the end of every frame, reached by a search or not.
    if (mLastTarget && mGraph && mLastTarget->mGraph == mGraph && mGraph->hasPoint(mLastTarget->mId) &&
        mGraph->point(mLastTarget->mId) == mLastTarget.get()) {
        // Every enemy comes through here, but the first removes the point and the others then fail
        // the check above. That check also compares the stored pointer, so an id now held by
        // another point does not cost the graph that one. The reset clears the point itself;
        // mLastTarget keeps pointing to it.
        mGraph->deltPoint(mLastTarget->mId);
        mLastTarget->reset();
    }
}

// ---------------------------------------------------------------------------------------------------
// Touch and visibility

void MonsterAi::onCollisionEnter(const engine::Collision& collision) {
    // In these states a touch changes nothing: the enemy is dormant, on patrol, waking up, or
    // attacking in its def mode.
    if (monsterState == MONSTER_STATE_DisActive || monsterState == MONSTER_STATE_Scanning ||
        monsterState == MONSTER_STATE_WAKEUP ||
        (monsterState == MONSTER_STATE_Attack && mAttackState == Attack_state_def))
        return;
    engine::Object& other = collision.object();
    if (other.layer() == engine::Layers::kMap && mAnimaIdx == MONSTER_ANIMA_STATE_MOVE) {
        engine::Vec2 n = collision.point - position2D();
        const float nl = std::hypot(n.x, n.y);
        const float vl = std::hypot(mVelocity.x, mVelocity.y);
        // Both lengths are divisors, so a contact at the enemy's own centre or an enemy with no
        // velocity is left out.
        if (nl > 0 && vl > 0 && mRigidbody && !isStaticBody()) {
            n /= nl;
            const engine::Vec2 v = mVelocity / vl;
            mRigidbody->setVelocity((v - 2.f * n) * mSpeed);
        }
        mSeachPathTime = 0;
        return;
    }
    if (!other.compareTag("Player")) return;
    playerContral* soldier = other.getComponent<playerContral>();
    // Running into the enemy during the soldier's own attack animation does not alert it.
    if (soldier && soldier->m_curAnimaidx == ROLE_ANIMATION_IDX_ATTACK) return;
    if (monsterState == MONSTER_STATE_Standby && !m_wakeUpAction.empty()) toWakeUpState();
    // Bosses and enemies already attacking keep their present target and path.
    if (monsterState == MONSTER_STATE_Attack || monsterType == monster_type_boss) return;
    // The designed attack path is dropped for good, not just for this chase.
    AttackPath1.clear();
    ToAttackState();
    // Set after ToAttackState(), so the one who touched the enemy ends up as its target whatever
    // that call chose.
    mTargetEnemy = &other;
}

void MonsterAi::onBecameVisible() {
    if (!skeletonAnimation) return;
    // A boss is introduced once: its hit points go to the soldier and it holds still for 4
    // seconds. The hold borrows PAUSE with Attack as the saved state, so updatePause() ends it by
    // calling ToAttackState(). Unlike a freeze, it leaves the skeleton moving.
    if (monsterType == monster_type_boss && !mBossSeen && monsterState != MONSTER_STATE_DETH) {
        mBossSeen = true;
        if (playerContral* soldier = playerSoldier()) soldier->updateBossHp(hpRatio(), &transform());
        monsterStateBeforePause = MONSTER_STATE_Attack;
        monsterState = MONSTER_STATE_PAUSE;
        mPauseTime = kBossHoldSeconds;
    }
    skeletonAnimation->setFrozen(false);
}

void MonsterAi::onBecameInvisible() {
    // Only a dormant enemy stops animating out of view. For the others spineComplete() drives the
    // end of attacks and wake-ups, and a stopped skeleton would leave them stuck there.
    if (monsterState == MONSTER_STATE_DisActive && skeletonAnimation) skeletonAnimation->setFrozen(true);
}

}  // namespace zefCommon
