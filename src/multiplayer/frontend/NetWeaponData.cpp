/*
 * Holds the match values of the guns, finds a gun by weapon id and picks guns for computer
 * players. awake lets the first catalogue register itself and masks its prices and grades. The
 * random picks go through pickGun, which takes the gun type from Global::mWeapons, so an entry
 * without a row there is never picked.
 */
#include "multiplayer/frontend/NetWeaponData.h"

#include "core/config/Global.h"
#include "engine/base/Random.h"
#include "engine/scene/Type.h"

namespace zefCommon {

int pickIndexSkippingLast(int count) {
    // With five candidates the draw gives 0 to 3; with two it gives 0 each time. An empty list
    // also gives 0, so callers check for that before indexing.
    if (count <= 1) return 0;
    return engine::Random::range(0, count - 1);  // the upper bound is never drawn
}

void NetWeaponData::GunDataInNet::describe(engine::Type<GunDataInNet>& type) {
    type.field("m_WeaponId", &GunDataInNet::m_WeaponId)
        .field("mDamage", &GunDataInNet::mDamage)
        .field("mFireRate", &GunDataInNet::mFireRate)
        .field("mBulletNum", &GunDataInNet::mBulletNum)
        .field("mBuletTime", &GunDataInNet::mBuletTime)
        .field("mMoveSpdMole", &GunDataInNet::mMoveSpdMole)
        .field("mRange", &GunDataInNet::mRange);
    describeAuthored(type);
}

int NetWeaponData::GunDataInNet::getPower() const {
    float power = mDamage * mFireRate;
    const structWeapon* w = Global::mWeapons.find(m_WeaponId);
    // Damage 20 at 1.5 shots a second gives 30, and 270 for a shotgun. A gun without a table row
    // keeps the plain product.
    if (w && w->mGunType == GUN_TYPE_SANDANG) power *= 9;
    return static_cast<int>(power);
}

void NetWeaponData::describe(engine::Type<NetWeaponData>& type) {
    type.field("mWeapons", &NetWeaponData::mWeapons);
}

void NetWeaponData::awake() {
    // A later copy returns before it touches s_Instance, and the comparison in onDestroy keeps its
    // removal from clearing the first one's pointer.
    if (!keepFirstCatalogue(*this, s_Instance)) return;
    s_Instance = this;
    for (GunDataInNet& g : mWeapons) g.maskAuthored();
}

void NetWeaponData::onDestroy() {
    if (s_Instance == this) s_Instance = nullptr;
}

NetWeaponData::GunDataInNet* NetWeaponData::getWeaponData(int wpIdx) {
    // The result points into mWeapons, so it holds only as long as that vector is not changed.
    for (GunDataInNet& g : mWeapons)
        if (g.m_WeaponId == wpIdx) return &g;
    return nullptr;
}

namespace {
template <class Keep>
int pickGun(const std::vector<NetWeaponData::GunDataInNet>& guns, Keep keep) {
    std::vector<int> ids;
    for (const auto& g : guns)
        if (const structWeapon* w = Global::mWeapons.find(g.m_WeaponId); w && keep(w->mGunType))
            ids.push_back(g.m_WeaponId);
    if (ids.empty()) return -1;  // the catalogue breaks its own rules; the caller gets "no gun"
    return ids[static_cast<size_t>(pickIndexSkippingLast(static_cast<int>(ids.size())))];
}
}  // namespace

int NetWeaponData::getAIHnadGun() const {
    return pickGun(mWeapons, [](GUN_TYPE t) { return t == GUN_TYPE_HANDGUN; });
}

int NetWeaponData::getAIOtherGun() const {
    return pickGun(mWeapons, [](GUN_TYPE t) { return t != GUN_TYPE_HANDGUN; });
}

}  // namespace zefCommon
