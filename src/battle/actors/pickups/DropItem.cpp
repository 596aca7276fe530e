/*
 * Turns a pick-up on the map into its reward, once. start() resolves the soldier, the skeleton and
 * the HUD that the other methods read. From then on update() calls getItem() when the wait has run
 * out and the soldier is near or the item collects itself, and onCollisionEnter() calls it on
 * contact with the controlled soldier. getItem() pays according to mPropType, has the object
 * destroyed and sets mAnimaIdx, the latch that stops a second payment. Mines pass one more gate,
 * mineBlocked(), which both callers ask first.
 */
#include "battle/actors/pickups/DropItem.h"

#include <any>
#include <cmath>
#include <string>

#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/WeaponSupport.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/progress/PlayerRole.h"
#include "core/progress/playerWeapon.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "ui/hud/BattleUi.h"

namespace zefCommon {
namespace {

bool chinese() { return Global::resType == res_Location_ch; }

// Null means there is no idle animation to set: start() then leaves the skeleton as it is, as for
// guns and mines.
const char* idleAnimation(PROP_ITEM kind) {
    switch (kind) {
        case PROP_ITEM_BOX:
            return "standby_equip";
        case PROP_ITEM_BULLET:
            return "box2";
        case PROP_ITEM_MONEY:
            return "standby";
        case PROP_ITEM_BOMB1:
            return "box3";
        case PROP_ITEM_BOMB2:
            return "box4";
        case PROP_ITEM_HP:
            return "standby";
        default:
            return nullptr;
    }
}

// Does nothing when the world has no "CanvasView", so a reward is still paid without a HUD.
void tellHud(engine::World& world, std::string_view message, const engine::Value& arg = {}) {
    if (engine::Object* hud = world.find("CanvasView")) hud->sendMessage(message, arg);
}

}  // namespace

void DropItem::describe(engine::Type<DropItem>& type) {
    type.field("mPropType", &DropItem::mPropType)
        .field("mNum", &DropItem::mNum)
        .field("mIdx", &DropItem::mIdx)
        .field("mWaiteTime", &DropItem::mWaiteTime)
        .field("m_collectSelf", &DropItem::m_collectSelf)
        .method("getItem", &DropItem::getItem);
}

void DropItem::start() {
    engine::Object* role = world().find(Global::mcurBattleRoleObjectName);
    mRole = engine::Ref<engine::Object>(role);
    player = engine::Ref<playerContral>(role ? role->getComponent<playerContral>() : nullptr);
    skeletonAnimation =
        engine::Ref<engine::Skeleton>(object().getComponentInChildren<engine::Skeleton>(true));
    // Borrowed from the skeleton, not owned, so onDestroy() clears it together with the reference.
    spineAnimationState = skeletonAnimation ? &skeletonAnimation->state() : nullptr;
    if (const char* idle = idleAnimation(mPropType))
        if (auto* sk = skeletonAnimation.tryGet()) sk->setAnimation(0, idle, true);
    if (mPropType == PROP_ITEM_GUN) {
        if (const structWeapon* gun = Global::mWeapons.find(mIdx))
            if (auto* sprite = object().getComponentInChildren<engine::Sprite>(true))
                sprite->setSprite(gun->mIcon);
        // One pulse takes 1.4 seconds: 0.7 to reach scale 0.23 and 0.7 to come back to 0.2.
        auto pulse = engine::Tween::sequence();
        pulse.append(engine::Tween::scale(object(), 0.23f, 0.7f).setEase(engine::Ease::Linear))
            .append(engine::Tween::scale(object(), 0.2f, 0.7f).setEase(engine::Ease::Linear))
            .setLoops(-1);
        // A gun with nothing in mNum is removed at once; getItem() refuses the same case.
        if (mNum <= 0) {
            world().destroy(&object());
            return;
        }
    }
    engine::Object* hud = world().find("CanvasView");
    mBattleUi = engine::Ref<BattleUi>(hud ? hud->getComponent<BattleUi>() : nullptr);
    // Comes on top of the creator's wait: with mWaiteTime 0 the item lies for about one second
    // before update() collects it, with 2 for about three.
    if (m_collectSelf) mWaiteTime += 1;
}

bool DropItem::mineBlocked() const {
    return mPropType == PROP_ITEM_MINE && player && player->m_isCollectedmine;
}

void DropItem::update() {
    if (mAnimaIdx > 0) return;
    // The frame that uses up the wait still returns, so collecting starts on the next one. The
    // wait stands before the mine check, so it also runs down for a blocked mine.
    if (mWaiteTime > 0) {
        mWaiteTime -= engine::Time::deltaTime();
        return;
    }
    if (mineBlocked()) return;
    if (m_collectSelf) {
        getItem();
        return;
    }
    engine::Object* role = mRole.tryGet();
    if (!role) return;
    const engine::Vec3 a = transform().position();
    const engine::Vec3 b = role->transform().position();
    // Depth is left out of the distance. Offsets of 0.3 and 0.3 give about 0.42 and collect; 0.4
    // and 0.4 give about 0.57 and do not.
    if (std::hypot(a.x - b.x, a.y - b.y) <= kCollectDistance) getItem();
}

void DropItem::onCollisionEnter(const engine::Collision& collision) {
    if (mineBlocked()) return;
    engine::Object& other = collision.object();
    playerContral* controlled = Global::mCurControledRole.tryGet();
    // Contact does not wait for mWaiteTime, except for a gun: any other kind can be taken by touch
    // while its wait still runs.
    if (controlled && &controlled->object() == &other) {
        if (mPropType == PROP_ITEM_GUN && mWaiteTime > 0) return;  // still leaving the hand that threw it
        getItem();
        return;
    }
    if (other.layer() == kGroundLayer)
        if (auto* body = getComponent<engine::Rigidbody>()) body->setVelocity({0, 0});
}

void DropItem::getItem() {
    if (mAnimaIdx > 0) return;  // collected once only
    std::string text;
    std::string anima;
    bool removes = true;
    switch (mPropType) {
        case PROP_ITEM_BOX: {
            // The lookup may find nothing and the entry found may itself be empty, so both are
            // tested. The tally is keyed by the record's mId, not by the mNum used to find it.
            const auto* record = Global::mBox.find(mNum);
            if (record && *record) {
                ++Global::mCollectedBoxNum[(*record)->mId];
                tellHud(world(), "showGetBox");  // the HUD reads no argument
            }
            playCameraSound(world(), "player_pickupStrongbox");
            break;
        }
        case PROP_ITEM_BULLET: {
            // Stays 0 when no gun in use is found; the item is consumed all the same and the text
            // ends in "+0".
            int magazine = 0;
            if (PlayerData::mCurUsedPlayIdx >= 0 &&
                PlayerData::mCurUsedPlayIdx < static_cast<int>(PlayerData::mListRole.size()) && player) {
                const PlayerRole& role = PlayerData::mListRole[PlayerData::mCurUsedPlayIdx];
                const int slot = player->UsedGunIdx();
                if (slot >= 0 && slot < static_cast<int>(role.mCurUsedWeapon.size()))
                    if (playerWeapon* gun = PlayerData::getWeaponByGetIdx(role.mCurUsedWeapon[slot])) {
                        magazine = gun->getMaxBulletNumInCharge();
                        // Adds one full magazine to the present count: 12 rounds and a magazine of
                        // 30 give 42. UpdateBulletNum() must come after this to see the new count.
                        gun->setBulletNum(gun->BulletNum() + magazine);
                    }
                player->UpdateBulletNum();
            }
            playCameraSound(world(), "player_pickupGrenade");
            text = (chinese() ? "子彈 +" : "Bullet +") + std::to_string(magazine);
            anima = "ammo";
            break;
        }
        case PROP_ITEM_MONEY:
            PlayerData::setGold(PlayerData::Gold() + mNum);
            tellHud(world(), "updateGold");
            playCameraSound(world(), "player_pickupCash");
            text = (chinese() ? "現金 +" : "Cash+") + std::to_string(mNum);
            anima = "money";
            break;
        case PROP_ITEM_BOMB1:
            PlayerData::setBomb1(PlayerData::Bomb1() + 1);
            tellHud(world(), "updateBomb1Num");
            playCameraSound(world(), "player_pickupGrenade");
            text = chinese() ? "手榴彈 +1" : "Grenade+1";
            anima = "bomb1";
            break;
        case PROP_ITEM_BOMB2:
            PlayerData::setBomb2(PlayerData::Bomb2() + 1);
            tellHud(world(), "updateBomb2Num");
            playCameraSound(world(), "player_pickupGrenade");
            text = chinese() ? "減速彈 +1" : "Cryo Grenade +1";
            anima = "bomb2";
            break;
        case PROP_ITEM_HP:
            if (auto* soldier = player.tryGet()) soldier->addHp(0.4f);
            if (auto* sk = skeletonAnimation.tryGet()) sk->setAnimation(0, "effect", false);
            playCameraSound(world(), "player_pickupGrenade");
            // With the kind cleared, another pass through the switch would land in the default
            // case and pay nothing.
            mPropType = PROP_ITEM_NONE;
            break;
        case PROP_ITEM_GUN:
            if (mNum <= 0) return;  // nothing to give, and not marked
            if (auto* soldier = player.tryGet()) soldier->PickUpGun(mIdx, mNum);
            break;
        case PROP_ITEM_MINE:
            // From here mineBlocked() holds back every other mine for this soldier until the flag
            // is cleared.
            if (auto* soldier = player.tryGet()) soldier->m_isCollectedmine = true;
            mPropType = PROP_ITEM_NONE;
            playCameraSound(world(), "player_pickupGrenade");
            text = chinese() ? "拾取到地雷" : "You got a mine";
            break;
        default:
            // Kinds without a reward stay in the world, but the latch below still marks them as
            // collected.
            removes = false;
            break;
    }
    // The lines below still use this component's fields, so they rely on it outliving this call.
    if (removes) world().destroy(&object());
    if (auto* hud = mBattleUi.tryGet()) hud->ShowGetProp(text, anima);
    mAnimaIdx = 1;
}

void DropItem::onDestroy() {
    skeletonAnimation.reset();
    spineAnimationState = nullptr;
}

}  // namespace zefCommon
