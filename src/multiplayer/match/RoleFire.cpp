// The soldier's aiming, firing, guns, grenades and the match clock's sync.

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "battle/actors/weapons/WeaponSupport.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "multiplayer/frontend/NetLink.h"
#include "multiplayer/frontend/NetWeaponData.h"
#include "multiplayer/match/BattleView.h"
#include "multiplayer/match/MatchMessages.h"
#include "multiplayer/match/NetBullet.h"
#include "multiplayer/match/NetMonsterAi.h"
#include "multiplayer/match/NetRoleMovement.h"
#include "multiplayer/match/RoleManager.h"
#include "net/views/NetSession.h"

namespace match {
using zefCommon::Global;
using zefCommon::NetWeaponData;

namespace {
// Reserve figure shown for a handgun. Nothing here subtracts from it, because addBulletHandGun
// refills the handgun without drawing on a reserve.
constexpr int kUnlimitedReserve = 10000000;
constexpr float kPi = 3.14159265358979f;

float rad(float deg) { return deg * kPi / 180; }

NetWeaponData::GunDataInNet* gunData(int id) {
    return NetWeaponData::s_Instance ? NetWeaponData::s_Instance->getWeaponData(id) : nullptr;
}

// An id missing from the weapon table gives GUN_TYPE_NONE. That type matches no special case in
// FireLocalClient, so it fires a single bullet with the SMG flash.
zefCommon::GUN_TYPE gunType(int id) {
    const zefCommon::structWeapon* w = Global::mWeapons.find(id);
    return w ? w->mGunType : zefCommon::GUN_TYPE_NONE;
}

// Seconds between two shots, the inverse of the fire rate: a rate of 8 gives 0.125. A missing gun
// or a rate of 0 or less falls back to 0.1, which also avoids dividing by zero.
float fireDelta(int id) {
    auto* g = gunData(id);
    return g && g->mFireRate > 0 ? 1 / g->mFireRate : 0.1f;
}

engine::Physics* physicsOf(engine::World& w) { return w.service<engine::Physics>(); }
}  // namespace

// Only the local person's soldier may write to the HUD. The unlimited figure needs both the
// handgun slot and the handgun type; otherwise the second gun's magazine and reserve are shown.
void RoleManager::showAmmo() {
    BattleView* hud = BattleView::s_instance;
    if (!hud || !isLocalPerson()) return;
    if (curUsedGunId == m_curHandGunIdx && gunType(curUsedGunId) == zefCommon::GUN_TYPE_HANDGUN)
        hud->updateBulletNum(m_curHandGunBullet, kUnlimitedReserve);
    else
        hud->updateBulletNum(m_curGunBullet, m_bulletNumInCharge);
}

// ---- the shoot stick

void RoleManager::ShootStickActive() {
    m_firUneContralTime = 0;
    m_fireIdx = 0;
    mEnableFire = true;
    // Filling the timer makes canFire true at once if a round is loaded, so the first shot does
    // not wait a full interval after the stick is touched.
    m_shootTiming = m_shootDelta;
    BattleView* hud = BattleView::s_instance;
    if (Global::mAutoAim) {
        engine::Object* t = searchTargetEmeny();
        m_ShootTarget = engine::Ref<engine::Object>(t);
        if (t) LookAt({t->transform().position().x, t->transform().position().y});
    } else if (hud && hud->m_shootStick.tryGet() && movement.tryGet()) {
        // A zero direction has no angle, so the soldier keeps facing where it was.
        const engine::Vec2 d = hud->m_shootStick->dir();
        if (d.x != 0 || d.y != 0) movement->face(NetRoleMovement::angleOf(d));
    }
}

void RoleManager::ShootStickDrag(engine::Vec2 dir) {
    m_firUneContralTime = 0;
    if (!Global::mAutoAim && movement.tryGet() && (dir.x != 0 || dir.y != 0))
        movement->face(NetRoleMovement::angleOf(dir));
}

void RoleManager::ShootStickDisActive() {
    mEnableFire = false;
    m_firUneContralTime = 0;
}

void RoleManager::LookAt(engine::Vec2 p) {
    const engine::Vec2 d = p - position2();
    if ((d.x != 0 || d.y != 0) && movement.tryGet()) movement->face(NetRoleMovement::angleOf(d));
}

// Needs a round in the magazine, the stick held and a full interval since the last shot.
// m_shootTiming grows in update and goes back to 0 with each shot.
bool RoleManager::canFire() const {
    const bool loaded =
        gunType(curUsedGunId) == zefCommon::GUN_TYPE_HANDGUN ? m_curHandGunBullet >= 1 : m_curGunBullet >= 1;
    return loaded && mEnableFire && m_shootTiming >= m_shootDelta;
}

// Returns the nearest soldier within reach that no map layer collider hides, or null. Monsters are
// looked at only when no soldier qualifies, so a soldier 5 units away wins over a monster at 1.
// Computer players stop after the soldiers and never get a monster from here.
engine::Object* RoleManager::searchTargetEmeny() const {
    GameManager* gm = GameManager::Instance;
    engine::Physics* physics = physicsOf(world());
    if (!gm) return nullptr;
    const float reach = m_isAI ? 7.0f : 6.0f;
    const engine::Vec2 from = position2();
    auto visible = [&](engine::Vec2 to, float dist) {
        // At distance 0 the direction would be a division by zero, so a target on the same spot
        // counts as visible.
        if (!physics || dist <= 0) return true;
        return !physics->raycast(from, (to - from) / dist, dist, targetMask, false).has_value();
    };
    engine::Object* best = nullptr;
    float bestDist = std::numeric_limits<float>::max();
    for (const auto& ref : gm->mRoles) {
        RoleManager* r = ref.tryGet();
        if (!r || r == this) continue;
        const engine::Vec2 to = r->position2();
        const float d = glm::distance(from, to);
        // The raycast stands last, so it runs only for a candidate that is in reach and nearer
        // than the best so far.
        if (d <= reach && d < bestDist && visible(to, d)) {
            best = &r->object();
            bestDist = d;
        }
    }
    if (best || m_isAI) return best;
    for (const auto& ref : gm->mMonsters) {
        NetMonsterAi* m = ref.tryGet();
        if (!m || !m->atttackable) continue;
        const engine::Vec3 p = m->transform().position();
        const engine::Vec2 to{p.x, p.y};
        const float d = glm::distance(from, to);
        if (d <= reach && d < bestDist && visible(to, d)) {
            best = &m->object();
            bestDist = d;
        }
    }
    return best;
}

// Bonuses are applied only on the owner's copy, which is the one that fires. With 20 damage, a
// rank bonus of 1% and match level 2 the result is 20 * 1.01 * 1.3 = 26.26. An unknown gun does 0
// damage.
float RoleManager::getDamage() const {
    auto* g = gunData(curUsedGunId);
    float d = g ? g->mDamage : 0;
    if (isMine()) {
        // The rank read here is that of the person on this device, so a computer player owned by
        // the same device must not receive it.
        if (!m_isAI) d *= 1 + rankDamageBonus(zefCommon::PlayerData::getJunjie());
        d *= 1 + 0.15f * static_cast<float>(matchLevel());
    }
    return d;
}

float RoleManager::getBulletRange() const {
    auto* g = gunData(curUsedGunId);
    return g ? g->mRange : 0;
}

// ---- firing

void RoleManager::ownShooting(float dt) {
    BattleView* hud = BattleView::s_instance;
    m_compareTime -= dt;
    // The match clock goes out every 10 seconds whether or not the soldier shoots. Receivers
    // handle it in sendGameTime.
    if (m_compareTime <= 0) {
        m_compareTime = 10;
        if (hud && view()) sendCall(*view(), msg::sendGameTime, hud->m_GameTime);
    }
    if (mEnableFire) {
        if (Global::mAutoAim) {
            engine::Object* t = searchTargetEmeny();
            m_ShootTarget = engine::Ref<engine::Object>(t);
            if (t) LookAt({t->transform().position().x, t->transform().position().y});
        }
    } else {
        m_firUneContralTime += dt;
    }
    if (canFire()) fireOnce(true);
}

void RoleManager::fireOnce(bool jitter) {
    m_shootTiming = 0;
    engine::Vec3 muzzle = transform().position();
    // The shot starts at the gun bone when the skeleton has it, otherwise at the soldier's centre.
    if (auto* sk = m_spineAnimation.tryGet())
        if (auto p = sk->boneWorldPosition("gun_pistol_1")) muzzle = *p;
    float angle = transform().angle();
    if (jitter) {
        m_fireIdx += 1;
        // The first three shots after the stick is touched go straight; from the fourth on each is
        // turned by a few random degrees. ShootStickActive sets the count back to 0.
        if (m_fireIdx >= 4) angle += static_cast<float>(engine::Random::range(-3, 3));
    }
    // The soldier's angle 0 faces up, while cosine and sine measure from the x axis. Angle 0 thus
    // becomes 90 and the direction (0, 1).
    const float a = angle + 90;
    FireLocalClient(muzzle, {0, 0, a}, {std::cos(rad(a)), std::sin(rad(a))}, getDamage(), getBulletRange());
}

// Creates the bullets, then plays the flash and sound and takes one round from the magazine,
// however many bullets flew. Once the game has ended it does nothing and costs no round.
void RoleManager::FireLocalClient(engine::Vec3 startPos, engine::Vec3 rotate, engine::Vec2 dir, float damage,
                                  float range) {
    if (Global::mGameState == zefCommon::Game_State_end) return;
    m_shootTiming = 0;
    const auto type = gunType(curUsedGunId);
    int n = 1;
    if (type == zefCommon::GUN_TYPE_LMG) {
        // Successive LMG shots release 1, 2, 3, then 1 bullets again.
        n = m_LMGBulletIdx + 1;
        m_LMGBulletIdx = n >= 3 ? 0 : n;
    } else if (type == zefCommon::GUN_TYPE_SANDANG) {
        n = Global::mSanDangQiangBulletNum > 0 ? Global::mSanDangQiangBulletNum : 9;
    }
    net::NetSession* session = net::NetSession::of(world());
    // Without a session no bullet is made, yet the flash, the sound and the ammo count below still
    // happen.
    for (int i = 0; i < n && session; ++i) {
        float e = rotate.z;
        engine::Vec2 d = dir;
        float speed = 6.5f;
        if (n > 1) {
            // The spread is 3 degrees per bullet, at most 30 in total, centred on the aim. Nine
            // bullets give 27 degrees, so each leaves within 13.5 degrees of either side.
            const float s = std::min(3.0f * static_cast<float>(n), 30.0f);
            e = rotate.z + engine::Random::range(0.0f, s) - s / 2;
            d = {std::cos(rad(e)), std::sin(rad(e))};
            speed = engine::Random::range(5.0f, 8.0f);
        }
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        // Normalising keeps the speed independent of the length of the direction passed in; a zero
        // vector is left alone.
        if (len > 0) d /= len;
        const engine::Vec2 v = d * speed;
        // The creation carries the velocity, so every copy flies.
        engine::Object* o = session->instantiate(m_BulletPrefab, {startPos.x, startPos.y, -2.1f}, e,
                                                 net::NetValue::List{double(v.x), double(v.y)});
        if (!o) continue;
        if (auto* body = o->getComponent<engine::Rigidbody>()) body->setVelocity(v);
        if (auto* b = o->getComponent<NetBullet>()) {
            b->mDamage = damage;
            b->maxDis = range;
            // playerId() rather than the view's owner, so that a computer player's hits count for
            // it and not for the device that runs it.
            b->playerid = playerId();
            b->startShoot(d);
        }
    }

    if (mIsFireEftCopmlete)
        if (auto* fx = mFireEft.tryGet()) {
            // Cleared before the animation starts, so further shots leave a running flash alone.
            // If the skeleton lacks the animation, no completion can arrive, so the flag is set
            // again at once.
            mIsFireEftCopmlete = false;
            const char* anim = "SMG_shoot";
            switch (type) {
                case zefCommon::GUN_TYPE_LMG:
                    anim = curUsedGunId == 24 ? "MG_shoot" : "MG_shoot2";
                    break;
                case zefCommon::GUN_TYPE_RIFLE:
                    anim = "AR_shoot";
                    break;
                case zefCommon::GUN_TYPE_HANDGUN:
                    anim = curUsedGunId == 2 || curUsedGunId == 3 ? "HG_shoot2" : "HG_shoot";
                    break;
                case zefCommon::GUN_TYPE_SANDANG:
                    anim = "SG_shoot";
                    break;
                case zefCommon::GUN_TYPE_BAZOOKA:
                    anim = "RPG_shoot";
                    break;
                default:
                    anim = "SMG_shoot";
                    break;
            }
            if (fx->hasAnimation(anim))
                fx->setAnimation(0, anim, false);
            else
                mIsFireEftCopmlete = true;
        }

    const zefCommon::structWeapon* w = Global::mWeapons.find(curUsedGunId);
    const std::string sound = w ? w->mShootSound : std::string();
    if (!sound.empty()) {
        playIfInView(sound);
        // Position travels with the clip name, since whether a sound is heard depends on where it
        // was made.
        if (net::RoomClient* c = GameManager::roomOf(world()); c && c->inRoom())
            c->raiseEvent(kEventSound, net::NetValue(writeSoundEvent({sound, position2().x, position2().y})));
    }

    BattleView* hud = BattleView::s_instance;
    // Tested before isMine(), because a computer player is also owned by the device that runs it
    // and must not touch the HUD.
    if (m_isAI) {
        m_curGunBullet -= 1;
        // The isInvoking test keeps one refill pending; it comes 3 seconds after the magazine runs
        // dry.
        if (m_curGunBullet <= 0 && !isInvoking("addAIBullet")) invoke("addAIBullet", 3);
    } else if (isMine()) {
        if (curUsedGunId == m_curHandGunIdx) {
            m_curHandGunBullet = std::max(0, m_curHandGunBullet - 1);
            showAmmo();
            if (m_curHandGunBullet == 0 && hud) hud->addGunBullet(curUsedGunId);
        } else {
            m_curGunBullet = std::max(0, m_curGunBullet - 1);
            showAmmo();
            // An empty second gun asks for a reload only if the reserve holds a round. The handgun
            // above needs no such test.
            if (m_curGunBullet == 0 && m_bulletNumInCharge >= 1 && hud) hud->addGunBullet(curUsedGunId);
        }
    }
}

// ---- reloading

void RoleManager::reloadBullet() {
    if (curUsedGunId == m_curHandGunIdx) {
        m_curHandGunBullet = 0;
    } else {
        m_bulletNumInCharge += m_curGunBullet;
        m_curGunBullet = 0;
    }
    showAmmo();
    if (BattleView* hud = BattleView::s_instance) hud->addGunBullet(curUsedGunId);
}

void RoleManager::addBulletHandGun() {
    // A refill tops the magazine up; a second refill finds it full.
    auto* g = gunData(m_curHandGunIdx);
    const int m = g ? g->mBulletNum : 10;
    m_curHandGunBullet = std::max(m_curHandGunBullet, m);
    showAmmo();
}

void RoleManager::addBulletSecondGun() {
    auto* g = gunData(m_curScendGunIdx);
    const int m = g ? g->mBulletNum : 0;
    // Takes what the magazine lacks, limited by the reserve. With a size of 30, 12 loaded and 10
    // spare, 10 move over and leave 22 and 0. A full magazine or an empty reserve moves nothing.
    const int take = std::clamp(m - m_curGunBullet, 0, std::max(0, m_bulletNumInCharge));
    m_curGunBullet += take;
    m_bulletNumInCharge -= take;
    showAmmo();
}

void RoleManager::addAIBullet() { m_curGunBullet = 30; }

// ---- gun change

void RoleManager::changeGun() {
    const int next = curUsedGunId == m_curHandGunIdx ? m_curScendGunIdx : m_curHandGunIdx;
    curUsedGunId = static_cast<std::uint8_t>(next);
    if (isLocalPerson()) {
        showAmmo();
        if (BattleView* hud = BattleView::s_instance) hud->updateGuntextture(curUsedGunId);
    }
    m_shootDelta = fireDelta(curUsedGunId);
    changeWeaponShow();
    if (net::NetView* v = view()) sendCall(*v, msg::onGunChanged, net::Byte{curUsedGunId});
}

void RoleManager::onGunChanged(net::Byte curusedGun) {
    // The id must be in both tables, because damage and range come from one and type, sound and
    // texture from the other.
    if (!gunData(curusedGun.value) || !Global::mWeapons.find(curusedGun.value)) {
        engine::log::warn("ignored a change to gun {}", int(curusedGun.value));
        return;
    }
    setGunInHand(curusedGun.value);
    changeWeaponShow();
    // Passing false restarts the animation although the state is unchanged; otherwise the old
    // gun's pose would stay.
    SetAnimaState(m_animaState, false);
}

// ---- grenade

void RoleManager::throwBomb(engine::Vec2 dir) {
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    // Checked first, so a missing template ends in a log line and no grenade.
    if (!engine::Resources::exists("Prefabs/net_bomb1", {".xml"})) {
        engine::log::warn("no grenade template");
        return;
    }
    engine::Object* bomb = engine::Resources::instantiate(world(), "Prefabs/net_bomb1");
    if (!bomb) return;
    const engine::Vec3 p = transform().position();
    bomb->transform().setPosition({p.x, p.y, -0.4f});
    if (auto* body = bomb->getComponent<engine::Rigidbody>()) {
        // Only the direction of the drag counts, not its length. A zero drag gets no push, and the
        // grenade just spins where it was dropped.
        if (len > 0) body->addForce(dir / len * 500.0f);
        body->addTorque(15);
    }
    bomb->broadcastMessage("setPlayerId", engine::Value(view() ? view()->owner() : 0));
    if (!BattleView::s_instance || !BattleView::s_instance->settlementShowing())
        zefCommon::playCameraSound(world(), "player_throw_grenade");
}

// ---- clock

void RoleManager::sendGameTime(float time) {
    BattleView* hud = BattleView::s_instance;
    if (!hud || time <= 0) return;  // a clock of 0 or less would end nothing and stop the match for good
    // The clock only ever moves down: with 95 here, a message of 93 is taken and one of 97 is
    // ignored. Devices therefore settle on the lowest time reported.
    if (time < hud->m_GameTime) hud->m_GameTime = time;
}

}  // namespace match
