/*
 * Runs three hazards that keep lists of objects from engine contact callbacks and hurt those
 * objects when their moment comes. The planted charge counts down in update, explode starts its
 * "bomb" animation, and the animation's "attacking" event calls strike, so the damage lands with
 * the animation and not at zero. The skeleton-driven hazard strikes on a configurable event, and
 * the contact hazard strikes on a timer. Listed objects can die while still listed, so each strike
 * checks its references before using them. Damage goes through the shared helpers for soldiers
 * and, in the first two hazards, for enemies.
 */
#include "battle/world/TimeBomb.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/map/MapScript.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/WeaponSupport.h"
#include "core/config/Global.h"
#include "core/services/AudioManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/WorldText.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"

namespace zefCommon {
namespace {
// The "bomb" animation must send its "attacking" event within this time, because the charge that
// listens for it is then destroyed.
constexpr float kChargeRemoveTime = 2.4f;
constexpr float kPropRemoveTime = 2.7f;
constexpr float kShake = 6;
constexpr float kChargePushRadius = 1;
constexpr float kPushForce = 500;
constexpr float kReachMargin = 0.2f;
constexpr float kDefaultReach = 1;
// The larger radius and force used for a "bomb" attack event while Global::mIsInTeachLevel is set;
// otherwise kBlastRadius and kPushForce apply.
constexpr float kTeachBlastRadius = 4.5f;
constexpr float kTeachBlastForce = 2000000;
constexpr float kBlastRadius = 1.5f;

engine::Vec2 planar(const engine::Object& o) {
    const engine::Vec3 p = o.transform().position();
    return {p.x, p.y};
}

// A reference fails here when it no longer resolves or when its object is already marked
// destroyed, so a strike can pass over stale list entries.
bool stillThere(const engine::Ref<engine::Object>& ref) {
    const engine::Object* o = ref.tryGet();
    return o && !o->destroyed();
}

/// Hurts a listed enemy that is not dead yet, through the plain damage rule.
void hurtEnemy(engine::Object& o, float damage) {
    // The listed object is the one that carries the collider, so the enemy component is looked up
    // through its parents. Enemies already in the death state take no further damage.
    if (auto* enemy = o.getComponentInParent<MonsterAi>(); enemy && enemy->monsterState != MONSTER_STATE_DETH)
        enemy->excuteDamage(damage, false, false, nullptr);
}

/// Hurts a listed soldier with his hurt sound; a killing blow names the mission's cause of failure.
void hurtSoldier(engine::Object& o, float damage, const char* cause) {
    auto* role = o.getComponentInParent<playerContral>();
    if (!role) return;
    role->excuteDamage(damage, true);
    // Health is read after the damage is applied, so the cause is written only when the soldier
    // has none left.
    if (role->HpPecent() <= 0) Global::faildType = cause;
}
}  // namespace

// ---- TimeBomb ----

void TimeBomb::describe(engine::Type<TimeBomb>& type) {
    // Registers the settings under the names map and prefab data use. Runtime state such as isbomb
    // and the contact lists stays unregistered.
    type.field("WaiteTime", &TimeBomb::WaiteTime)
        .field("mTextTime", &TimeBomb::mTextTime)
        .field("Damage", &TimeBomb::Damage)
        .field("mVoicePrint", &TimeBomb::mVoicePrint);
}

std::string TimeBomb::countdownText(float seconds) {
    const int whole = static_cast<int>(seconds);  // truncated towards zero
    return seconds < 10 ? fmt::format("00:0{}", whole) : fmt::format("00:{}", whole);
}

void TimeBomb::awake() {
    // The subscription is made before any animation plays, because the "attacking" event is the
    // only route to strike.
    if (engine::Skeleton* s = getComponent<engine::Skeleton>())
        s->onEvent(*this, [this](engine::TrackEntry&, const engine::SkeletonEvent& e) {
            if (e.name == "attacking") strike();
        });
    if (auto* text = mTextTime.tryGet()) text->setText(countdownText(WaiteTime));
}

void TimeBomb::update() {
    // While the rigs stand frozen (a story dialogue) the charge waits too: its "bomb" would not play,
    // and the charge would go without striking.
    if (engine::SkeletonBase::pauseAll()) return;
    const float dt = engine::Time::deltaTime();
    // After the explosion update only runs the removal timer. The countdown is skipped, so explode
    // cannot run twice.
    if (isbomb) {
        // A negative mRemoveIn means no removal is pending, and the short-circuit then leaves it
        // untouched. It is set back to -1 before the destroy call, so removal is asked for once.
        if (mRemoveIn >= 0 && (mRemoveIn -= dt) <= 0) {
            mRemoveIn = -1;
            world().destroy(&object());
        }
        return;
    }
    WaiteTime -= dt;
    // The last step usually takes WaiteTime below zero; the clamp keeps a minus sign out of the
    // text.
    if (auto* text = mTextTime.tryGet()) text->setText(countdownText(std::max(WaiteTime, 0.0f)));
    if (WaiteTime <= 0) explode();
}

// Starts the blast but hurts nobody itself; that waits for the animation event. Setting isbomb
// first switches update to the removal timer and closes the contact lists to newcomers.
void TimeBomb::explode() {
    isbomb = true;
    if (auto* text = mTextTime.tryGet()) text->object().setActive(false);
    if (engine::Skeleton* s = getComponent<engine::Skeleton>()) s->setAnimation(0, "bomb", false);
    mRemoveIn = kChargeRemoveTime;
    shakeCamera(world(), kShake);
    const engine::Vec2 at = planar(object());
    // The noise is reported only when a map with a MapScript is loaded. mVoicePrint is the radius
    // handed over with the blast position.
    if (auto* map = Global::mMapObject.tryGet())
        if (auto* root = map->getComponent<MapScript>()) root->VigilanceMonster(at, mVoicePrint);
    playCameraSound(world(), "explosion");
    Global::bombMapItem({at.x, at.y}, kChargePushRadius, kPushForce);
}

// Each loop walks a copy, because hurting or destroying an object may lead back into the trigger
// callbacks, which edit the member lists and would invalidate the iteration.
void TimeBomb::strike() {
    for (const auto& ref : std::vector<engine::Ref<engine::Object>>(colloderMonster))
        if (stillThere(ref)) hurtEnemy(*ref.tryGet(), Damage);
    for (const auto& ref : std::vector<engine::Ref<engine::Object>>(colloderProp)) {
        if (!stillThere(ref)) continue;
        engine::Object* prop = ref.tryGet();
        // A prop with its own "bomb" animation is kept for kPropRemoveTime so that the animation
        // can be seen; other props go at once.
        if (auto* s = prop->getComponentInChildren<engine::Skeleton>(); s && s->hasAnimation("bomb")) {
            s->setAnimation(0, "bomb", false);
            world().destroy(prop, kPropRemoveTime);
        } else {
            world().destroy(prop);
        }
    }
    for (const auto& ref : std::vector<engine::Ref<engine::Object>>(colloderRole))
        if (stillThere(ref)) hurtSoldier(*ref.tryGet(), Damage, "killed by C4");
}

void TimeBomb::onTriggerEnter(engine::Collider& other) {
    // Whatever enters after the explosion began is not listed and so not hurt. Exits are still
    // handled, so a target that leaves before the "attacking" event escapes the damage.
    if (isbomb) return;
    engine::Object& o = other.object();
    if (o.compareTag("monster"))
        addOnce(colloderMonster, o);
    else if (o.compareTag("prop"))
        addOnce(colloderProp, o);
    else if (o.compareTag("Player"))
        addOnce(colloderRole, o);
}

void TimeBomb::onTriggerExit(engine::Collider& other) {
    engine::Object& o = other.object();
    if (o.compareTag("monster"))
        removeAll(colloderMonster, o);
    else if (o.compareTag("prop"))
        removeAll(colloderProp, o);
    else if (o.compareTag("Player"))
        removeAll(colloderRole, o);
}

// ---- DamagedBySpineEvent ----

void DamagedBySpineEvent::describe(engine::Type<DamagedBySpineEvent>& type) {
    type.field("attackRole", &DamagedBySpineEvent::attackRole)
        .field("attackEnemy", &DamagedBySpineEvent::attackEnemy)
        .field("mDamage", &DamagedBySpineEvent::mDamage)
        .field("mCompleteDestory", &DamagedBySpineEvent::mCompleteDestory)
        .field("m_attackEvent", &DamagedBySpineEvent::m_attackEvent)
        .method("setAnimation", &DamagedBySpineEvent::setAnimation);
}

void DamagedBySpineEvent::awake() {
    // The completion handler reads mCompleteDestory when an animation completes, so a change made
    // after awake still counts.
    if (engine::Skeleton* s = getComponent<engine::Skeleton>()) {
        s->onEvent(*this, [this](engine::TrackEntry&, const engine::SkeletonEvent& e) { onEvent(e); });
        s->onComplete(*this, [this](engine::TrackEntry&) {
            if (mCompleteDestory) world().destroy(&object());
        });
    }
    // The reach is taken once from the collider's shape: a 2 by 3 box gives 3.2, a circle of
    // radius 1.5 gives 1.7, and no box or circle gives 1.2. A collider resized later does not
    // change it.
    if (auto* box = getComponent<engine::BoxCollider>()) {
        const engine::Vec2 size = box->size();
        maxdis = std::max(size.x, size.y) + kReachMargin;
    } else if (auto* circle = getComponent<engine::CircleCollider>()) {
        maxdis = circle->radius() + kReachMargin;
    } else {
        maxdis = kDefaultReach + kReachMargin;
    }
}

void DamagedBySpineEvent::setAnimation(const std::string& anima) {
    if (engine::Skeleton* s = getComponent<engine::Skeleton>()) s->setAnimation(0, anima, true);
}

void DamagedBySpineEvent::onEvent(const engine::SkeletonEvent& e) {
    // Sound events are handled first and return, so "playsound" cannot serve as the attack event.
    if (e.name == "playsound") {
        AudioManager::playAudio(AudioManager::m_defaultAudio.tryGet(), e.text);
        return;
    }
    if (e.name != m_attackEvent) return;
    // The blast on map items comes on top of the strike below, which runs for whichever event name
    // is configured.
    if (m_attackEvent == "bomb") {
        const engine::Vec2 at = planar(object());
        if (Global::mIsInTeachLevel)
            Global::bombMapItem({at.x, at.y}, kTeachBlastRadius, kTeachBlastForce);
        else
            Global::bombMapItem({at.x, at.y}, kBlastRadius, kPushForce);
    }
    strike();
}

void DamagedBySpineEvent::strike() {
    for (const auto& ref : std::vector<engine::Ref<engine::Object>>(colloderMonster))
        if (stillThere(ref)) hurtEnemy(*ref.tryGet(), mDamage);
    const engine::Vec2 here = planar(object());
    // The loop below can remove an entry from collderRole, so it walks a copy. Soldiers are also
    // tested by distance, unlike the enemies above.
    const std::vector<engine::Ref<engine::Object>> soldiers = collderRole;
    for (const auto& ref : soldiers) {
        if (!stillThere(ref)) continue;
        engine::Object& o = *ref.tryGet();
        if (glm::length(planar(o) - here) > maxdis) {
            // Out of reach though still listed: it goes, and the soldiers after it wait for the next event.
            removeAll(collderRole, o);
            break;
        }
        hurtSoldier(o, mDamage, "killed by Item");
    }
}

// The attack flags are tested on entry, so a target kind switched off here is never listed. Exits
// test the same flags and remove only for kinds that are on.
void DamagedBySpineEvent::onTriggerEnter(engine::Collider& other) {
    engine::Object& o = other.object();
    if (o.compareTag("monster")) {
        if (attackEnemy) addOnce(colloderMonster, o);
    } else if (o.compareTag("Player") && attackRole) {
        addOnce(collderRole, o);
    }
}

void DamagedBySpineEvent::onTriggerExit(engine::Collider& other) {
    engine::Object& o = other.object();
    if (o.compareTag("monster")) {
        if (attackEnemy) removeAll(colloderMonster, o);
    } else if (o.compareTag("Player") && attackRole) {
        removeAll(collderRole, o);
    }
}

// ---- DamagedByTime ----

void DamagedByTime::describe(engine::Type<DamagedByTime>& type) {
    type.field("mDamage", &DamagedByTime::mDamage)
        .field("mDamageDelta", &DamagedByTime::mDamageDelta)
        .field("attackRole", &DamagedByTime::attackRole)
        .field("attackEnemy", &DamagedByTime::attackEnemy);
}

// Starting with a full timer makes the first contact hurt on the next update instead of after a
// whole interval.
void DamagedByTime::awake() { mDamageTiming = mDamageDelta; }

void DamagedByTime::update() {
    // The timer stands still while no wanted target is listed. With an interval of 1, if the zone
    // empties 0.4 s after a strike, the next arrival is hurt after a further 0.6 s.
    const bool anyone = (attackRole && !collderRole.empty()) || (attackEnemy && !colloderMonster.empty());
    if (!anyone) return;
    mDamageTiming += engine::Time::deltaTime();
    if (mDamageTiming < mDamageDelta) return;
    // Time beyond the interval is dropped, so a long frame causes one strike and not several.
    mDamageTiming = 0;
    strike();
}

void DamagedByTime::strike() {
    if (attackRole)
        for (const auto& ref : std::vector<engine::Ref<engine::Object>>(collderRole))
            if (stillThere(ref)) hurtSoldier(*ref.tryGet(), mDamage, "killed by Item");
    if (!attackEnemy) return;
    // Walking backwards over the live list lets dead or vanished enemies be erased without
    // skipping others, since an erase shifts only entries already visited.
    for (int i = static_cast<int>(colloderMonster.size()) - 1; i >= 0; --i) {
        // Damage may shrink the list through the exit callbacks. If three entries become one while
        // index 2 is handled, index 1 is skipped and index 0 is still visited.
        if (i >= static_cast<int>(colloderMonster.size())) continue;
        engine::Object* o = colloderMonster[i].tryGet();
        MonsterAi* enemy = o && !o->destroyed() ? o->getComponentInParent<MonsterAi>() : nullptr;
        if (!enemy || enemy->monsterState == MONSTER_STATE_DETH) {
            colloderMonster.erase(colloderMonster.begin() + i);
            continue;
        }
        enemy->excuteDamage(mDamage, false, false, nullptr);
    }
}

// Shared by the trigger and the solid contact callbacks, so both kinds of contact feed the same
// lists under the same tag and flag rules.
void DamagedByTime::touch(engine::Object& o, bool entering) {
    std::vector<engine::Ref<engine::Object>>* list = nullptr;
    if (o.compareTag("monster") && attackEnemy)
        list = &colloderMonster;
    else if (o.compareTag("Player") && attackRole)
        list = &collderRole;
    if (!list) return;
    if (entering)
        addOnce(*list, o);
    else
        removeAll(*list, o);
}

void DamagedByTime::onTriggerEnter(engine::Collider& other) { touch(other.object(), true); }
void DamagedByTime::onTriggerExit(engine::Collider& other) { touch(other.object(), false); }
void DamagedByTime::onCollisionEnter(const engine::Collision& c) { touch(c.object(), true); }
void DamagedByTime::onCollisionExit(const engine::Collision& c) { touch(c.object(), false); }

}  // namespace zefCommon
