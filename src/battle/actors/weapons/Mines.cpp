/*
 * Both mines follow one pattern: a one-way isbomb flag guards the trigger, the blast animation
 * plays, and the object is removed after a delay. Bomb_mine lists enemies and soldiers as they
 * enter and leave its collider, and going off only starts the animation; the damage waits for the
 * skeleton's "attacking" event, which reads the lists as they stand then. Bomb_mine_atkmonster
 * keeps no list and hurts the enemy that touched it within the same callback.
 */
#include "battle/actors/weapons/Mines.h"

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/map/MapScript.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/WeaponSupport.h"
#include "core/config/Global.h"
#include "engine/light/LightCone.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"

namespace zefCommon {

void Bomb_mine::describe(engine::Type<Bomb_mine>& type) {
    type.field("Damage", &Bomb_mine::Damage)
        .field("mVoicePrint", &Bomb_mine::mVoicePrint)
        .field("dlight", &Bomb_mine::dlight)
        .field("mTriggerByRole", &Bomb_mine::mTriggerByRole)
        .field("activeDis", &Bomb_mine::activeDis);
}

void Bomb_mine::start() {
    isbomb = false;
    if (auto* light = dlight.tryGet()) {
        engine::Vec3 p = light->object().transform().position();
        light->object().transform().setPosition({p.x, p.y, -1});
        light->addEnterListener([this](engine::Object& seen) { onLightEnter(seen); }, this);
    }
    spineAnimation = engine::Ref<engine::Skeleton>(object().getComponentInChildren<engine::Skeleton>(true));
    // The animation decides when the damage lands, so the blast animation must carry an event
    // named "attacking".
    if (auto* sk = spineAnimation.tryGet())
        sk->onEvent(*this, [this](engine::TrackEntry&, const engine::SkeletonEvent& ev) {
            if (ev.name == "attacking") attack();
        });
}

void Bomb_mine::onTriggerEnter(engine::Collider& other) {
    // Nobody joins the lists once the mine has gone off, while onTriggerExit still removes, so
    // whoever leaves before the blast event is spared.
    if (isbomb) return;
    engine::Object& o = other.object();
    if (o.tag() == "monster")
        addOnce(colloderMonster, o);
    else if (o.tag() == "Player")
        addOnce(collderRole, o);
}

void Bomb_mine::onTriggerExit(engine::Collider& other) {
    engine::Object& o = other.object();
    if (o.tag() == "monster")
        removeAll(colloderMonster, o);
    else if (o.tag() == "Player")
        removeAll(collderRole, o);
}

void Bomb_mine::onLightEnter(engine::Object& seen) {
    if (seen.tag() != "Player" || !mTriggerByRole || isbomb) return;
    goOff(false);
}

void Bomb_mine::update() {
    if (mTriggerByRole || isbomb) return;
    const engine::Vec3 p = transform().position();
    // The collider supplies candidates and activeDis decides. With the default 0.6, an enemy
    // offset by (0.3, 0.4) is 0.5 away and sets the mine off; one at (0.4, 0.5) is about 0.64 away
    // and does not.
    for (const auto& ref : colloderMonster) {
        engine::Object* enemy = ref.tryGet();
        if (enemy && planarDistance(enemy->transform().position(), p) <= activeDis) {
            goOff(true);
            return;
        }
    }
}

void Bomb_mine::goOff(bool planted) {
    if (auto* sk = spineAnimation.tryGet()) sk->setAnimation(0, "bomb", false);
    // Set before the alert and the push below, so that anything they trigger finds the mine
    // already spent.
    isbomb = true;
    if (auto* light = dlight.tryGet()) world().destroy(&light->object());
    // The object has to outlive the "attacking" event, because attack() runs on it; kRemoveDelay
    // must stay longer than the time to that event.
    world().destroy(&object(), kRemoveDelay);
    shakeCamera(world(), 6.0f);
    playCameraSound(world(), "explosion");
    const engine::Vec3 p = transform().position();
    if (engine::Object* map = Global::mMapObject.tryGet())
        if (auto* root = map->getComponent<MapScript>()) root->VigilanceMonster({p.x, p.y}, mVoicePrint);
    // Only a planted mine's bang pushes the props around it.
    if (planted) Global::bombMapItem({p.x, p.y}, 1, 500);
}

void Bomb_mine::attack() {
    // Walks a copy, since a hit may lead to a trigger exit that edits the member list during the
    // loop.
    for (const auto& ref : std::vector(colloderMonster)) {
        engine::Object* o = ref.tryGet();
        MonsterAi* enemy = o ? o->getComponentInParent<MonsterAi>() : nullptr;
        if (enemy && enemy->monsterState != MONSTER_STATE_DETH)
            enemy->excuteDamage(Damage, false, false, nullptr);
    }
    for (const auto& ref : std::vector(collderRole)) {
        engine::Object* o = ref.tryGet();
        playerContral* soldier = o ? o->getComponentInParent<playerContral>() : nullptr;
        if (!soldier) continue;  // a fallen team-mate is gone
        soldier->excuteDamage(Damage, true);
        // Read after the hit, so the cause of failure is recorded only when the soldier has no
        // health left.
        if (soldier->HpPecent() <= 0) Global::faildType = "killed by mine";
    }
}

void Bomb_mine_atkmonster::describe(engine::Type<Bomb_mine_atkmonster>& type) {
    type.field("m_damage", &Bomb_mine_atkmonster::m_damage)
        .field("m_standbyAnima", &Bomb_mine_atkmonster::m_standbyAnima)
        .field("m_bombAnima", &Bomb_mine_atkmonster::m_bombAnima)
        .method("destorySelf", &Bomb_mine_atkmonster::destorySelf);
}

void Bomb_mine_atkmonster::start() {
    m_spineAnima = engine::Ref<engine::Skeleton>(object().getComponentInChildren<engine::Skeleton>(true));
    if (auto* sk = m_spineAnima.tryGet()) sk->setAnimation(0, m_standbyAnima, true);
    m_c2d = engine::Ref<engine::CircleCollider>(getComponent<engine::CircleCollider>());
}

void Bomb_mine_atkmonster::onTriggerEnter(engine::Collider& other) {
    engine::Object& o = other.object();
    if (isbomb || o.tag() != "monster") return;
    const engine::Vec3 p = transform().position();
    Global::bombMapItem({p.x, p.y}, 1, 500);
    if (auto* enemy = o.getComponentInParent<MonsterAi>())
        enemy->excuteDamage(m_damage, false, false, nullptr);
    // Stays 0 without a skeleton or a track entry, and the removal is then requested with no
    // delay.
    float length = 0;
    if (auto* sk = m_spineAnima.tryGet())
        if (auto entry = sk->setAnimation(0, m_bombAnima, false)) length = entry->duration();
    playCameraSound(world(), "explosion");
    // The call goes by name, so the string must match the method registered in describe().
    invoke("destorySelf", length);
    isbomb = true;
    if (auto* c = m_c2d.tryGet()) c->setEnabled(false);
    if (engine::Object* light = object().findChild("2DLight")) light->setActive(false);
}

void Bomb_mine_atkmonster::destorySelf() { world().destroy(&object()); }

}  // namespace zefCommon
