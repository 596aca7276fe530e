/*
 * Runs a power-up item from its appearance to its removal. bufferUpdate() counts down its standby
 * time and watches the soldier's distance, while actionComplete() moves mActionState on as
 * animations end: showout, standby, actived, destory. When the soldier comes near, bufActived()
 * splits by kind: shield, shootRate and bulletRebound take effect and remove the item at once,
 * bomb and ice wait for the "bomb" animation event that calls blast(), and Rotateshoot enters the
 * destory state, in which rotateShoot() fires until its shots are spent.
 */
#include "battle/actors/pickups/GameBufferItem.h"

#include <cmath>
#include <string>

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/map/MapScript.h"
#include "battle/actors/pickups/SkeletonActions.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/FireAttackLogic.h"
#include "battle/actors/weapons/WeaponSupport.h"
#include "core/config/Global.h"
#include "core/progress/PlayerRole.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"

namespace zefCommon {
namespace {

constexpr float kDegToRad = 0.0174532925f;
// Shots get this depth whatever the item's own z is; only x and y come from the item.
constexpr float kShotZ = -2.1f;
constexpr float kDamageShake = 12;
constexpr float kStunShake = 3;

/// The character whose timed buffs last longer.
bool longBuffs() {
    // Without a controlled soldier, or before he has a role, the shorter times apply.
    playerContral* p = Global::mCurControledRole.tryGet();
    return p && p->mCurRole && p->mCurRole->mRoleId == 1;
}

}  // namespace

void GameBufferItem::describe(engine::Type<GameBufferItem>& type) {
    type.field("mShowTime", &GameBufferItem::mShowTime)
        .field("mActiveDistance", &GameBufferItem::mActiveDistance)
        .field("mBufType", &GameBufferItem::mBufType)
        .field("mRotateShootDelta", &GameBufferItem::mRotateShootDelta)
        .field("mRotateShootNum", &GameBufferItem::mRotateShootNum)
        .field("mDamageRadius", &GameBufferItem::mDamageRadius)
        .field("mDamage", &GameBufferItem::mDamage)
        .field("mXuanYunShijian", &GameBufferItem::mXuanYunShijian)
        .field("mActionState", &GameBufferItem::mActionState);
}

void GameBufferItem::start() {
    mSkeleton = engine::Ref<engine::Skeleton>(object().getComponentInChildren<engine::Skeleton>(true));
    if (auto* sk = mSkeleton.tryGet()) {
        sk->onComplete(*this, [this](engine::TrackEntry& e) { actionComplete(e); });
        sk->onEvent(*this,
                    [this](engine::TrackEntry& e, const engine::SkeletonEvent& ev) { actionEvent(e, ev); });
    }
    mRole = engine::Ref<engine::Object>(world().find(Global::mcurBattleRoleObjectName));
    // Starts as if a full interval had passed, so the first call of rotateShoot() fires without
    // delay.
    mRotateShootTiming = mRotateShootDelta;
    if (engine::Object* map = Global::mMapObject.tryGet())
        mMapScript = engine::Ref<MapScript>(map->getComponent<MapScript>());
}

void GameBufferItem::update() { bufferUpdate(engine::Time::deltaTime()); }

void GameBufferItem::bufferUpdate(float Deltatime) {
    // Outside the running state the countdown, the distance check and the shooting all stand
    // still.
    if (Global::mGameState != Game_State_Runing) return;
    if (mActionState == spineActionState_standby) {
        mShowTime -= Deltatime;
        // isdismiss lets "die" start only once; restarting it every frame would keep it from
        // completing, and its completion is what removes the item.
        if (mShowTime <= 0 && !isdismiss) {
            isdismiss = true;
            if (auto* sk = mSkeleton.tryGet()) sk->setAnimation(0, "die", false);
            return;
        }
        engine::Object* role = mRole.tryGet();
        if (role && planarDistance(role->transform().position(), transform().position()) <= mActiveDistance) {
            // A shield skips the "bomb" animation and the state change, since bufActived() removes
            // it in this same call.
            if (mBufType != bufferItemType_shield) {
                mActionState = spineActionState_actived;
                if (auto* sk = mSkeleton.tryGet()) {
                    sk->clearTracks();
                    sk->setAnimation(0, "bomb", false);
                }
            }
            bufActived();
        }
    }
    // Tested after the standby block, so a Rotateshoot item fires its first shot in the very
    // update that activates it.
    if (mActionState == spineActionState_destory && mBufType == bufferItemType_Rotateshoot)
        rotateShoot(Deltatime);
}

void GameBufferItem::bufActived() {
    playerContral* soldier = Global::mCurControledRole.tryGet();
    switch (mBufType) {
        case bufferItemType_bomb:
        case bufferItemType_ice:
            break;  // the "bomb" animation's event brings the blast
        case bufferItemType_Rotateshoot:
            // Leaving the actived state here means the end of the "bomb" animation no longer
            // matches a case in actionComplete(), so the item lives on to shoot.
            mActionState = spineActionState_destory;
            break;
        case bufferItemType_shield: {
            const float d = longBuffs() ? 25.f : 15.f;
            if (soldier) {
                if (engine::Object* shield =
                        engine::Resources::instantiate(world(), "Prefabs/Shield", &soldier->object())) {
                    shield->transform().setLocalPosition({0, 0, 0});
                    shield->transform().setLocalAngle(0);
                    if (auto* sk = shield->getComponentInChildren<engine::Skeleton>(true))
                        changeActionAtTimeDelay(*sk, "become", d, false);
                    // The shield object outlasts the buff time by half a second: 15.5 seconds, or
                    // 25.5 with long buffs.
                    world().destroy(shield, d + 0.5f);
                }
                soldier->showBufferPecent(d, "UITexture/battle/buffer_icon03");
            }
            removeSelf();
            break;
        }
        case bufferItemType_shootRate: {
            const float r = longBuffs() ? 30.f : 20.f;
            if (soldier) soldier->showBufferPecent(r, "UITexture/battle/buffer_icon01");
            Global::mFireRateOft = r;
            removeSelf();
            break;
        }
        case bufferItemType_bulletRebound: {
            const float t = longBuffs() ? 20.f : 10.f;
            if (soldier) soldier->showBufferPecent(t, "UITexture/battle/buffer_icon02");
            // The count is 3 in both cases; longBuffs() changes only the time given to
            // showBufferPecent().
            Global::mBulletReboundCount = 3;
            removeSelf();
            break;
        }
    }
}

void GameBufferItem::rotateShoot(float dt) {
    mRotateShootTiming += dt;
    if (mRotateShootTiming < mRotateShootDelta) return;
    // The overshoot is dropped, so intervals round up to whole frames: with a delta of 0.05 and
    // frames of 0.02, a shot leaves every 0.06 seconds.
    mRotateShootTiming = 0;
    const engine::Vec3 here = transform().position();
    engine::Object* parent = object().parent();
    if (engine::Object* shot = engine::Resources::instantiate(world(), "Prefabs/bfshoot", parent)) {
        // The angle is in degrees and follows from the shot's index: shot 0 flies along +x, and
        // each later one is turned by a further kRotateStep.
        const float a = static_cast<float>(mShootedNum) * kRotateStep;
        shot->transform().setPosition({here.x, here.y, kShotZ});
        shot->transform().setAngle(a);
        float speed = 0;
        if (auto* logic = shot->getComponent<BufferShoot>()) {
            logic->mDamage = mDamage;
            speed = logic->Speed;
        }
        if (auto* body = shot->getComponent<engine::Rigidbody>())
            body->setVelocity(engine::Vec2{std::cos(a * kDegToRad), std::sin(a * kDegToRad)} * speed);
    }
    // Counted even when the prefab could not be created, so the emitter still comes to its end.
    ++mShootedNum;
    playCameraSound(world(), "item_shoot");
    if (static_cast<float>(mShootedNum) >= mRotateShootNum) removeSelf();
}

void GameBufferItem::actionEvent(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    // A Rotateshoot item plays the same "bomb" animation, so its event has to be ignored here or
    // it would blast as well.
    if (mBufType == bufferItemType_Rotateshoot || event.name != "bomb") return;
    blast();
}

void GameBufferItem::blast() {
    playCameraSound(world(), "explode_grenade1");
    MapScript* map = mMapScript.tryGet();
    if (!map) return;
    // A kill may take other enemies off the map's list (clearing the dormant ones): walk a copy.
    const std::vector<engine::Ref<MonsterAi>> enemies = map->monsters;
    const engine::Vec3 here = transform().position();
    for (auto it = enemies.rbegin(); it != enemies.rend(); ++it) {
        MonsterAi* enemy = it->tryGet();
        if (!enemy || enemy->monsterState == MONSTER_STATE_DisActive) continue;
        if (planarDistance(enemy->transform().position(), here) > mDamageRadius) continue;
        // The damage may destroy the enemy, so the reference is tested again before the stun
        // instead of reusing the raw pointer.
        const engine::Ref<MonsterAi> ref = *it;
        if (mDamage > 0) {
            enemy->excuteDamage(mDamage, false, false, nullptr);
            // Called for each enemy hurt, so a blast that reaches nobody does not shake the
            // camera.
            shakeCamera(world(), kDamageShake);
        }
        if (mXuanYunShijian > 0 && ref) {
            ref->toPauseState({here.x, here.y});
            shakeCamera(world(), kStunShake);
        }
    }
}

void GameBufferItem::actionComplete(engine::TrackEntry&) {
    // Time runs only in standby, so an item activated with time left goes on to the switch, while
    // one that has expired is removed when its animation ends.
    if (mShowTime <= 0) {
        removeSelf();
        return;
    }
    switch (mActionState) {
        case spineActionState_showout:
            mActionState = spineActionState_standby;
            if (auto* sk = mSkeleton.tryGet()) sk->setAnimation(0, "standby", true);
            break;
        case spineActionState_actived:
            mActionState = spineActionState_destory;
            if (mBufType != bufferItemType_Rotateshoot) removeSelf();
            break;
        default:
            break;
    }
}

void GameBufferItem::removeSelf() { world().destroy(&object()); }

}  // namespace zefCommon
