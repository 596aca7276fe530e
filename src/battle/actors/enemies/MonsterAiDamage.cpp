// Damage: hits through defence, waking, hit effects and the hit-point events; death with its sounds,
// counters and achievements; removal of the body; self-destruction; the drop rolls.

#include <algorithm>
#include <cmath>

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/enemies/MonsterAiParts.h"
#include "battle/actors/enemies/MonsterRules.h"
#include "battle/actors/map/MapScript.h"
#include "battle/actors/pickups/DropItem.h"
#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/config/WallClock.h"
#include "core/progress/PlayerData.h"
#include "engine/base/Random.h"
#include "engine/light/LightCone.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"

namespace zefCommon {

using namespace enemy;

namespace {
// Both the hit effect and the fire are spawned as children of the enemy, so this depth is local
// and moves with the body.
constexpr float kEffectDepth = -2.1f;
// Used for the killing blow only. If a hide from an earlier hit is still waiting, that one stands
// and this delay is not used.
constexpr float kHideAfterDeath = 0.2f;
constexpr float kHideAfterHit = 0.5f;
constexpr float kFireSeconds = 5;
// Added to the length of the death animation for bodies that can move, so a 1.5 second animation
// keeps such a body for 6.5 seconds.
constexpr float kWalkerBodyExtra = 5;
// Passed as the delay of the final destroy, so for a boss it comes on top of the animation time
// and any walker extra.
constexpr float kBossBodyExtra = 10;
// Written into the countdown once removal has been ordered, so that the next updates do not order
// it again while a delayed destroy is pending.
constexpr float kGone = 10000;
constexpr float kSelfDestructBody = 10;
constexpr float kMinionActiveDistance = 10000;
constexpr float kDropPush = 500;
constexpr float kMinePush = 150;
constexpr float kBuffDepth = -0.2f;
constexpr engine::Color kHitRed{1, 0.25f, 0.25f, 1};

/// The weighted bands of the pick-up roll, in the order they are walked.
struct Band {
    // A pointer to a member of the drop table. The weight is read as d.*entry.weight, which lets
    // one walk serve tables with differing fields.
    std::int32_t MonsterData::DropData::*weight;
    const char* path;
    PROP_ITEM kind;
};
// Order matters twice: it sets which rolls fall into which band, and DropItem treats index 0 as
// the box, the one entry without a path. A new entry must go after the box.
constexpr Band kBands[] = {
    {&MonsterData::DropData::mBoxRdm, nullptr, PROP_ITEM_BOX},  // the box record names its prefab
    {&MonsterData::DropData::mBulletRdm, "Prefabs/prop_box2", PROP_ITEM_BULLET},
    {&MonsterData::DropData::mMoneyRdm, "Prefabs/prop_money", PROP_ITEM_MONEY},
    {&MonsterData::DropData::mBomb1Rdm, "Prefabs/prop_box2", PROP_ITEM_BOMB1},
    {&MonsterData::DropData::mBomb2Rdm, "Prefabs/prop_box2", PROP_ITEM_BOMB2},
    {&MonsterData::DropData::mHpRdm, "Prefabs/prop_bloodbox", PROP_ITEM_HP},
};
// Has no item kind, because DropItem only places the prefab of a buff and sets nothing on it.
struct Buff {
    std::int32_t MonsterData::DropData::*weight;
    const char* path;
};
constexpr Buff kBuffs[] = {
    {&MonsterData::DropData::mNuclearRdm, "Prefabs/bufferBomb1"},
    {&MonsterData::DropData::mIceBombRdm, "Prefabs/bufferBomb2"},
    {&MonsterData::DropData::mRotateShootRdm, "Prefabs/bufferBomb3"},
    {&MonsterData::DropData::mShieldRdm, "Prefabs/shieldProp"},
    {&MonsterData::DropData::mUpFireRateRdm, "Prefabs/bufferFireRate"},
    {&MonsterData::DropData::mUAVRdm, "Prefabs/UAV"},
};
}  // namespace

namespace {
/// Walks weighted entries in order and returns the first whose running sum reaches `roll`, or -1.
template <typename Entry, std::size_t N>
int walkWeights(const MonsterData::DropData& d, const Entry (&entries)[N], int roll) {
    // With weights 10, 0 and 20, rolls 1 to 10 give index 0, rolls 11 to 30 give index 2, and
    // higher rolls give -1. An entry of weight zero cannot be picked by a roll of 1 or more, since
    // it leaves the sum where it was.
    int sum = 0;
    for (std::size_t i = 0; i < N; ++i) {
        sum += d.*entries[i].weight;
        if (sum >= roll) return static_cast<int>(i);
    }
    return -1;
}
}  // namespace

// The result indexes kBands, with -1 for no pick-up. The weights are compared with the roll
// directly and are not scaled, so a sum below the highest roll leaves a chance of nothing.
int dropBand(const MonsterData::DropData& d, int roll) { return walkWeights(d, kBands, roll); }

int dropBuff(const MonsterData::DropData& d, int roll) { return walkWeights(d, kBuffs, roll); }

// The weights and the gun indices are two lists paired by position. With weights 5 and 15 and guns
// 3 and 8, a roll of 12 passes the first sum of 5, meets the second of 20 and gives gun 8. A
// weight with no partner in the gun list gives -1, the same as no drop.
int dropWeightedGun(const MonsterData::DropData& d, int roll) {
    int sum = 0;
    for (size_t i = 0; i < d.mGunRdm2.size(); ++i) {
        sum += d.mGunRdm2[i];
        if (sum >= roll) return i < d.mDropGunIdx2.size() ? d.mDropGunIdx2[i] : -1;
    }
    return -1;
}

// Defence works by its square root, so each further point counts for less: 25 takes off 5 percent
// and 100 takes off 10, turning 100 damage into 95 and 90. The value must not be negative, as the
// root would then be NaN, and at 10000 no damage is left.
float damageAfterDefence(float damage, float defence) { return damage * (1 - std::sqrt(defence) / 100); }

// ---------------------------------------------------------------------------------------------------
// Hits

void MonsterAi::excuteDamage(float damage, bool needfire, bool isfireAtk, playerContral* attacker) {
    // Hits are ignored on a dead enemy, so die() is not run twice from here, and also during a
    // state change, which runHpEvent marks with both MONSTER_STATE_NONE and the CHANGESTATE
    // animation.
    if (monsterState == MONSTER_STATE_NONE || monsterState == MONSTER_STATE_DETH ||
        mAnimaIdx == MONSTER_ANIMA_STATE_CHANGESTATE)
        return;
    takeAnimationComponents();
    // Waking, dying and hit-point events may destroy this enemy during the call. The reference is
    // tested after each of those steps, before members are touched again.
    engine::Ref<engine::Component> self(this);
    mHp -= damageAfterDefence(damage, mDef);

    auto noteAttacker = [&] {
        if (!attacker) return;
        // An attacker already in the list is not added twice, and in that case the current target
        // is left as it is.
        if (std::none_of(mcurAtkAblePlayer.begin(), mcurAtkAblePlayer.end(),
                         [&](const auto& p) { return p.tryGet() == attacker; })) {
            mcurAtkAblePlayer.emplace_back(attacker);
            mTargetEnemy = &attacker->object();
        }
    };
    // Only a survivor wakes or turns on its attacker. A killing hit goes straight on to the
    // effects and die().
    if (mHp > 0) {
        if (monsterState == MONSTER_STATE_DisActive) {
            noteAttacker();
            wakeUp();
            // wakeUp() may have put the enemy into its waking state, which must be left to run.
            // Otherwise the attack begins here.
            if (monsterState != MONSTER_STATE_WAKEUP) {
                monsterState = MONSTER_STATE_Attack;  // attacks at once, without alerting allies
                ToAttackState();
            }
        } else if (monsterState != MONSTER_STATE_Attack) {
            noteAttacker();
            ToAttackState();
        }
    }
    if (!self) return;

    showHitEffect();
    // Fire damage makes no hit sound. The effect, the tint and the hit-point events still follow.
    if (!isfireAtk && !mHitAudio.empty()) playSound(mHitAudio);
    if (monsterType == monster_type_boss)
        if (playerContral* p = playerSoldier()) p->updateBossHp(hpRatio(), &transform());

    float hideAfter = kHideAfterHit;
    if (mHp <= 0) {
        die();
        hideAfter = kHideAfterDeath;
    } else {
        ColorTime = 0;
        if (skeleton) skeleton->setColor(kHitRed);
        if (needfire) {
            // The child's name marks a burning enemy, so there is at most one fire. Another fire
            // hit while it burns neither adds a second nor extends the five seconds. die() finds
            // the fire by the same name.
            if (!object().findChild("fire")) {
                if (engine::Object* fire = spawnObject(world(), "Prefabs/fire", &object())) {
                    fire->setName("fire");
                    fire->transform().setLocalPosition({0, 0, kEffectDepth});
                    world().destroy(fire, kFireSeconds);
                }
            }
        } else if (!mIgnoreHurt && !engine::Tween::isTweening(object())) {
            if (shakeWithScale) {
                // The height follows the width in the starting ratio. From a scale of 2 by 1, the
                // width goes to 2.14 and the height to 1.07, and the second yoyo loop brings both
                // back.
                const engine::Vec3 s = transform().localScale();
                engine::Tween::to([this] { return transform().localScale().x; },
                                  [this, s](float v) {
                                      transform().setLocalScale({v, v * s.y / s.x, s.z});
                                  },
                                  s.x * 1.07f, 0.05f, &object())
                    .setLoops(2, engine::LoopType::Yoyo);
            } else {
                engine::Tween::shakePosition(object(), 0.1f, 0.05f, 10, 90);
            }
        }
    }
    if (!self) return;
    // This runs after die() as well, with hit points at zero, so events whose thresholds were
    // skipped by one heavy blow still fire.
    runHpEvents();
    if (!self) return;
    // Zero means that no hide is pending. Hits that land while one is pending do not move it, so
    // the effect goes out half a second after the first of them, and the next hit shows it again.
    if (mHitEftState == 0) {
        mHitEftHide = CallBackDelay(hideAfter, [this] { DisAbleHitEft(); });
        mHitEftState = 1;
    }
}

void MonsterAi::showHitEffect() {
    // The effect is created on the first hit and kept. Later hits only enable its drawable, which
    // DisAbleHitEft had turned off.
    if (engine::Object* eft = mHitEft.tryGet()) {
        if (auto* d = eft->getComponent<engine::Drawable>()) d->setEnabled(true);
        return;
    }
    engine::Object* eft = spawnObject(world(), hitEft, &object());
    if (!eft) return;
    eft->transform().setLocalPosition({0, 0, kEffectDepth});
    mHitEft = eft;
    if (auto* s = eft->getComponent<engine::Skeleton>()) {
        // A name set for this enemy wins over the random choice between the two defaults. An
        // animation the skeleton lacks is skipped, not requested.
        std::string name = mHitEftActionName;
        if (name.empty()) name = engine::Random::range(0, 2) == 0 ? "default" : "default2";
        if (s->hasAnimation(name)) s->setAnimation(0, name, true);
    }
}

void MonsterAi::DisAbleHitEft() {
    // The effect may be gone by the time the delay ends, since die() destroys it. The state is
    // still reset below, so that it does not stay marked as pending.
    if (engine::Object* eft = mHitEft.tryGet())
        if (auto* d = eft->getComponent<engine::Drawable>()) d->setEnabled(false);
    mHitEftState = 0;
}

bool MonsterAi::StealthAtkEnable(playerContral*) const {
    // The enemy must be awake, not attacking, and have no player in its attack list. The player
    // passed in plays no part in the answer.
    return monsterState != MONSTER_STATE_DisActive && mcurAtkAblePlayer.empty() &&
           monsterState != MONSTER_STATE_Attack;
}

// ---------------------------------------------------------------------------------------------------
// Hit-point events

void MonsterAi::runHpEvents() {
    if (!mMonsterData || mMonsterData->mHpEvent.empty()) return;
    engine::Ref<engine::Component> self(this);
    // The ratio is clamped at zero from below. With no starting hit points recorded it counts as
    // zero, so every threshold of zero or more is met.
    const float r = mSrcHp > 0 ? std::max(0.f, mHp) / mSrcHp : 0;
    // Copied: an event may spawn enemies or clear lists while the walk goes on.
    const auto events = mMonsterData->mHpEvent;
    for (size_t i = 0; i < events.size(); ++i) {
        // mHpEventIdx counts the events already fired, which matches list positions when
        // thresholds fall from first to last. With 0.7 and 0.4, a drop to 0.5 fires the first and
        // sets the index to 1. A drop straight to 0.3 fires both in one walk, and neither fires
        // again.
        if (static_cast<int>(i) >= mHpEventIdx && r <= events[i].mHp) {
            mHpEventIdx += 1;
            runHpEvent(events[i]);
            if (!self) return;
        }
    }
}

// What was spawned may be an enemy or a plain object. Only one with MonsterData gets this enemy's
// level and the full position; anything else keeps x and y but takes a fixed depth.
void MonsterAi::spawnMinion(engine::Object& spawned, engine::Vec3 at) {
    if (auto* data = spawned.getComponent<MonsterData>()) {
        data->mLevel = mMonsterData ? mMonsterData->mLevel : 0;
        data->mActiveDistance = kMinionActiveDistance;
        // Nothing wakes a minion by distance: it joins the fight when it first runs.
        if (auto* m = spawned.getComponent<MonsterAi>()) m->monsterState = MONSTER_STATE_Attack;
        spawned.transform().setPosition(at);
    } else {
        spawned.transform().setPosition({at.x, at.y, -0.9f});
    }
}

void MonsterAi::runHpEvent(const MonsterData::HpEvent& ev) {
    engine::World& w = world();
    switch (ev.mType) {
        case MonsterData::MONSTER_HP_EVENT_CALLENEMY:
            // mMonsterNum is the number of spawns here, while the bomb event below hands the same
            // field to ThrowBomb. A call that yields nothing is skipped and the rest go on.
            for (int i = 0; i < ev.mMonsterNum; ++i) {
                engine::Object* o = callUp(ev.mActiveMonster, mMapObject.tryGet());
                if (!o) continue;
                o->setParent(object().parent());
                spawnMinion(*o, transform().position());
            }
            break;
        case MonsterData::MONSTER_HP_EVENT_ShakeScreen:
            if (auto* cam = engine::Camera::main(w)) cam->object().sendMessage("shake", engine::Value(6));
            break;
        case MonsterData::MONSTER_HP_EVENT_CHANGESTATE:
            // A dead enemy stays dead; one already changing or frozen keeps the state it will return to.
            if (monsterState == MONSTER_STATE_DETH || mHp <= 0) break;
            // Only names the event gives are replaced; an empty one keeps the current animation.
            // The source names are changed together with the active ones, so that both agree.
            if (!ev.replaceMoveName.empty())
                monsterAnimaNameMove = monsterAnimaNameMove1 = ev.replaceMoveName;
            if (!ev.replaceAtkName.empty()) monsterAnimaNameAtk = mSrcAtkName = ev.replaceAtkName;
            if (!ev.replaceStandbyName.empty()) mStandByWithoutGun = mStandByWithGun = ev.replaceStandbyName;
            if (!ev.replaceDieName.empty()) monsterAnimaNameDeath = ev.replaceDieName;
            if (!ev.mActionName.empty()) {
                // A paused enemy has a frozen skeleton, which would hold the change animation on
                // its first frame.
                if (skeletonAnimation) skeletonAnimation->setFrozen(false);
                playAnimation(ev.mActionName, false, MONSTER_ANIMA_STATE_CHANGESTATE);
            }
            // Saves the state to go back to. For a paused enemy it is the state before the pause,
            // so one paused while attacking returns to attack. When a change is already under way
            // the saved state is left alone, or MONSTER_STATE_NONE would overwrite it.
            if (monsterState != MONSTER_STATE_NONE) {
                monsterStateBeforechangeState =
                    monsterState == MONSTER_STATE_PAUSE ? monsterStateBeforePause : monsterState;
            }
            // From here until the state is restored, excuteDamage turns hits away, so the enemy
            // cannot be hurt while it changes.
            monsterState = MONSTER_STATE_NONE;
            mAnimaIdx = MONSTER_ANIMA_STATE_CHANGESTATE;
            break;
        case MonsterData::MONSTER_HP_EVENT_ActiveObj:
            if (ev.mObjectValue) ev.mObjectValue->setActive(true);
            break;
        case MonsterData::MONSTER_HP_EVENT_ThrowBomb:
            ThrowBomb(ev.mMonsterNum);
            break;
        case MonsterData::MONSTER_HP_EVENT_changeDefAttackToChase:
            AttackPath1.clear();
            ToAttackState();
            // Set after ToAttackState so that chasing holds whatever attack state that call may
            // have chosen.
            mAttackState = Attack_state_chase;
            break;
        case MonsterData::MONSTER_HP_EVENT_clearAllDisEnemys:
            if (mMapLogic) {
                auto& monsters = mMapLogic->monsters;
                // Walking from the back keeps the lower indices valid when an entry is erased.
                for (int i = static_cast<int>(monsters.size()) - 1; i >= 0; --i) {
                    // Destroying an enemy may itself shorten the list, so the index is checked
                    // against the current size on each step.
                    if (i >= static_cast<int>(monsters.size())) continue;
                    MonsterAi* m = monsters[static_cast<size_t>(i)].tryGet();
                    if (!m) {
                        monsters.erase(monsters.begin() + i);
                    } else if (!m->object().activeInHierarchy() ||
                               m->monsterState == MONSTER_STATE_DisActive) {
                        // Erased before the object is destroyed, so the list does not hold an
                        // enemy that is on its way out.
                        monsters.erase(monsters.begin() + i);
                        w.destroy(&m->object());
                    }
                }
            }
            break;
        case MonsterData::MONSTER_HP_EVENT_ActivMonster:
            // The event's object serves as a template: a copy is placed where it stands and set to
            // attack, and the template itself is not changed.
            if (engine::Object* original = ev.mObjectValue.tryGet())
                if (engine::Object* clone = w.instantiate(*original, object().parent())) {
                    clone->transform().setPosition(original->transform().position());
                    if (auto* m = clone->getComponent<MonsterAi>()) m->monsterState = MONSTER_STATE_Attack;
                }
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------------------------
// Death

void MonsterAi::die() {
    engine::World& w = world();
    // Hit points can be below zero after a heavy blow; later readers, such as the event ratio, get
    // exactly zero.
    mHp = 0;
    // An enemy killed before its start-up has no completion handler yet. It is attached here,
    // before the death animation plays, so that spineComplete hears the end of it.
    if (!mStartedUp && skeletonAnimation)
        skeletonAnimation->onComplete(*this, [this](engine::TrackEntry& e) { spineComplete(e); });
    // An enemy killed while paused would otherwise stay on its frozen frame.
    if (skeletonAnimation) skeletonAnimation->setFrozen(false);
    leaveLists();
    playAnimation(monsterAnimaNameDeath, false, MONSTER_ANIMA_STATE_DEATH);
    mcurAtkAblePlayer.clear();
    if (dlight) dlight->object().setActive(false);  // the dead see nobody
    monsterState = MONSTER_STATE_DETH;
    mAnimaIdx = MONSTER_ANIMA_STATE_DEATH;
    if (mMapLogic) mMapLogic->mCurActiveMonster -= 1;
    Global::mKillNum += 1;

    // If the rig has no animation of that name the time stays zero, and a body without the walker
    // extra is removed at the next updateDeath.
    mDeathAnimaTime = 0;
    if (skeletonAnimation && skeletonAnimation->rig())
        for (const auto& a : skeletonAnimation->rig()->animations)
            if (a.name == monsterAnimaNameDeath) mDeathAnimaTime = a.duration;
    // Comes before the walker extra is added, so a self-destructing enemy goes as soon as its
    // animation ends and leaves no body lying.
    if (m_bombSelf) w.destroy(&object(), mDeathAnimaTime);
    if (!isStaticBody() && monsterType != monster_type_turret && mSpeed > 0)
        mDeathAnimaTime += kWalkerBodyExtra;

    engine::Object* fire = object().findChild("fire");
    if (fire) {
        if (auto* s = fire->getComponent<engine::Skeleton>(); s && s->hasAnimation("monsterdeid"))
            s->setAnimation(0, "monsterdeid", false);
        const engine::Vec3 p = fire->transform().localPosition();
        fire->transform().setLocalPosition({p.x, p.y, -0.4f});
    }
    const engine::Vec3 p = transform().position();
    transform().setPosition({p.x, p.y, -0.1f});
    stopBody();
    setCollidersEnabled(false, false);
    // The enemy's own death sound has priority. Without one, a random entry of the shared list is
    // played, so that list must not be empty.
    playSound(!mDestoryAudio.empty()
                  ? mDestoryAudio
                  : sounds[static_cast<size_t>(engine::Random::range(0, static_cast<int>(sounds.size())))]);

    // Strips the body of everything but its skeleton, its fire and the hit effect, which is
    // destroyed separately below. The walk runs backwards so that removing a child cannot shift
    // those still to be visited.
    const auto& children = object().children();
    for (int i = static_cast<int>(children.size()) - 1; i >= 0; --i) {
        engine::Object* c = children[static_cast<size_t>(i)].get();
        if (c == mSkeleRoot.tryGet() || c == fire || c == mHitEft.tryGet()) continue;
        w.destroy(c);
    }
    if (playerContral* soldier = playerSoldier()) soldier->knifeKillEnable(false, nullptr);
    if (engine::Object* eft = mHitEft.tryGet()) w.destroy(eft);
    mHitEft.reset();
    // Stops a hit shake or swell still running, which would go on moving the corpse and whose
    // callbacks hold a plain pointer to this enemy.
    engine::Tween::killAll(object());
    mVigilanceTurns.clear();
    // Called after the body was moved to its corpse depth, so pushed items start at that depth
    // too.
    DropItem();

    // One kill adds one to each of the four counters, as each achievement keeps its own count.
    for (achiveType a : {achiveType_AllKillNum, achiveType_AllKillNum500, achiveType_AllKillNum1000,
                         achiveType_AllKillNum5000})
        PlayerData::addAchiveNum(a, 1);
    if (monsterType == monster_type_boss) {
        // Searches within the name instead of comparing it whole, so an object whose name carries
        // extra text still counts.
        if (object().name().find("boss_animation_Mech_1") != std::string::npos)
            for (achiveType a : {achiveType_killMechNum, achiveType_killMechNum_1, achiveType_killMechNum_10})
                PlayerData::addAchiveNum(a, 1);
        // Timed from the end of this mission's boss warning; none ended yet: no time.
        Global::m_killbossTime =
            Global::bossstart > 0 ? static_cast<float>(WallClock::now() - Global::bossstart) : 0;
    }
}

// Counts down the time set by die(). A boss with a 2 second animation and a speed above zero lasts
// 2 + 5 seconds here, then the 10 of the delayed destroy, 17 in all.
void MonsterAi::updateDeath(float dt) {
    mDeathAnimaTime -= dt;
    if (mDeathAnimaTime > 0) return;
    world().destroy(&object(), monsterType == monster_type_boss ? kBossBodyExtra : 0);
    mDeathAnimaTime = kGone;
}

// The end of an enemy that blows itself up. It leaves the lists and counts as a kill like die(),
// but plays no death animation, drops nothing, and adds nothing to the achievements or the boss
// time.
void MonsterAi::bombSelfComplete() {
    engine::World& w = world();
    if (skeletonAnimation) skeletonAnimation->setFrozen(false);
    leaveLists();
    mcurAtkAblePlayer.clear();
    if (dlight) dlight->object().setActive(false);
    monsterState = MONSTER_STATE_DETH;
    mAnimaIdx = MONSTER_ANIMA_STATE_DEATH;
    if (mMapLogic) mMapLogic->mCurActiveMonster -= 1;
    Global::mKillNum += 1;
    mDeathAnimaTime = kSelfDestructBody;
    if (engine::Object* fire = object().findChild("fire")) {
        if (auto* s = fire->getComponent<engine::Skeleton>(); s && s->hasAnimation("monsterdeid"))
            s->setAnimation(0, "monsterdeid", false);
        const engine::Vec3 p = fire->transform().localPosition();
        fire->transform().setLocalPosition({p.x, p.y, -0.4f});
    }
    const engine::Vec3 p = transform().position();
    transform().setPosition({p.x, p.y, -0.1f});
    stopBody();
    setCollidersEnabled(false, false);
    // Unlike in die(), only a boss uses its own death sound here; other enemies take a random one
    // even if they have their own.
    playSound(monsterType == monster_type_boss && !mDestoryAudio.empty()
                  ? mDestoryAudio
                  : sounds[static_cast<size_t>(engine::Random::range(0, static_cast<int>(sounds.size())))]);
    if (engine::Object* eft = mHitEft.tryGet()) w.destroy(eft);
    mHitEft.reset();
    engine::Tween::killAll(object());
    // Comes last because the steps above still work on the object and its children.
    w.destroy(&object());
}

// ---------------------------------------------------------------------------------------------------
// Drops

engine::Object* MonsterAi::dropPushed(const std::string& path, float force) {
    // The item is given the enemy's parent, not the enemy itself, so it is not destroyed along
    // with the body.
    engine::Object* o = spawnObject(world(), path, object().parent());
    if (!o) return nullptr;
    o->transform().setPosition(transform().position());
    if (auto* body = o->getComponent<engine::Rigidbody>()) {
        engine::Vec2 d{static_cast<float>(engine::Random::range(-500, 500)),
                       static_cast<float>(engine::Random::range(-500, 500))};
        // The random vector is brought to length one, so the push has the same strength in any
        // direction. With (300, 400) the length is 500, and a force of 150 becomes (90, 120). A
        // zero vector has no direction and would divide by zero, so that item just lies where it
        // fell.
        const float len = std::hypot(d.x, d.y);
        if (len > 0) body->addForce(d / len * force);
    }
    return o;
}

void MonsterAi::DropItem() {
    if (!mMonsterData) return;
    const MonsterData::DropData* table = mMonsterData->drop();
    if (!table) return;
    // Works on a copy, so the chances and amounts stay the same through all the rolls, whatever
    // spawning does.
    const MonsterData::DropData d = *table;
    // One roll decides the pick-up, the fixed gun, the buff and the weighted gun, so these are
    // linked. With a box weight of 10 and a gun chance of 10, a roll of 5 drops both and a roll of
    // 50 neither. Low rolls are the rich ones.
    const int a = engine::Random::range(1, 100);

    const int band = dropBand(d, a);
    if (band == 0) {
        // The box record supplies the prefab, since band 0 has no path of its own. An id without a
        // record is logged and drops no box, and the other drops go on.
        const auto* box = Global::mBox.find(d.mBoxId);
        if (box && *box) {
            if (engine::Object* o = dropPushed((*box)->mPrefab, kDropPush))
                if (auto* item = o->getComponent<zefCommon::DropItem>()) {
                    item->mPropType = PROP_ITEM_BOX;
                    item->mNum = d.mBoxId;
                    item->m_collectSelf = true;
                }
        } else {
            engine::log::error("enemy {}: its drop table names no strongbox {}", object().name(), d.mBoxId);
        }
    } else if (band > 0) {
        if (engine::Object* o = dropPushed(kBands[band].path, kDropPush))
            if (auto* item = o->getComponent<zefCommon::DropItem>()) {
                item->mPropType = kBands[band].kind;
                // Only money takes its amount from the table. The other kinds keep whatever count
                // their prefab holds.
                if (kBands[band].kind == PROP_ITEM_MONEY) item->mNum = d.mMoneyNum;
            }
    }

    if (d.mDropGunRdm >= a)
        if (engine::Object* o = dropPushed("Prefabs/prop_gun", kDropPush))
            if (auto* item = o->getComponent<zefCommon::DropItem>()) {
                item->mPropType = PROP_ITEM_GUN;
                item->mIdx = d.mDropGunIdx;
                item->mNum = d.mGunBulletNum;
            }

    // Buffs are placed where the enemy died, at their own depth, and get no push.
    if (const int buff = dropBuff(d, a); buff >= 0)
        if (engine::Object* o = spawnObject(world(), kBuffs[buff].path, object().parent())) {
            const engine::Vec3 p = transform().position();
            o->transform().setPosition({p.x, p.y, kBuffDepth});
        }

    // The mine has a roll of its own, so its chance does not depend on the other drops.
    const int b = engine::Random::range(1, 100);
    if (d.mMineRdm >= b)
        if (engine::Object* o = dropPushed("Prefabs/prop_mine", kMinePush))
            if (auto* item = o->getComponent<zefCommon::DropItem>()) item->mPropType = PROP_ITEM_MINE;

    // Separate from the fixed gun above and tested with the same roll, so one enemy can leave two
    // guns.
    if (const int gun = dropWeightedGun(d, a); gun >= 0)
        if (engine::Object* o = dropPushed("Prefabs/prop_gun", kDropPush))
            if (auto* item = o->getComponent<zefCommon::DropItem>()) {
                item->mPropType = PROP_ITEM_GUN;
                item->mIdx = gun;
                // The table gives no ammunition for weighted guns, so it is set by weapon type. A
                // gun index without a weapon record keeps the 200.
                int rounds = 200;
                if (const structWeapon* wp = Global::mWeapons.find(gun)) {
                    if (wp->mGunType == GUN_TYPE_LMG) rounds = 100;
                    if (wp->mGunType == GUN_TYPE_SANDANG) rounds = 50;
                }
                item->mNum = rounds;
            }
}

}  // namespace zefCommon
