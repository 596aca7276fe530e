// The soldier's pick-ups, its health packs and the drops a death leaves.

#include <algorithm>
#include <cmath>

#include "battle/actors/pickups/DropItem.h"
#include "battle/actors/weapons/WeaponSupport.h"
#include "core/config/Global.h"
#include "engine/base/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "multiplayer/frontend/NetEquipData.h"
#include "multiplayer/frontend/NetLink.h"
#include "multiplayer/frontend/NetWeaponData.h"
#include "multiplayer/match/BattleView.h"
#include "multiplayer/match/MatchMessages.h"
#include "multiplayer/match/NetMonsterAi.h"
#include "multiplayer/match/RoleManager.h"
#include "net/views/NetSession.h"

namespace match {
using zefCommon::Global;
using zefCommon::NetEquipData;
using zefCommon::NetWeaponData;

namespace {
// Null when there is no catalogue instance, so callers must test the result. The two helpers below
// turn null into a fallback number, while ColletItem uses it to turn down a gun.
NetWeaponData::GunDataInNet* gunData(int id) {
    return NetWeaponData::s_Instance ? NetWeaponData::s_Instance->getWeaponData(id) : nullptr;
}
// An unknown gun counts as 0 rounds, so a bullet pick-up for it adds nothing.
int magazineOf(int id) {
    auto* g = gunData(id);
    return g ? g->mBulletNum : 0;
}
// The delay between shots is the reciprocal of the fire rate. A missing gun or a rate of zero or
// less gives 0.1, the starting value of m_shootDelta, and avoids the division.
float fireDeltaOf(int id) {
    auto* g = gunData(id);
    return g && g->mFireRate > 0 ? 1 / g->mFireRate : 0.1f;
}
}  // namespace

// Applies one pick-up to this copy. The isMine and feedback tests limit what the owner sends and
// what this device's person sees and hears; changes outside them happen on whichever copy runs the
// call. A rejected item returns early, while a break leads to the HUD effect at the end.
void RoleManager::ColletItem(net::Byte itemtype, net::Byte idx) {
    const int kind = itemtype.value;
    const bool feedback = isLocalPerson();  // the HUD, sounds and grenade count of this device's person
    BattleView* hud = BattleView::s_instance;
    auto pickupSound = [&] {
        if (feedback && !(hud && hud->settlementShowing()))
            zefCommon::playCameraSound(world(), "player_pickupGrenade");
    };
    switch (kind) {
        case zefCommon::PROP_ITEM_BULLET:
            // The reserve grows by two magazines of the second gun, whichever gun is in hand: a
            // magazine of 30 adds 60.
            m_bulletNumInCharge += 2 * magazineOf(m_curScendGunIdx);
            if (isMine()) {
                if (curUsedGunId == m_curScendGunIdx) {
                    if (feedback) {
                        showAmmo();
                        if (m_curGunBullet <= 0 && hud) hud->addGunBullet(curUsedGunId);
                    }
                    pickupSound();
                } else if (m_curGunBullet <= 0) {
                    // An empty second gun that is not in hand is loaded directly. With a magazine
                    // of 30 and a reserve that has just become 60, 30 go into the gun and 30 stay;
                    // the minimum keeps the reserve from falling below zero.
                    const int take = std::min(magazineOf(m_curScendGunIdx), m_bulletNumInCharge);
                    m_curGunBullet += take;
                    m_bulletNumInCharge -= take;
                }
            }
            break;
        // These kinds change nothing on the soldier, but they still reach the HUD effect below.
        case zefCommon::PROP_ITEM_MONEY:
        case zefCommon::PROP_ITEM_BOMB2:
            break;
        case zefCommon::PROP_ITEM_BOMB1:
            if (feedback) {
                // The count is global to the device, so a computer player's or remote copy's
                // pick-up must not add to it.
                Global::mColletcBombInMulity += 1;
                if (hud) hud->updateBombNum();
                pickupSound();
            }
            break;
        case zefCommon::PROP_ITEM_HP:
            // useHpNum plays its own effect on the soldier, which is why the HUD effect at the end
            // leaves this kind out.
            useHpNum();
            pickupSound();
            break;
        case zefCommon::PROP_ITEM_GUN: {
            if (m_isAI) break;
            const zefCommon::structWeapon* w = Global::mWeapons.find(idx.value);
            // Both tables must know the id: one gives the gun's type, the other its magazine and
            // fire rate. Otherwise nothing changes.
            if (!w || !gunData(idx.value)) {
                engine::log::warn("ignored a pick-up of gun {}", int(idx.value));
                return;
            }
            // Must be read before the slots change. With hand gun 0 in use and hand gun 2 picked
            // up, comparing after the assignment would test 0 against 2 and miss that the hand gun
            // is in hand.
            const bool handInHand = curUsedGunId == m_curHandGunIdx;
            if (w->mGunType != zefCommon::GUN_TYPE_HANDGUN) {
                m_curScendGunIdx = idx.value;
                // Rounds left from the former gun are replaced, not added to: a magazine of 30
                // gives 30 loaded and 30 in reserve.
                m_curGunBullet = m_bulletNumInCharge = magazineOf(idx.value);
                // A soldier holding the hand gun keeps it in hand; only the second slot and its
                // ammunition change.
                if (!handInHand) {
                    setGunInHand(idx.value);
                    m_shootDelta = fireDeltaOf(idx.value);
                    changeWeaponShow();
                    showAmmo();
                }
                if (net::NetView* v = view())
                    sendCall(*v, msg::updateGun, int(m_curHandGunIdx), int(m_curScendGunIdx));
            } else {
                m_curHandGunIdx = idx.value;
                if (handInHand) {
                    setGunInHand(idx.value);
                    m_shootDelta = fireDeltaOf(idx.value);
                    changeWeaponShow();
                }
            }
            if (isMine()) {
                if (feedback && hud) hud->updateGuntextture(curUsedGunId);
                if (net::NetView* v = view()) sendCall(*v, msg::onGunChanged, net::Byte{curUsedGunId});
                pickupSound();
            }
            break;
        }
        case zefCommon::PROP_ITEM_EQUIP: {
            if (m_isAI) break;
            const zefCommon::structEquip* e = Global::mEquips.find(idx.value);
            NetEquipData* cat = NetEquipData::s_Instance;
            auto* fresh = cat ? cat->getEquipData(idx.value) : nullptr;
            // The type becomes an index into the five entries of m_clothes, so it has to be within
            // 0 to 4 before it is used.
            if (!e || !fresh || e->mEquipTpe < 0 || e->mEquipTpe > 4) {
                engine::log::warn("ignored a pick-up of armour {}", int(idx.value));
                return;
            }
            const int slot = e->mEquipTpe;
            auto* worn = cat->getEquipData(m_clothes[slot]);
            // An empty slot takes the new piece; otherwise its Junjie value must be strictly
            // higher, so an equal piece leaves the worn one in place.
            if (!worn || worn->Junjie() < fresh->Junjie()) {
                m_clothes[slot] = idx.value;
                // Only the first two slots, cap and vest in the order of updateEquip, need the
                // looks redrawn.
                if (slot == 0 || slot == 1) {
                    updateClothes();
                    changeWeaponShow();
                }
                // All five slots are sent together, so the receiver need not know which one
                // changed.
                if (net::NetView* v = view())
                    sendCall(*v, msg::updateEquip, m_clothes[0], m_clothes[1], m_clothes[2], m_clothes[3],
                             m_clothes[4]);
            }
            pickupSound();
            break;
        }
        default:
            engine::log::warn("ignored a pick-up of kind {}", kind);
            return;
    }
    if (kind != zefCommon::PROP_ITEM_HP && feedback && hud)
        hud->showGetEft(kind == zefCommon::PROP_ITEM_BOMB1 ? "animation2" : "animation");
}

// Restores 40% of the maximum, capped at the maximum: with 100 at most, 30 becomes 70 and 80
// becomes 100. Returns false at full health, without showing the effect.
bool RoleManager::useHpNum() {
    if (mCurHp >= mAllHp) return false;
    mCurHp = std::min(mAllHp, mCurHp + 0.4f * mAllHp);
    updateHp();
    if (auto* fx = m_addHpEft.tryGet()) {
        fx->object().setActive(true);
        fx->setAnimation(0, "effect", false);
    }
    return true;
}

void RoleManager::DropItem(engine::Vec3 pos, engine::Vec2 forceDir, net::Byte itemtype, net::Byte idx) {
    net::RoomClient* client = GameManager::roomOf(world());
    net::NetSession* session = net::NetSession::of(world());
    // Only the master creates drops; if each device that ran this did so, one drop would appear
    // several times.
    if (!client || !client->isMaster() || !session) return;
    const char* prefab = pickupTemplate(itemtype.value);
    if (!prefab) return;
    const float len = std::sqrt(forceDir.x * forceDir.x + forceDir.y * forceDir.y);
    // The direction may be at most a unit vector, with a little room for rounding: (0.6, 0.8) has
    // length 1 and passes, (1, 1) has about 1.41 and is refused. This also bounds the push below.
    if (len > 1.01f) return;
    if (!engine::Resources::exists(networkTemplatePath(prefab), {".xml"})) {
        engine::log::warn("no drop template {}", prefab);
        return;
    }
    // The pick-up's own kind, amount and wait are set by its component (it is match content); here it
    // is created, given its id and pushed.
    engine::Object* o =
        session->instantiate(prefab, pos, 0, net::NetValue::List{int(itemtype.value), int(idx.value)}, true);
    if (!o) return;
    // Only guns and armour need to know which item they are. The call goes through the new
    // object's view, so it can only follow the creation.
    if (net::NetView* v = o->getComponent<net::NetView>();
        v && (itemtype.value == zefCommon::PROP_ITEM_GUN || itemtype.value == zefCommon::PROP_ITEM_EQUIP))
        sendCall(*v, msg::setEquipAndWeaponIdx, idx);
    if (auto* body = o->getComponent<engine::Rigidbody>()) body->addForce(forceDir * 300.0f);
    o->sendMessage("setWaitTime", engine::Value(0.5f));
    o->transform().setPosition(pos);
}

}  // namespace match
