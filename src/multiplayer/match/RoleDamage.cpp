// The soldier's damage, death, drops, immediate respawn and the in-match levels of a kill.

#include <algorithm>
#include <cmath>

#include "core/config/Global.h"
#include "core/services/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "multiplayer/frontend/NetLink.h"
#include "multiplayer/frontend/NetWeaponData.h"
#include "multiplayer/match/BattleView.h"
#include "multiplayer/match/MatchMessages.h"
#include "multiplayer/match/RoleManager.h"
#include "net/views/NetSession.h"
#include "net/views/NetTransform.h"

namespace match {
using zefCommon::Global;

// A hit that leaves HP only updates the bar. A fatal one runs death and respawn in this single
// call, so the order matters: whatever needs the place of death or the carried equipment comes
// before the position and loadout are reset.
void RoleManager::setDamage(float damage, int playerIdx) {
    // Set from death until relifeEnd() three seconds later, so hits on a soldier who has just
    // respawned do nothing.
    if (isIngroHurt) return;
    setDamageEft();
    mCurHp -= damage;
    if (mCurHp > 0) {
        updateHp();
        return;
    }
    isIngroHurt = true;
    net::RoomClient* client = GameManager::roomOf(world());
    // Only the master drops, or a device without a room client, so a death seen by several devices
    // leaves one set of items.
    if (!client || client->isMaster()) dropOnDeath();

    const std::string sound = kDeathSounds[engine::Random::range(0, 7)];
    // Played and sent before the move below, so the sound belongs to the place of death.
    playIfInView(sound);
    if (client && client->inRoom())
        client->raiseEvent(kEventSound,
                           net::NetValue(writeSoundEvent({sound, position2().x, position2().y})));

    // A copy, computer player or not, also moves the place it glides to: else it would flick back to
    // where it fell until its owner's next stream.
    transform().setPosition({m_srcPos.x, m_srcPos.y, -1});
    if (!isMine())
        if (auto* sync = getComponent<net::NetTransform>())
            sync->setTarget({m_srcPos.x, m_srcPos.y}, transform().angle());

    killEvent(playerIdx, playerId());

    // The starting equipment returns only now, because dropOnDeath() had to read what was worn and
    // carried.
    m_clothes = m_srcClothes;
    m_curHandGunIdx = static_cast<std::uint8_t>(m_srcHandgun);
    m_curScendGunIdx = static_cast<std::uint8_t>(m_srcSecondGun);
    if (isLocalPerson())
        if (BattleView* hud = BattleView::s_instance) hud->showRelife();
    setGunInHand(m_curScendGunIdx);
    updateClothes();
    changeWeaponShow();
    m_curHandGunBullet = 10;
    auto* cat = zefCommon::NetWeaponData::s_Instance;
    auto* g = cat ? cat->getWeaponData(m_curScendGunIdx) : nullptr;
    // Without weapon data the gun starts empty.
    m_curGunBullet = m_bulletNumInCharge = g ? g->mBulletNum : 0;
    mCurHp = mAllHp;
    if (isLocalPerson()) {
        if (BattleView* hud = BattleView::s_instance) hud->updateGuntextture(curUsedGunId);
        showAmmo();
        if (net::NetView* v = view()) sendCall(*v, msg::onGunChanged, net::Byte{curUsedGunId});
        // The rate is shots per second: 5 gives 0.2 s between shots, and a missing or zero rate
        // falls back to 0.1 s.
        m_shootDelta = g && g->mFireRate > 0 ? 1 / g->mFireRate : 0.1f;
    } else if (isMine()) {
        m_shootDelta = g && g->mFireRate > 0 ? 1 / g->mFireRate : 0.1f;
    }
    // A call still pending would end the protection early, so the three seconds start anew.
    cancelInvoke("relifeEnd");
    invoke("relifeEnd", 3);
    updateHp();
}

void RoleManager::dropOnDeath() {
    net::NetView* v = view();
    if (!v) return;
    auto direction = [] {
        engine::Vec2 d{static_cast<float>(engine::Random::range(-500, 500)),
                       static_cast<float>(engine::Random::range(-500, 500))};
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        // Drawing (300, -400) gives length 500 and direction (0.6, -0.8); the rare (0, 0) cannot
        // be normalised and becomes (1, 0).
        return len > 0 ? d / len : engine::Vec2{1, 0};
    };
    const engine::Vec3 at = transform().position();
    // An even chance between the two guns carried.
    const int gun = engine::Random::range(0, 2) == 0 ? m_curHandGunIdx : m_curScendGunIdx;
    sendCall(*v, msg::dropItem, at, direction(), net::Byte{6}, net::Byte{static_cast<std::uint8_t>(gun)});
    const int b = engine::Random::range(0, 4);
    // Two different slots from 0 to 3 are drawn, the second used only if the first is empty
    // (negative). With armour in slot 1 alone, the draw 0 then 1 drops it, while 0 then 2 drops
    // nothing.
    int c = engine::Random::range(0, 4);
    while (c == b) c = engine::Random::range(0, 4);
    const int piece = m_clothes[b] >= 0 ? m_clothes[b] : m_clothes[c];
    // The id travels as one byte, so a value outside 0 to 255 is not sent.
    if (piece >= 0 && piece <= 255)
        sendCall(*v, msg::dropItem, at, direction(), net::Byte{7},
                 net::Byte{static_cast<std::uint8_t>(piece)});
}

void RoleManager::setDamageEft() {
    m_ChangeColorTime = 0.1f;
    // The alpha is kept, so a faded soldier does not turn opaque when hit.
    if (auto* sk = m_spineAnimation.tryGet()) sk->setColor({1, 0.2f, 0.2f, sk->color().a});
    if (isLocalPerson())
        if (BattleView* hud = BattleView::s_instance) hud->restartHurtEffect();
}

void RoleManager::killEvent(int killer, int killed) {
    BattleView* hud = BattleView::s_instance;
    // Read before KillEvent() records the kill, since updateLevel() needs the killer's earlier
    // level to notice a rise.
    const int levelbf = hud ? hud->getLevel(killer) : 1;
    if (hud) hud->KillEvent(killer, killed);
    setLvText(matchLevel());
    // Only the owner of the fallen soldier sends the call, so the killer is told once per death.
    if (!isMine() || !GameManager::Instance) return;
    if (RoleManager* k = GameManager::Instance->getRoleManagerById(killer))
        if (net::NetView* v = k->view()) sendCall(*v, msg::updateLevel, levelbf);
}

void RoleManager::updateLevel(int levelbf) {
    const int level = matchLevel();
    setLvText(level);
    // Every device refreshes the label, but effect and sound need a real rise on the local person:
    // from 2 to 3 plays them, 3 to 3 does not.
    if (level <= levelbf || !isLocalPerson()) return;
    if (auto* fx = upgredeEft.tryGet()) {
        fx->object().setActive(true);
        fx->setAnimation(0, "animation", false);
        fx->onComplete(*this, [fx](engine::TrackEntry& e) {
            if (e.animationName() == "animation") fx->object().setActive(false);
        });
    }
    zefCommon::AudioManager::playAudio(mFireSound.tryGet(), "levelup_PVP");
}

// Started by its name from setDamage(), so the string there must change along with this method.
void RoleManager::relifeEnd() { isIngroHurt = false; }

void RoleManager::setDamageRpc(float damage, int playerIdx) {
    // Nothing in the game sends it; a peer may hurt a soldier only as its own shooter, as its owner
    // or as the master, and only by a positive amount.
    net::NetSession* s = net::NetSession::of(world());
    const int sender = s ? s->currentSender() : 0;
    // Without a session there is no sender to check, and the call is accepted.
    const bool allowed =
        !s || sender == playerIdx || (view() && sender == view()->owner()) || sender == s->masterActor();
    if (damage < 0 || !allowed) {
        engine::log::warn("ignored a damage call from player {}", sender);
        return;
    }
    // Only the owner takes off HP here, while the red tint shows on every device that accepts the
    // call, even during the protection after a respawn.
    if (isMine()) setDamage(damage, playerIdx);
    setDamageEft();
}

}  // namespace match
