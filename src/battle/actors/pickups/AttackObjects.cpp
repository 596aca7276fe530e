/*
 * Runs the attacks that enemies launch at soldiers: flying shots, an emitter of shots, a melee
 * box, a worm and a laser. Trigger callbacks either strike at once or only note who stands inside,
 * and skeleton events or outside calls then deal the blow at the right moment. Damage goes through
 * excuteDamage; the two shots and the melee box then write the cause into Global::faildType if no
 * health is left. The worm and the enemy shot's burst recognise a soldier entering by the name in
 * Global::mcurBattleRoleObjectName.
 */
#include "battle/actors/pickups/AttackObjects.h"

#include <cmath>

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/enemies/MonsterData.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/BulletLogic.h"
#include "battle/actors/weapons/RocketLogic.h"
#include "battle/actors/weapons/WeaponSupport.h"
#include "core/config/Global.h"
#include "core/services/BulletPool.h"
#include "core/services/GameObjectPool.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"

namespace zefCommon {
namespace {

constexpr float kDegToRad = 0.0174532925f;
constexpr float kSlowFactor = 0.5f;
constexpr float kSlowTime = 1.5f;
constexpr float kEmitterZ = -2.1f;
constexpr float kBurstZ = -0.2f;
constexpr float kMinionZ = -1.9f;
constexpr float kThingZ = -0.4f;
constexpr float kMinionActiveDistance = 10000;

// Ask only after excuteDamage: it looks at the health left, not at which blow took it.
bool killed(const playerContral& soldier) { return soldier.HpPecent() <= 0; }

/// A soldier's own body: an object named "role...", or one that carries the soldier component (the
/// battle scene names its soldiers by character). His knife and flame boxes are neither.
bool isSoldierBody(const engine::Object& o) {
    // The name counts wherever "role" stands in it, not only at the front.
    return o.name().find("role") != std::string::npos || o.getComponent<playerContral>() != nullptr;
}

/// A soldier's knife and flame reaches: triggers on his children that stand well in front of him. A
/// projectile passes them; it strikes his own body only.
bool isSoldierReach(engine::Object& o) {
    // The first test rules out the body itself, so the second can only find a soldier further up.
    return !o.getComponent<playerContral>() && o.getComponentInParent<playerContral>();
}

engine::Skeleton* ownSkeleton(engine::Component& c) {
    return c.object().getComponentInChildren<engine::Skeleton>(true);
}

// The box goes off so that it strikes nothing more, and the body goes at once so that the burst
// stays in place. A PolygonCollider serving as blast area stays on.
void stopFlying(engine::Component& c) {
    if (auto* box = c.getComponent<engine::BoxCollider>()) box->setEnabled(false);
    if (auto* body = c.getComponent<engine::Rigidbody>()) c.world().destroyImmediate(body);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The enemy projectile

void MonsterShootItem::describe(engine::Type<MonsterShootItem>& type) {
    type.field("mDamage", &MonsterShootItem::mDamage)
        .field("canBomb", &MonsterShootItem::canBomb)
        .field("Speed", &MonsterShootItem::Speed)
        .field("MBombAnima", &MonsterShootItem::MBombAnima)
        .field("MBombStayAnima", &MonsterShootItem::MBombStayAnima)
        .field("mMaxDistance", &MonsterShootItem::mMaxDistance)
        .field("mSlowDownRole", &MonsterShootItem::mSlowDownRole);
}

void MonsterShootItem::start() {
    Skeleton = engine::Ref<engine::Skeleton>(ownSkeleton(*this));
    const engine::Vec3 p = transform().position();
    mSrcPos = {p.x, p.y};
}

// A negative mMaxDistance means no limit. The range is the straight distance from the start: from
// (0, 0) to (3, 4) is 5, so a limit of 5 is reached there. The shot then bursts even if canBomb is
// off.
void MonsterShootItem::update() {
    if (mMaxDistance < 0 || mBomb) return;
    const engine::Vec3 p = transform().position();
    if (std::hypot(p.x - mSrcPos.x, p.y - mSrcPos.y) >= mMaxDistance) explode();
}

void MonsterShootItem::strike(playerContral& soldier, float damage) {
    soldier.excuteDamage(damage, true);
    if (mSlowDownRole) soldier.setSlowDown(kSlowFactor, kSlowTime);
    if (killed(soldier)) Global::faildType = "killed by monster shoot";
}

// Before the burst this is the shot's own contact; afterwards it only notes the soldier for
// SpineEvent to hurt. Knife and flame boxes carry no playerContral and are passed through. Without
// canBomb a wall removes the shot, while a soldier is hurt and the shot flies on.
void MonsterShootItem::onTriggerEnter(engine::Collider& other) {
    engine::Object& o = other.object();
    if (mBomb) {
        if (o.name() == Global::mcurBattleRoleObjectName) mRole = engine::Ref<engine::Object>(&o);
        return;
    }
    if (o.tag() == "map") {
        if (canBomb)
            explode();
        else
            world().destroy(&object());
        return;
    }
    if (playerContral* soldier = o.getComponent<playerContral>()) {
        // Noted before the burst, so that it can hurt the soldier who was hit even if he does not
        // enter the blast area anew.
        mRole = engine::Ref<engine::Object>(&soldier->object());
        strike(*soldier, mDamage);
        if (canBomb) explode();
    }
}

void MonsterShootItem::onTriggerExit(engine::Collider& other) {
    // Whoever it last tracked stops being hurt once he leaves, team-mates included.
    engine::Object& o = other.object();
    if (o.name() == Global::mcurBattleRoleObjectName || mRole.tryGet() == &o) mRole.reset();
}

// mBomb comes first, as it ends the range check and further direct hits. The object then lives for
// one run of the burst animation plus kLinger; a stay animation, queued behind the burst, fills
// the rest. Without a skeleton the length is 0 and only kLinger remains.
void MonsterShootItem::explode() {
    mBomb = true;
    if (auto* area = getComponent<engine::PolygonCollider>()) area->setEnabled(true);
    float length = 0;
    if (auto* sk = Skeleton.tryGet()) {
        std::shared_ptr<engine::TrackEntry> burst;
        if (!MBombStayAnima.empty()) {
            burst = sk->setAnimation(0, MBombAnima, false);
            sk->addAnimation(0, MBombStayAnima, true);
        } else {
            burst = sk->setAnimation(0, MBombAnima, true);
        }
        if (burst) length = burst->duration();
        sk->onEvent(*this,
                    [this](engine::TrackEntry& e, const engine::SkeletonEvent& ev) { SpineEvent(e, ev); });
    }
    stopFlying(*this);
    world().destroy(&object(), length + kLinger);
    engine::Vec3 p = transform().position();
    transform().setPosition({p.x, p.y, kBurstZ});
}

// A shot of damage 40 that hits a soldier directly deals 40, and its burst then deals 20 at each
// "attack" event while he stays tracked.
void MonsterShootItem::SpineEvent(engine::TrackEntry&, const engine::SkeletonEvent& e) {
    if (e.name == "attack") {
        engine::Object* o = mRole.tryGet();
        if (playerContral* soldier = o ? o->getComponentInParent<playerContral>() : nullptr)
            strike(*soldier, mDamage * 0.5f);
    } else if (e.name == "playsound") {
        playCameraSound(world(), e.text);
    }
}

// ---------------------------------------------------------------------------------------------------
// The boss projectile

void BossShootItem::describe(engine::Type<BossShootItem>& type) {
    type.field("mDamage", &BossShootItem::mDamage)
        .field("canBomb", &BossShootItem::canBomb)
        .field("Speed", &BossShootItem::Speed);
}

// The collision table belongs to the layer and not to this object, so it holds for everything on
// kOwnLayer; each new shot there writes the same values. Only the default and map layers stay on.
void BossShootItem::awake() {
    if (object().layer() != kOwnLayer) return;
    if (auto* physics = world().service<engine::Physics>())
        for (int l = 0; l < engine::kLayerCount; ++l)
            physics->setLayersCollide(kOwnLayer, l,
                                      l == engine::Layers::kDefault || l == engine::Layers::kMap);
}

void BossShootItem::start() { Skeleton = engine::Ref<engine::Skeleton>(ownSkeleton(*this)); }

// With canBomb, anything else it touches sets it off too, soldier or not; only a soldier's knife
// and flame reaches are passed.
void BossShootItem::onTriggerEnter(engine::Collider& other) {
    if (mBomb) return;
    engine::Object& o = other.object();
    if (o.tag() == "map") {
        if (canBomb)
            explode();
        else
            world().destroy(&object());
        return;
    }
    if (isSoldierReach(o)) return;
    if (playerContral* soldier = o.getComponent<playerContral>()) {
        soldier->excuteDamage(mDamage, true);
        if (killed(*soldier)) Global::faildType = "killed by monster shoot";
    }
    if (canBomb) explode();
}

void BossShootItem::explode() {
    mBomb = true;
    bool waits = false;
    if (auto* sk = Skeleton.tryGet()) {
        waits = sk->setAnimation(0, "bomb", false) != nullptr;
        sk->onComplete(*this, [this](engine::TrackEntry& e) { AnimaComplete(e); });
    }
    stopFlying(*this);
    const engine::Vec3 p = transform().position();
    Global::bombMapItem({p.x, p.y}, 1, 500);
    // If no "bomb" animation started, no completion will come, so the object goes now; otherwise
    // AnimaComplete removes it.
    if (!waits) world().destroy(&object());
}

void BossShootItem::AnimaComplete(engine::TrackEntry& entry) {
    if (entry.animationName() == "bomb") world().destroy(&object());
}

// ---------------------------------------------------------------------------------------------------
// The radial emitter

void CustomMonsetrBullet::describe(engine::Type<CustomMonsetrBullet>& type) {
    type.field("m_bulletNum", &CustomMonsetrBullet::m_bulletNum)
        .field("m_rotateDelta", &CustomMonsetrBullet::m_rotateDelta)
        .field("m_rotateAgleDelta", &CustomMonsetrBullet::m_rotateAgleDelta)
        .field("m_shootPrefab", &CustomMonsetrBullet::m_shootPrefab)
        .field("m_damage", &CustomMonsetrBullet::m_damage)
        .field("m_exitTime", &CustomMonsetrBullet::m_exitTime)
        .field("m_TimeOutDestory", &CustomMonsetrBullet::m_TimeOutDestory)
        .field("m_startAngle", &CustomMonsetrBullet::m_startAngle)
        .field("m_folloeangele", &CustomMonsetrBullet::m_folloeangele)
        .method("setBoxDamage", &CustomMonsetrBullet::setBoxDamage);
}

void CustomMonsetrBullet::reset() {
    m_curAngle = m_startAngle;
    m_timeCount = m_rotateDelta;  // the first volley comes at once
    m_exitTimeCount = 0;
}

void CustomMonsetrBullet::start() {
    reset();
    mStarted = true;
    // A damage of 0 means the value of the nearest enemy among the ancestors; a set value wins.
    // Without such an enemy it stays 0.
    if (m_damage != 0) return;
    for (engine::Object* o = object().parent(); o; o = o->parent())
        if (auto* enemy = o->getComponent<MonsterAi>()) {
            m_damage = enemy->getDamage();
            break;
        }
}

void CustomMonsetrBullet::onEnable() {
    // An enabling before start is skipped, as start resets by itself; later ones begin the pattern
    // anew, as after update has switched the object off.
    if (mStarted) reset();
}

void CustomMonsetrBullet::update() {
    const float dt = engine::Time::deltaTime();
    m_timeCount += dt;
    m_exitTimeCount += dt;
    // There is at most one volley per frame, and volley sets the timer to 0, so extra time is
    // dropped: with an interval of 0.5 and a count of 0.6, the 0.1 is lost. A volley due in the
    // last frame still goes out, because the exit check follows.
    if (m_timeCount >= m_rotateDelta) volley();
    if (m_exitTimeCount >= m_exitTime) {
        m_exitTimeCount = 0;
        if (m_TimeOutDestory)
            world().destroy(&object());
        else
            object().setActive(false);
    }
}

// Spreads the shots evenly over the circle: 4 shots at m_curAngle 10 without a followed object fly
// at 10, 100, 190 and 280 degrees. With m_rotateAgleDelta 15 the next volley starts at 25. With
// m_bulletNum 0 the loop does not run, so nothing is divided by it.
void CustomMonsetrBullet::volley() {
    const float base = m_folloeangele ? m_folloeangele->transform().angle() + 90 : 0;
    m_timeCount = 0;
    const engine::Vec3 p = transform().position();
    for (int i = 0; i < m_bulletNum; ++i) {
        engine::Object* shot = BulletPool::getInstance().GetBullet(m_shootPrefab);
        if (!shot) continue;
        const float a = base + static_cast<float>(i) * 360.f / static_cast<float>(m_bulletNum) + m_curAngle;
        const engine::Vec2 dir{std::cos(a * kDegToRad), std::sin(a * kDegToRad)};
        shot->transform().setPosition({p.x, p.y, kEmitterZ});
        shot->transform().setAngle(a);
        if (auto* bullet = shot->getComponent<BulletLogic>()) {
            bullet->isEnemy = true;
            bullet->mIngroMap = false;
            bullet->mDamage = m_damage;
            bullet->maxDis = kRange;
            bullet->shooter = engine::Ref<engine::Object>(&object());
            bullet->startShoot(dir);
        } else if (auto* rocket = shot->getComponent<RocketLogic>()) {
            rocket->mDamage = m_damage;
            rocket->setStartPos({p.x, p.y, kEmitterZ});
            rocket->setVelocity(dir);
        }
        // Switched on last, so that the shot comes alive with its place, damage and direction
        // already set.
        shot->setActive(true);
    }
    m_curAngle += m_rotateAgleDelta;
}

// ---------------------------------------------------------------------------------------------------
// The melee hit box

void monsterAtkBox::describe(engine::Type<monsterAtkBox>& type) {
    type.field("mDamage", &monsterAtkBox::mDamage)
        .method("setBoxDamage", &monsterAtkBox::setBoxDamage)
        .method("excuteDamageBox", &monsterAtkBox::excuteDamageBox);
}

// Contact hurts nobody here; it only notes who is within reach. One soldier and one hostage are
// held, the latest to enter.
void monsterAtkBox::onTriggerEnter(engine::Collider& other) {
    engine::Object& o = other.object();
    if (isSoldierBody(o)) {
        mIscollision = true;
        mRole = engine::Ref<engine::Object>(&o);
    } else if (o.tag() == "npc") {
        mAtkCivilian = engine::Ref<engine::Object>(&o);
    }
}

void monsterAtkBox::onTriggerExit(engine::Collider& other) {
    engine::Object& o = other.object();
    if (isSoldierBody(o)) {
        mIscollision = false;
        mRole.reset();
    } else if (o.tag() == "npc" && mAtkCivilian.tryGet() == &o) {
        mAtkCivilian.reset();
    }
}

// The argument is matched as a part of the object's name: "atk1" fits "atk1_left" and also
// "atk10". A box that fits strikes the noted soldier only while he is within reach; a noted
// hostage takes no damage here.
void monsterAtkBox::excuteDamageBox(const std::string& atkboxname) {
    if (object().name().find(atkboxname) == std::string::npos || !mIscollision) return;
    engine::Object* o = mRole.tryGet();
    playerContral* soldier = o ? o->getComponentInParent<playerContral>() : nullptr;
    if (!soldier) return;  // a fallen team-mate is gone
    soldier->excuteDamage(mDamage, true);
    if (killed(*soldier)) Global::faildType = "killed by monster";
}

// ---------------------------------------------------------------------------------------------------
// The worm

void WormAtkItem::describe(engine::Type<WormAtkItem>& type) {
    type.field("mDamage", &WormAtkItem::mDamage)
        .field("mStartAnima", &WormAtkItem::mStartAnima)
        .field("mNormalAnima", &WormAtkItem::mNormalAnima)
        .field("mEndAnima", &WormAtkItem::mEndAnima)
        .field("CallMonsterName", &WormAtkItem::CallMonsterName);
}

void WormAtkItem::start() {
    // The soldier is looked up once; if he is not found, the worm's own attack events hurt nobody.
    engine::Object* role = world().find(Global::mcurBattleRoleObjectName);
    mRole = engine::Ref<playerContral>(role ? role->getComponent<playerContral>() : nullptr);
    skele = engine::Ref<engine::Skeleton>(ownSkeleton(*this));
    if (auto* sk = skele.tryGet()) {
        sk->onComplete(*this, [this](engine::TrackEntry& e) { AnimaComplete(e); });
        sk->onEvent(*this,
                    [this](engine::TrackEntry& e, const engine::SkeletonEvent& ev) { AnimaEvent(e, ev); });
    }
}

void WormAtkItem::onTriggerEnter(engine::Collider& other) {
    if (other.object().name() == Global::mcurBattleRoleObjectName) collisionRole = true;
}

void WormAtkItem::onTriggerExit(engine::Collider& other) {
    if (other.object().name() == Global::mcurBattleRoleObjectName) collisionRole = false;
}

void WormAtkItem::AnimaEvent(engine::TrackEntry&, const engine::SkeletonEvent& e) {
    if (e.name == "attacking1") {
        if (collisionRole)
            if (auto* soldier = mRole.tryGet()) soldier->excuteDamage(mDamage, true);
    } else if (e.name == "call") {
        call(e);
    } else if (e.name == "playsound") {
        playCameraSound(world(), e.text);
    }
}

// The event's text names the bone where the newcomer appears, with the worm's own position as the
// fallback. Its integer turns anything that is not an enemy, so 45 takes an object at angle 30 to
// 75.
void WormAtkItem::call(const engine::SkeletonEvent& e) {
    engine::Object* o = GameObjectPool::getInstance().getObject(object().parent(), CallMonsterName);
    if (!o) return;
    o->setParent(object().parent());
    engine::Vec3 at = transform().position();
    if (auto* sk = skele.tryGet())
        if (auto bone = sk->boneWorldPosition(e.text)) at = *bone;
    if (auto* data = o->getComponent<MonsterData>()) {
        // A called-up enemy fights at once rather than waiting dormant for a trigger that never comes.
        if (auto* enemy = o->getComponent<MonsterAi>()) enemy->monsterState = MONSTER_STATE_Attack;
        data->mActiveDistance = kMinionActiveDistance;
        o->transform().setPosition({at.x, at.y, kMinionZ});
    } else {
        o->transform().setAngle(o->transform().angle() + static_cast<float>(e.integer()));
        o->transform().setPosition({at.x, at.y, kThingZ});
    }
}

// Chains the start, normal and end animations, each played once, and removes the worm after the
// last. The three names must differ: an equal pair would match an earlier test again and the chain
// would never end. With neither normal nor end set, the first completion removes the worm.
void WormAtkItem::AnimaComplete(engine::TrackEntry& entry) {
    auto* sk = skele.tryGet();
    if (!mEndAnima.empty() || !mNormalAnima.empty()) {
        const std::string& done = entry.animationName();
        if (done == mStartAnima && sk) {
            sk->setAnimation(0, mNormalAnima, false);
            return;
        }
        if (done == mNormalAnima && sk) {
            sk->setAnimation(0, mEndAnima, false);
            return;
        }
    }
    world().destroy(&object());
}

// ---------------------------------------------------------------------------------------------------
// The boss laser

void BossJiGuang::describe(engine::Type<BossJiGuang>& type) { type.method("toDied", &BossJiGuang::toDied); }

void BossJiGuang::setBoxEnabled(bool on) {
    if (auto* box = getComponent<engine::BoxCollider>()) box->setEnabled(on);
}

void BossJiGuang::start() {
    skeleton = engine::Ref<engine::Skeleton>(ownSkeleton(*this));
    if (auto* sk = skeleton.tryGet())
        sk->onComplete(*this, [this](engine::TrackEntry& e) { spineAnimatipnComplete(e); });
    invoke("toDied", kLifetime);
    // The box is off while the beam grows; the end of "become" switches it on.
    setBoxEnabled(false);
}

void BossJiGuang::toDied() {
    if (auto* sk = skeleton.tryGet()) sk->setAnimation(0, "died", false);
}

void BossJiGuang::spineAnimatipnComplete(engine::TrackEntry& entry) {
    const std::string& done = entry.animationName();
    if (done == "become") {
        // Loops until "died" replaces it; its own completions match neither name here and change
        // nothing.
        if (auto* sk = skeleton.tryGet()) sk->setAnimation(0, "standby1", true);
        setBoxEnabled(true);
        // The legs follow one another and take 1 + 2 + 1 = 4 s, so the two passes last 8 s.
        auto sweep = engine::Tween::sequence();
        sweep.append(engine::Tween::rotate(object(), 120, 1))
            .append(engine::Tween::rotate(object(), 60, 2))
            .append(engine::Tween::rotate(object(), 90, 1))
            .setLoops(2);
    } else if (done == "died") {
        world().destroy(&object());
    }
}

}  // namespace zefCommon
