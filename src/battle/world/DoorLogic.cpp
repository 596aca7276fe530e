/*
 * Runs map doors that open by nearness, after their key objects are gone, or by being shot to
 * pieces. For the first two, update measures the role's distance and starts an animation, and
 * animationEnded moves the door on when it completes; mAniamState tells which animation is playing
 * and mState what the door currently is. Destructible doors lose health in excuteDamage instead,
 * and their animations only confirm the broken or destroyed state. Either way, opening switches
 * off the collider, fades the darkness behind and rouses the monsters held there.
 */
#include "battle/world/DoorLogic.h"

#include <glm/geometric.hpp>

#include "battle/actors/enemies/MonsterAi.h"
#include "core/config/BattleRole.h"
#include "core/config/Global.h"
#include "core/services/AudioManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"

namespace zefCommon {
namespace {
constexpr float kFireTime = 5;
constexpr float kFireZ = -2.1f;
constexpr float kOpenHold = 1;      // seconds an opened door stays open at least
constexpr float kDarknessFade = 1;  // seconds the darkness takes to fade
// Starting value for the nearest-door search; it only has to exceed real distances on a map.
constexpr float kNearestReset = 10000;

float planeDistance(const engine::Object& a, const engine::Object& b) {
    const engine::Vec3 pa = a.transform().position(), pb = b.transform().position();
    return glm::length(engine::Vec2{pa.x - pb.x, pa.y - pb.y});
}
}  // namespace

void AtkedDoorStateInfo::describe(engine::Type<AtkedDoorStateInfo>& type) {
    type.field("curHp", &AtkedDoorStateInfo::curHp).field("curAnimaName", &AtkedDoorStateInfo::curAnimaName);
}

void AtkedDoorInfo::describe(engine::Type<AtkedDoorInfo>& type) {
    type.field("mAllHp", &AtkedDoorInfo::mAllHp)
        .field("states", &AtkedDoorInfo::states)
        .field("mCurStateIdx", &AtkedDoorInfo::mCurStateIdx);
}

void DoorLogic::MonsterInDoor::describe(engine::Type<MonsterInDoor>& type) {
    type.field("monster", &MonsterInDoor::monster)
        .field("mActiveMonsterState", &MonsterInDoor::mActiveMonsterState);
}

void DoorLogic::describe(engine::Type<DoorLogic>& type) {
    type.field("mType", &DoorLogic::mType)
        .field("mOpenDoorDistance", &DoorLogic::mOpenDoorDistance)
        .field("mKeyObject", &DoorLogic::mKeyObject)
        .field("info", &DoorLogic::info)
        .field("objetBlackLayer", &DoorLogic::objetBlackLayer)
        .field("mIsHideDoor", &DoorLogic::mIsHideDoor)
        .field("mOpenAudio", &DoorLogic::mOpenAudio)
        .field("mDestroyAudio", &DoorLogic::mDestroyAudio)
        .field("mContinueDamage", &DoorLogic::mContinueDamage)
        .field("mContinueTime", &DoorLogic::mContinueTime)
        .field("ManagedMonster", &DoorLogic::ManagedMonster)
        .field("mState", &DoorLogic::mState)
        .method("activeMonsters", &DoorLogic::activeMonsters);
}

void setOnFire(engine::Object& target) {
    // One flame per target: a hit while it burns neither adds a second nor extends the 5 seconds.
    // The check relies on the name given below, which excuteDamage also uses to find the flame.
    if (target.findChild("fire")) return;
    engine::Object* fire = engine::Resources::instantiate(*target.world(), "Prefabs/fire", &target);
    if (!fire) return;
    fire->setName("fire");
    fire->transform().setLocalPosition({0, 0, kFireZ});
    target.world()->destroy(fire, kFireTime);
}

void DoorLogic::awake() {
    mAudio = AudioManager::m_defaultAudio;
    mNearestDisToRole = kNearestReset;
    findRole();
    if (engine::Skeleton* s = getComponent<engine::Skeleton>()) {
        mSkeleton = engine::Ref<engine::Skeleton>(s);
        // Door states advance only through this handler, so without a skeleton a door never gets
        // past its starting state.
        s->onComplete(*this, [this](engine::TrackEntry& e) { animationEnded(e); });
    }
    mOpenTime = 0;
    mAniamState = DoorAnimaState_close;
    mState = destructible() ? DOOR_STATE_NORMAL : DOOR_STATE_CLOSE;
}

void DoorLogic::findRole() { mRole = engine::Ref<engine::Object>(battleRole(world())); }

engine::Skeleton* DoorLogic::skeleton() const { return mSkeleton.tryGet(); }

void DoorLogic::play(const std::string& name) {
    if (engine::Skeleton* s = skeleton()) s->setAnimation(0, name, false);
}

void DoorLogic::playSound(const std::string& clip) {
    if (clip.empty()) return;
    AudioManager::playAudio(mAudio ? mAudio.tryGet() : AudioManager::m_defaultAudio.tryGet(), clip);
}

void DoorLogic::setColliderEnabled(bool enabled) {
    if (auto* box = getComponent<engine::BoxCollider>()) box->setEnabled(enabled);
}

void DoorLogic::excuteDamage(float damage, bool needfire) {
    // mState turns to destroyed when an animation completes after health has run out, not at the
    // moment of the last hit.
    if (mState == DOOR_STATE_DESTORY) return;
    info.mAllHp -= damage;
    int stage = -1;
    // Takes the last stage whose threshold is at or above the remaining health, so stages must be
    // listed from high to low. With thresholds 60, 30 and 0, health 50 gives stage 0, 25 gives
    // stage 1 and -5 gives stage 2; at 80 none fits and the index is -1.
    for (int i = 0; i < static_cast<int>(info.states.size()); ++i)
        if (info.states[i].curHp >= info.mAllHp) stage = i;
    // Plays only on a change of stage, so that repeated hits within one stage do not restart its
    // animation.
    if (stage != info.mCurStateIdx) {
        info.mCurStateIdx = stage;
        if (stage >= 0) play(info.states[stage].curAnimaName);
    }
    if (info.mAllHp <= 0) {
        if (mIsHideDoor) Global::mOpenHideDoor = true;
        setColliderEnabled(false);
        removeDarkness();
        if (engine::Object* fire = object().findChild("fire")) world().destroy(fire);
        playSound(mDestroyAudio);
        activeMonsters();
        return;
    }
    if (needfire) setOnFire(object());
}

void DoorLogic::ChangeDoorStateByDistance(bool cmpRole) {
    // Without cmpRole the distance stays 0, which counts as within reach for any positive
    // mOpenDoorDistance; this is how a monster's touch opens the door.
    float distance = 0;
    if (cmpRole) {
        engine::Object* role = mRole.tryGet();
        if (!role) return;
        distance = planeDistance(*role, object());
    }
    if (distance < mOpenDoorDistance) {
        // The opening path is "move", then "open", and only then DOOR_STATE_OPEN. mState stays
        // closed throughout, so the animation state is what prevents a restart on each update. A
        // door that is still closing reads as open and cannot reopen until "standby" has finished.
        if (mState == DOOR_STATE_CLOSE && mAniamState != DoorAnimaState_move &&
            mAniamState != DoorAnimaState_open) {
            play("move");
            mAniamState = DoorAnimaState_move;
            playSound(mOpenAudio);
        }
    } else if (mState != DOOR_STATE_CLOSE && mAniamState == DoorAnimaState_open && mOpenTime <= 0 &&
               mType == DOOR_TYPE_AUTO) {
        play("standby");
        mAniamState = DoorAnimaState_close;
    }
}

void DoorLogic::animationEnded(engine::TrackEntry&) {
    // Destructible doors do not use the move and open steps; the end of a damage animation settles
    // their state.
    if (destructible()) {
        if (info.mAllHp <= 0)
            mState = DOOR_STATE_DESTORY;
        else if (info.mCurStateIdx >= 0)
            mState = DOOR_STATE_BROKEN;
        return;
    }
    switch (mAniamState) {
        case DoorAnimaState_move:
            play("open");
            // The hold starts together with the "open" animation and is counted down in update; an
            // automatic door may not close before it has run out.
            mOpenTime = kOpenHold;
            mAniamState = DoorAnimaState_open;
            break;
        case DoorAnimaState_close:
            mState = DOOR_STATE_CLOSE;
            // The way is blocked again only when the closing animation has finished.
            setColliderEnabled(true);
            break;
        case DoorAnimaState_open:
            mState = DOOR_STATE_OPEN;
            setColliderEnabled(false);
            removeDarkness();
            activeMonsters();
            break;
        default:
            break;
    }
}

void DoorLogic::activeMonsters() {
    for (const MonsterInDoor& held : ManagedMonster) {
        MonsterAi* m = held.monster.tryGet();
        // Only monsters still inactive are touched, so a door that opens again does not disturb
        // those that have left that state.
        if (!m || m->monsterState != MONSTER_STATE_DisActive) continue;
        if (held.mActiveMonsterState == MONSTER_STATE_Standby)
            m->wakeUp();
        else if (held.mActiveMonsterState == MONSTER_STATE_Attack)
            m->ToAttackState();
        else if (held.mActiveMonsterState == MONSTER_STATE_Scanning)
            m->monsterStateToScanning();
    }
}

void DoorLogic::removeDarkness() {
    engine::Object* dark = objetBlackLayer.tryGet();
    if (!dark) return;
    // Cleared before the fade starts, so a second call during that second finds nothing and starts
    // no further tweens.
    objetBlackLayer.reset();
    engine::Ref<engine::Object> keep(dark);
    bool first = true;
    auto fadeOut = [&](engine::Object& o) {
        auto* sprite = o.getComponent<engine::Sprite>();
        if (!sprite) return;
        engine::Tween t = engine::Tween::fade(*sprite, 0, kDarknessFade);
        // All fades last equally long, so one completion handler is enough to remove the whole
        // object. It sits on the first sprite found, be it the layer's own or a direct child's.
        if (first) {
            t.onComplete([keep] {
                if (engine::Object* o2 = keep.tryGet()) o2->world()->destroy(o2);
            });
            first = false;
        }
    };
    fadeOut(*dark);
    for (const auto& child : dark->children()) fadeOut(*child);
    if (first) world().destroy(dark);  // nothing to fade
}

// True while something still keeps the door locked: a listed monster that is not dead, or another
// listed object that is active. One is enough; an empty list locks nothing.
bool DoorLogic::keyHeld() const {
    for (const auto& ref : mKeyObject) {
        engine::Object* key = ref.tryGet();
        if (!key || key->destroyed()) continue;
        if (key->compareTag("monster")) {
            auto* m = key->getComponent<MonsterAi>();
            if (m && m->monsterState != MONSTER_STATE_DETH) return true;
        } else if (key->activeInHierarchy()) {
            return true;
        }
    }
    return false;
}

void DoorLogic::update() {
    if (!mRole) findRole();  // a map made before the battle's soldier woke
    const float dt = world().clock().deltaTime;
    if (mOpenTime > 0) mOpenTime -= dt;
    switch (mType) {
        case DOOR_TYPE_NEEDKEY:
            // Once no key object is left, the door opens by distance like an automatic one, but
            // the closing branch admits only DOOR_TYPE_AUTO, so it stays open.
            if (keyHeld()) return;
            [[fallthrough]];
        case DOOR_TYPE_AUTO:
            ChangeDoorStateByDistance(true);
            break;
        case DOOR_TYPE_NEEDATTACKBYROLE:
        case DOOR_TYPE_NEEDATTACKBYALL:
            if (mContinueTime > 0) {
                mContinueTime -= dt;
                excuteDamage(mContinueDamage, false);
            }
            break;
        default:
            break;
    }
    const bool competes = mType == DOOR_TYPE_AUTO ||
                          ((mType == DOOR_TYPE_NEEDATTACKBYROLE || mType == DOOR_TYPE_NEEDATTACKBYALL) &&
                           mState != DOOR_STATE_DESTORY);
    engine::Object* role = mRole.tryGet();
    if (competes && role) {
        const float d = planeDistance(*role, object());
        // Strictly nearer wins, so at equal distance the earlier entry stays.
        if (d < mNearestDisToRole) {
            mNearestDisToRole = d;
            mNearestToRole = engine::Ref<engine::Object>(&object());
        }
    }
}

// Restarts the search for the next frame. Without it the smallest distance so far would stand, and
// a door farther away than that could not become the nearest once the role has walked on.
void DoorLogic::lateUpdate() { mNearestDisToRole = kNearestReset; }

void DoorLogic::onCollisionEnter(const engine::Collision& collision) {
    if (!collision.object().compareTag("monster")) return;
    // A locked door ignores the touch, and so do destructible ones, which open by damage alone.
    if (mType == DOOR_TYPE_AUTO || (mType == DOOR_TYPE_NEEDKEY && !keyHeld()))
        ChangeDoorStateByDistance(false);
}

void DoorLogic::onDestroy() { mSkeleton.reset(); }

}  // namespace zefCommon
