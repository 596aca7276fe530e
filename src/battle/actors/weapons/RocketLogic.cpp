/*
 * A rocket lives in a cycle of pooled reuse: onEnable resets the flags and readies the body,
 * contact() picks the first touch that counts, explode() stops the flight and opens the child box,
 * and the blast animation's callbacks deal the damage and return the object to the pool. mBomb
 * marks the flight as over, and mListening ties the callbacks to the current blast. Because the
 * object is reused, whatever explode() takes apart has to be put back by onEnable.
 */
#include "battle/actors/weapons/RocketLogic.h"

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/WeaponSupport.h"
#include "battle/world/DoorLogic.h"
#include "core/config/Global.h"
#include "core/services/BulletPool.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"

namespace zefCommon {
namespace {

// Gives null both for no door and for a door soldiers can't break, so callers need only one test.
DoorLogic* breakableDoor(engine::Object& o) {
    DoorLogic* door = o.getComponentInParent<DoorLogic>();
    return door && door->breakableBySoldier() ? door : nullptr;
}

}  // namespace

void RocketLogic::describe(engine::Type<RocketLogic>& type) {
    type.field("mSpeed", &RocketLogic::mSpeed)
        .field("mattackRole", &RocketLogic::mattackRole)
        .field("mattackEnemy", &RocketLogic::mattackEnemy)
        .field("mDamage", &RocketLogic::mDamage)
        .field("mAtatckBox", &RocketLogic::mAtatckBox)
        .field("PrefabName", &RocketLogic::PrefabName)
        .method("setVelocity", &RocketLogic::setVelocity)
        .method("setStartPos", &RocketLogic::setStartPos);
}

void RocketLogic::awake() {
    skeletonAnimation =
        engine::Ref<engine::Skeleton>(object().getComponentInChildren<engine::Skeleton>(true));
    if (auto* sk = skeletonAnimation.tryGet()) {
        sk->setAnimation(0, "RPG", true);
        // Both callbacks are registered once and serve every flight, so they check mListening to
        // ignore the looping "RPG" animation and blasts that were cut short.
        sk->onComplete(*this, [this](engine::TrackEntry& e) {
            if (!mListening || e.animationName() != "bomb" || !mBomb) return;
            // Cleared before recycling, so one blast returns the rocket to the pool only once.
            mListening = false;
            object().setActive(false);
            BulletPool::getInstance().RecycleBullet(&object(), PrefabName);
        });
        sk->onEvent(*this, [this](engine::TrackEntry&, const engine::SkeletonEvent& ev) {
            if (!mListening || ev.name != "attacking") return;
            mAttackEnd = true;
            object().broadcastMessage("excutedamage");
        });
    }
    // The attacked sides are copied to the box once here, whereas onEnable copies the damage again
    // for each flight.
    if (auto* box = mAtatckBox.tryGet()) {
        box->mattackRole = mattackRole;
        box->mattackEnemy = mattackEnemy;
        box->mDamage = mDamage;
    }
}

void RocketLogic::onEnable() {
    mBomb = false;
    mAttackEnd = false;
    if (auto* box = mAtatckBox.tryGet()) box->mDamage = mDamage;
    if (auto* own = getComponent<engine::BoxCollider>()) own->setEnabled(true);
    auto* body = getComponent<engine::Rigidbody>();
    // explode() destroys the body, so a reused rocket gets a new one.
    if (!body) {
        body = object().addComponent<engine::Rigidbody>();
        body->setBodyType(engine::BodyType::Kinematic);
    }
    // The stored direction carries no speed: with mSpeed 8, (0.6, 0.8) becomes (4.8, 6.4).
    body->setVelocity(mSpeed * mVelocity);
    // A zero pos counts as not set and leaves the rocket where it is. A pos from an earlier flight
    // stays in force until setStartPos replaces it, so set it before activating the rocket.
    if (pos != engine::Vec3{0, 0, 0}) transform().setPosition(pos);
    if (auto* sk = skeletonAnimation.tryGet()) sk->setAnimation(0, "RPG", true);
}

// A rocket switched off during its blast must not deal damage or recycle itself from a late
// callback.
void RocketLogic::onDisable() { mListening = false; }

void RocketLogic::setVelocity(engine::Vec2 v) {
    if (!mBomb)
        if (auto* body = getComponent<engine::Rigidbody>()) body->setVelocity(mSpeed * v);
    // Stored even after the explosion, when no body is left to move, so that the next onEnable
    // starts with it.
    mVelocity = v;
}

void RocketLogic::onTriggerEnter(engine::Collider& other) { contact(other.object()); }

void RocketLogic::onCollisionEnter(const engine::Collision& collision) {
    if (collision.collider) contact(collision.collider->object());
}

// Trigger and collision callbacks both end here, and mBomb lets only the first valid touch count.
// An enemy-attacking rocket also explodes on a door soldiers can't break, though the box then
// refuses to list that door.
void RocketLogic::contact(engine::Object& other) {
    if (mBomb || !object().activeInHierarchy()) return;
    const std::string& tag = other.tag();
    const bool sets = tag == "map" || (mattackEnemy && (tag == "monster" || tag == "door")) ||
                      (mattackRole && tag == "Player");
    if (sets) explode(other);
}

void RocketLogic::explode(engine::Object& other) {
    object().broadcastMessage("enableBox");
    // The struck object is handed over explicitly, so a struck enemy is hit even if the newly
    // opened area reports no entry for it.
    object().broadcastMessage("setBombActiveObject", engine::Value(&other));
    if (auto* sk = skeletonAnimation.tryGet()) {
        sk->clearTracks();
        sk->setAnimation(0, "bomb", false);
        mListening = true;
    }
    const engine::Vec3 p = transform().position();
    Global::bombMapItem({p.x, p.y}, 1, 500);
    if (auto* body = getComponent<engine::Rigidbody>()) {
        body->setVelocity({0, 0});
        body->setMass(0);
        // Removed at once, so a quick reuse can't pick up a body that is about to vanish.
        world().destroyImmediate(body);
    }
    if (auto* own = getComponent<engine::BoxCollider>()) own->setEnabled(false);
    mBomb = true;
    playCameraSound(world(), "explode_rocket1");
    // A rocket drawn without its blast has nothing to wait for.
    if (!mListening) {
        // Stands in for both animation callbacks and keeps their order: damage first, then
        // switching off and recycling.
        mAttackEnd = true;
        object().broadcastMessage("excutedamage");
        object().setActive(false);
        BulletPool::getInstance().RecycleBullet(&object(), PrefabName);
    }
}

void RocketAtkBox::describe(engine::Type<RocketAtkBox>& type) {
    type.field("mattackRole", &RocketAtkBox::mattackRole)
        .field("mattackEnemy", &RocketAtkBox::mattackEnemy)
        .field("mDamage", &RocketAtkBox::mDamage)
        .method("enableBox", &RocketAtkBox::enableBox)
        .method("setBombActiveObject", &RocketAtkBox::setBombActiveObject)
        .method("excutedamage", &RocketAtkBox::excutedamage);
}

void RocketAtkBox::onEnable() {
    // The list belongs to one flight; a leftover entry would be hit by the next blast wherever it
    // stood.
    attackedObject.clear();
    if (auto* area = getComponent<engine::PolygonCollider>()) area->setEnabled(false);
}

void RocketAtkBox::enableBox() {
    if (auto* area = getComponent<engine::PolygonCollider>()) area->setEnabled(true);
}

bool RocketAtkBox::boxOpen() const {
    auto* area = getComponent<engine::PolygonCollider>();
    return area && area->enabled();
}

bool RocketAtkBox::listed(const engine::Object& o) const { return isListed(attackedObject, o); }

void RocketAtkBox::setBombActiveObject(engine::Ref<engine::Object> obj) {
    engine::Object* o = obj.tryGet();
    if (!o || listed(*o)) return;
    // The side isn't checked, because contact() has already done so. A struck player isn't added
    // here and joins through onTriggerEnter.
    if (o->tag() == "monster" || (o->tag() == "door" && breakableDoor(*o))) attackedObject.emplace_back(o);
}

void RocketAtkBox::onTriggerEnter(engine::Collider& other) {
    if (!boxOpen()) return;
    engine::Object& o = other.object();
    const std::string& tag = o.tag();
    // An enemy joins only through a trigger collider, so its solid colliders are ignored.
    const bool joins = (tag == "monster" && other.isTrigger() && mattackEnemy) ||
                       (tag == "Player" && mattackRole) ||
                       (tag == "door" && mattackEnemy && breakableDoor(o));
    if (joins) addOnce(attackedObject, o);
}

void RocketAtkBox::onTriggerExit(engine::Collider& other) { removeAll(attackedObject, other.object()); }

void RocketAtkBox::excutedamage() {
    // A hit may destroy other targets, so the list is walked as it stood.
    const auto targets = attackedObject;
    for (const auto& ref : targets) {
        engine::Object* o = ref.tryGet();
        if (!o) continue;
        if (o->tag() == "monster") {
            if (auto* enemy = o->getComponentInParent<MonsterAi>())
                enemy->excuteDamage(mDamage, false, false, nullptr);
        } else if (o->tag() == "Player") {
            if (auto* soldier = o->getComponentInParent<playerContral>()) {
                soldier->excuteDamage(mDamage, true);
                if (soldier->HpPecent() <= 0) Global::faildType = "killed by monster rocket";
            }
        } else if (o->tag() == "door") {
            // Needs no second breakable test, since both ways into the list refuse other doors.
            if (auto* door = o->getComponentInParent<DoorLogic>()) door->excuteDamage(mDamage, false);
        }
    }
}

}  // namespace zefCommon
