/*
 * Runs a grenade from pop-in to blast: update counts the fuse mDelta down, burst starts the blast
 * animation once, and that animation's events lead through blastEvent to attack. Trigger contacts
 * keep two lists of who stands in the area, one for monsters and one for soldiers, and mIsEnemy
 * decides which of them fills. attack reads whatever is listed at the moment of the "attacking"
 * event, so the side must be set before contacts begin.
 */
#include "battle/actors/weapons/BombLogic.h"

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/WeaponSupport.h"
#include "core/config/Global.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"

namespace zefCommon {
namespace {
constexpr float kPopEnd = 1.1f;  // the fuse left when the pop-in ends
constexpr float kPopTime = 0.4f;
}  // namespace

// The thrower's messages find setEnemy and setEnemyDamage by these strings, so a string changed
// here must change at the sender too.
void BombLogic::describe(engine::Type<BombLogic>& type) {
    type.base<BaseScript>()
        .field("mBomb", &BombLogic::mBomb)
        .field("mDelta", &BombLogic::mDelta)
        .field("mBombType", &BombLogic::mBombType)
        .field("m_eft", &BombLogic::m_eft)
        .method("setEnemy", &BombLogic::setEnemy)
        .method("setEnemyDamage", &BombLogic::setEnemyDamage);
}

void BombLogic::awake() {
    if (engine::Object* body = mBomb.tryGet()) {
        skeletonAnimation =
            engine::Ref<engine::Skeleton>(body->getComponentInChildren<engine::Skeleton>(true));
        if (auto* sk = skeletonAnimation.tryGet()) sk->setAnimation(0, "standby", true);
    }
    attackedMonster.clear();
    attackedRole.clear();
}

void BombLogic::setAreaEnabled(bool on) {
    if (auto* area = getComponent<engine::PolygonCollider>()) area->setEnabled(on);
}

void BombLogic::start() {
    setAreaEnabled(false);
    if (engine::Object* body = mBomb.tryGet()) body->transform().setLocalScale({2, 2, 2});
}

void BombLogic::update() {
    if (mIsbomb) return;
    mDelta -= engine::Time::deltaTime();
    if (mDelta > kPopEnd) {
        // Runs from 2 down towards 1 as the fuse goes from 1.5 to 1.1: with 1.3 left, (1.3 - 1.1)
        // / 0.4 + 1 = 1.5.
        const float s = (mDelta - kPopEnd) / kPopTime + 1;
        if (engine::Object* body = mBomb.tryGet()) body->transform().setLocalScale({s, s, s});
        // start left the area off; switching it on here begins the collection of targets.
        setAreaEnabled(true);
    }
    if (mDelta < 0) burst();
}

void BombLogic::burst() {
    // update tests this flag first, so the fuse stops and the burst cannot start again on the next
    // frame.
    mIsbomb = true;
    if (auto* sk = skeletonAnimation.tryGet()) {
        sk->clearTracks();
        sk->setAnimation(0, "bomb", false);
        // Damage hangs on this event, not on the end of the fuse: a body without a skeleton still
        // gets its effect and sound but hurts nobody.
        sk->onEvent(*this,
                    [this](engine::TrackEntry&, const engine::SkeletonEvent& ev) { blastEvent(ev.name); });
        sk->onComplete(*this, [this](engine::TrackEntry& e) {
            if (e.animationName() != "bomb") return;
            if (engine::Object* body = mBomb.tryGet()) world().destroy(body);
        });
    }
    if (engine::Object* body = mBomb.tryGet()) {
        // Without its rigidbody and box the body is no longer moved by physics while the blast
        // animation plays.
        if (auto* rb = body->getComponent<engine::Rigidbody>()) world().destroyImmediate(rb);
        if (auto* box = body->getComponent<engine::BoxCollider>()) world().destroyImmediate(box);
    }
    if (engine::Object* eft = m_eft.tryGet()) {
        // The copy hangs under this object's parent, so its 3 s do not depend on how long the
        // grenade itself lasts.
        engine::Object* copy = world().instantiate(*eft, object().parent());
        copy->transform().setPosition(transform().position());
        copy->setActive(true);
        world().destroy(copy, 3);
    }
    playCameraSound(world(), "explode_grenade1");
}

void BombLogic::blastEvent(const std::string& name) {
    const engine::Vec3 p = transform().position();
    Global::bombMapItem({p.x, p.y}, 1, 500);
    if (name == "attacking") attack();
}

void BombLogic::attack() {
    shakeCamera(world(), 6.0f);
    const engine::Vec3 p = transform().position();
    if (mBombType == BOMB_TYPE_ICEBOMB) {
        // Walks a copy, as do the loops below, because freezing or hurting a target may change the
        // list through a trigger exit and invalidate the iterators.
        for (const auto& ref : std::vector(attackedMonster))
            if (engine::Object* o = ref.tryGet())
                if (auto* enemy = o->getComponentInParent<MonsterAi>()) enemy->toPauseState({p.x, p.y});
    } else if (mBombType == BOMB_TYPE_NORMAL && mIsEnemy) {
        for (const auto& ref : std::vector(attackedRole)) {
            engine::Object* o = ref.tryGet();
            playerContral* soldier = o ? o->getComponentInParent<playerContral>() : nullptr;
            if (!soldier) continue;  // a fallen team-mate is gone
            soldier->excuteDamage(mEnemyDamage, true);
            if (soldier->HpPecent() <= 0) Global::faildType = "killed by Grenades";
        }
    } else if (mBombType == BOMB_TYPE_NORMAL) {
        for (const auto& ref : std::vector(attackedMonster)) {
            engine::Object* o = ref.tryGet();
            MonsterAi* enemy = o ? o->getComponentInParent<MonsterAi>() : nullptr;
            if (!enemy) continue;
            // Only this blast's kills count: an enemy already dead is not counted again.
            const bool wasDead = enemy->monsterState == MONSTER_STATE_DETH;
            enemy->excuteDamage(kPlayerGrenadeDamage, false, false, nullptr);
            if (!wasDead && enemy->monsterState == MONSTER_STATE_DETH) ++Global::m_bombKillNum;
        }
    }
}

void BombLogic::onTriggerEnter(engine::Collider& other) {
    engine::Object& o = other.object();
    // A monster's solid colliders are ignored here, while a soldier is listed by whichever
    // collider touches the area.
    if (!mIsEnemy && o.tag() == "monster" && other.isTrigger())
        addOnce(attackedMonster, o);
    else if (mIsEnemy && o.tag() == "Player")
        addOnce(attackedRole, o);
}

void BombLogic::onTriggerExit(engine::Collider& other) {
    removeAll(attackedMonster, other.object());
    removeAll(attackedRole, other.object());
}

void BombLogic::onDestroy() {
    attackedMonster.clear();
    attackedRole.clear();
}

}  // namespace zefCommon
