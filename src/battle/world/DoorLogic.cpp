#include "battle/world/DoorLogic.h"

#include "battle/actors/enemies/MonsterAi.h"
#include "core/config/Global.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace zefCommon {
namespace {
constexpr float kFireTime = 5;
constexpr float kFireZ = -2.1f;
}  // namespace

void DoorLogic::MonsterInDoor::describe(engine::Type<MonsterInDoor>& type) {
    type.field("monster", &MonsterInDoor::monster).field("mActiveMonsterState", &MonsterInDoor::mActiveMonsterState);
}

void DoorLogic::describe(engine::Type<DoorLogic>& type) {
    type.field("mType", &DoorLogic::mType)
        .field("mHp", &DoorLogic::mHp)
        .field("ManagedMonster", &DoorLogic::ManagedMonster)
        .method("activeMonsters", &DoorLogic::activeMonsters);
}

void setOnFire(engine::Object& target) {
    if (target.findChild("fire")) return;
    engine::Object* fire = engine::Resources::instantiate(*target.world(), "Prefabs/fire", &target);
    if (!fire) return;
    fire->setName("fire");
    fire->transform().setLocalPosition({0, 0, kFireZ});
    target.world()->destroy(fire, kFireTime);
}

void DoorLogic::excuteDamage(float damage, bool needfire) {
    if (mState == DOOR_STATE_DESTORY) return;
    mHp -= damage;
    if (mHp <= 0) {
        breakOpen();
        return;
    }
    mState = DOOR_STATE_BROKEN;
    if (needfire) setOnFire(object());
}

void DoorLogic::breakOpen() {
    mState = DOOR_STATE_DESTORY;
    if (auto* box = getComponent<engine::BoxCollider>()) box->setEnabled(false);
    if (engine::Object* fire = object().findChild("fire")) world().destroy(fire);
    activeMonsters();
}

void DoorLogic::activeMonsters() {
    for (const MonsterInDoor& held : ManagedMonster) {
        MonsterAi* m = held.monster.tryGet();
        if (!m || m->monsterState != MONSTER_STATE_DisActive) continue;
        if (held.mActiveMonsterState == 1)
            m->wakeUp();
        else if (held.mActiveMonsterState == 5)
            m->ToAttackState();
        else if (held.mActiveMonsterState == 2)
            m->monsterStateToScanning();
    }
}

}  // namespace zefCommon
