#include "multiplayer/match/BattleView.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Joystick.h"
#include "multiplayer/frontend/NetWeaponData.h"
#include "multiplayer/match/RoleManager.h"

namespace match {

int netPlayerScoreData::level() const { return std::min(10, 1 + mScore / 300); }

void BattleView::describe(engine::Type<BattleView>& type) {
    type.field("m_moveStick", &BattleView::m_moveStick)
        .field("m_shootStick", &BattleView::m_shootStick)
        .field("mSettlePanel", &BattleView::mSettlePanel)
        .field("m_LoadingPanel", &BattleView::m_LoadingPanel)
        .field("m_GameTime", &BattleView::m_GameTime)
        .method("addSecondBullet", &BattleView::addSecondBullet)
        .method("addHnadGunBullet", &BattleView::addHnadGunBullet);
}

void BattleView::awake() { s_instance = this; }

void BattleView::onDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

void BattleView::update() {
    if (m_GameTime > 0) m_GameTime = std::max(0.0f, m_GameTime - world().clock().deltaTime);
}

bool BattleView::settlementShowing() const {
    engine::Object* p = mSettlePanel.tryGet();
    return p && p->activeInHierarchy();
}

void BattleView::updateBulletNum(int, int) {}
void BattleView::updateGuntextture(int) {}
void BattleView::updateBombNum() {}

void BattleView::addGunBullet(int gunIdx) {
    RoleManager* me = RoleManager::s_LocalInstance;
    if (!me) return;
    const bool hand = gunIdx == me->m_curHandGunIdx;
    auto* cat = zefCommon::NetWeaponData::s_Instance;
    auto* gun = cat ? cat->getWeaponData(gunIdx) : nullptr;
    invoke(hand ? "addHnadGunBullet" : "addSecondBullet", gun ? gun->mBuletTime : 1.5f);
}

void BattleView::addSecondBullet() {
    if (RoleManager* me = RoleManager::s_LocalInstance) me->addBulletSecondGun();
}

void BattleView::addHnadGunBullet() {
    if (RoleManager* me = RoleManager::s_LocalInstance) me->addBulletHandGun();
}

void BattleView::showRelife() {}
void BattleView::showGetEft(const std::string&) {}
void BattleView::restartHurtEffect() {}

void BattleView::addPlayer(const std::string& name, int playerId, int headIcon, int roleLevel, int roleExp) {
    if (findPlayer(playerId)) return;
    netPlayerScoreData d;
    d.mName = name;
    d.mPlayerId = playerId;
    d.mHeadIcon = headIcon;
    d.mRoleLevel = roleLevel;
    d.mRoleExp = roleExp;
    playerdata.push_back(d);
}

netPlayerScoreData* BattleView::findPlayer(int playerId) {
    for (auto& d : playerdata)
        if (d.mPlayerId == playerId) return &d;
    return nullptr;
}

int BattleView::getLevel(int playerId) const {
    for (const auto& d : playerdata)
        if (d.mPlayerId == playerId) return d.level();
    return 1;
}

void BattleView::KillEvent(int killer, int killed) {
    if (auto* k = findPlayer(killer); k && killer != killed) {
        k->mKillNum += 1;
        k->mScore += 100;
    }
    if (auto* d = findPlayer(killed)) d->mDiedNum += 1;
}

void BattleView::resetLevelandExp(int level, int exp, int playerId) {
    if (auto* d = findPlayer(playerId)) {
        d->mRoleLevel = level;
        d->mRoleExp = exp;
    }
}

}  // namespace match
