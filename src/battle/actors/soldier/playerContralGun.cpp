// The gun in use: its bullets and flame, magazine and reserve, reload, slot changes and trial guns.

#include <cmath>

#include "battle/actors/soldier/SoldierShared.h"

#include <glm/geometric.hpp>
#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/androidMethd.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Joystick.h"
#include "ui/hud/BattleUi.h"

namespace zefCommon {

namespace {
// The flame returns to the pool under this name but is taken out by the gun's mBulletPrefab, so
// the two must agree for it to be used again.
constexpr const char* kFlamePrefab = "Prefabs/Flamethrower";
/// A team-mate whose magazine and reserve run dry is handed this many rounds.
constexpr int kTeamMateRefill = 1000;

// The sound goes through the main camera; without one the change is silent.
void slotChangeSound() {
    if (auto* cam = engine::Camera::main())
        cam->object().sendMessage("playeSound", engine::Value(std::string("reload_SMGChamber")));
}
}  // namespace

// Shotgun and light machine gun get twice their global bullet count. The default divides by the
// fire rate, which must not be zero, and cuts to a whole number: a rate of 10 gives 1.008, so 1.
int soldier::poolTopUp(const structWeapon& gun, float fireRate) {
    switch (gun.mGunType) {
        case GUN_TYPE_SANDANG:
            return 2 * Global::mSanDangQiangBulletNum;
        case GUN_TYPE_BAZOOKA:
            return 5;
        case GUN_TYPE_FIREGUN:
            return 1;
        case GUN_TYPE_LMG:
            return 2 * Global::mLMGBulletNum;
        default:
            return static_cast<int>(0.08 / static_cast<double>(fireRate) + 1);
    }
}

void playerContral::preloadBUllet(const structWeapon& stw) {
    soldier::preloadSounds(stw);
    // Uses the fire rate of level 0, since only the gun's data is at hand here and no owned gun
    // with a level.
    soldier::topUpPool(stw, stw.getFireRateByLecel(0));
}

// Call this after mCurUsedWeapon and mCurWeaponData have been set, as the timings come from the
// first and the bullets from the second. The old flame goes back before a new one is taken.
void playerContral::resetGunData() {
    if (auto* flame = mFireObj.tryGet()) {
        flame->setActive(false);
        soldier::returnToPool(*flame, kFlamePrefab);
        mFireObj.reset();
        soldier::setFlameOn(*this, false);
    }
    if (mCurUsedWeapon) {
        // Turns shots per second into a wait: a rate of 8 gives 0.125 s. The reload time starts
        // over in full, so changing guns in mid-reload loses the progress made.
        mShootDelta = 1.0f / mCurUsedWeapon->getFireRate();
        mBulletTime = mCurUsedWeapon->getBulletTime();
    }
    mShootTime = 0;
    mBulletObject.clear();
    const std::string& prefab = mCurWeaponData.mBulletPrefab;
    switch (mCurWeaponData.mGunType) {
        case GUN_TYPE_SANDANG:
            // The length of this list is the number of pellets fireOnce fires per shot.
            mBulletObject.assign(static_cast<size_t>(Global::mSanDangQiangBulletNum), prefab);
            break;
        case GUN_TYPE_LMG:
            mBulletObject.assign(static_cast<size_t>(Global::mLMGBulletNum), prefab);
            break;
        case GUN_TYPE_FIREGUN:
            mBulletObject.push_back(prefab);
            // The flame becomes a child of the body and so turns with it. If the pool has none,
            // mFireObj stays empty and fireFlame only spends rounds and plays the sound.
            if (engine::Object* flame = soldier::takeFromPool(*this, prefab)) {
                flame->setParent(&object(), false);
                flame->transform().setLocalAngle(0);
                flame->transform().setLocalPosition({0.09f, 0.5f, -1});
                flame->setActive(true);
                mFireObj = engine::Ref<engine::Object>(flame);
            }
            soldier::setFlameOn(*this, true);
            break;
        default:
            mBulletObject.push_back(prefab);
            break;
    }
    flushAnimation();
}

bool playerContral::reloadStep(float dt) {
    playerWeapon* gun = mCurUsedWeapon;
    if (!gun) return false;
    if (gun->BulletNumInCharger() > 0) return true;
    // Nothing is left to reload from. A trial gun in hand is thrown away, which brings back the
    // slot's own gun.
    if (gun->BulletNum() <= 0) {
        if (mCurTriedGunIdx != -1 && mCurTriedGunIdx == mCurUsedGunIdx) ThrowGun();
        return false;
    }
    if (isPlayer())
        if (auto* ui = mBulletUi.tryGet()) ui->showBulletEft();
    mBulletTime -= dt;
    // Moves as many rounds as fit: with a magazine of 30 and 12 in reserve, 12 move and the
    // reserve drops to 0. This frame still returns false, so firing resumes on the next one.
    if (mBulletTime <= 0) {
        const int size = gun->getMaxBulletNumInCharge();
        const int moved = std::min(gun->BulletNum(), size);
        gun->setBulletNumInCharger(moved);
        gun->setBulletNum(gun->BulletNum() - moved);
        if (isPlayer())
            if (auto* ui = mBulletUi.tryGet()) ui->updateBulletNum(*gun);
    }
    return false;
}

void playerContral::takeRound() {
    playerWeapon* gun = mCurUsedWeapon;
    if (!gun) return;
    gun->setBulletNumInCharger(gun->BulletNumInCharger() - 1);
    // Team-mates' shots count here too.
    ++Global::m_usedBulletInGame;
    auto* ui = isPlayer() ? mBulletUi.tryGet() : nullptr;
    if (ui) ui->updateBulletNum(*gun);
    if (gun->BulletNumInCharger() > 0) return;
    // The last round starts the reload wait, which reloadStep then counts down.
    mBulletTime = gun->getBulletTime();
    if (gun->BulletNum() <= 0) {
        // Topping up the reserve at this point means a team-mate goes through its reload but
        // doesn't run out.
        if (!isPlayer()) gun->setBulletNum(gun->BulletNum() + kTeamMateRefill);
    } else if (ui) {
        ui->showBulletEft();
    }
}

// Picks the gun, its data and the walking speed only. Callers follow it with changeWeaponShow and
// resetGunData, or the looks, bullets and timings would still be those of the old gun.
void playerContral::useSlot(int slot, bool trial) {
    auto* ui = isPlayer() ? mBulletUi.tryGet() : nullptr;
    if (trial && mCurTriedGun) {
        if (ui) ui->updateGunIcon(*mCurTriedGun, true);
        mCurUsedWeapon = mCurTriedGun.get();
        if (mCurRole) mMoveSpeed = mCurRole->getMoveSpeed(-1);
    } else {
        if (ui) ui->updateGunIcon(slot);
        mCurUsedWeapon = nullptr;
        // A team-mate with a fixed gun uses it whatever the slot holds.
        if (mFixedGun && !isPlayer())
            mCurUsedWeapon = mFixedGun.get();
        else if (mCurRole)
            mCurUsedWeapon =
                PlayerData::getWeaponByGetIdx(mCurRole->mCurUsedWeapon[static_cast<size_t>(slot)]);
        if (mCurRole) mMoveSpeed = mCurRole->getMoveSpeed(slot);
    }
    // If no gun or no table entry is found, mCurWeaponData keeps the previous gun's data.
    if (mCurUsedWeapon)
        if (const structWeapon* w = Global::mWeapons.find(mCurUsedWeapon->mWeaponId)) mCurWeaponData = *w;
}

void playerContral::changeGun(bool right) {
    if (!mCurRole) return;
    const int step = right ? 1 : -1;
    const int from = mCurUsedGunIdx;
    // Adding 3 keeps the remainder from going negative: a step left from slot 0 gives -1, which
    // becomes 2.
    auto wrap = [](int i) { return (i + 3) % 3; };
    int slot = wrap(from + step);
    // Skips empty slots. With slots 5, -1 and 7, a step right from slot 0 lands on slot 2. The
    // search ends at the starting slot when the others are empty.
    while (mCurRole->mCurUsedWeapon[static_cast<size_t>(slot)] == -1 && slot != from)
        slot = wrap(slot + step);
    mCurUsedGunIdx = slot;
    useSlot(slot, slot == mCurTriedGunIdx);
    changeWeaponShow();
    resetGunData();

    // The first change of gun ends the lesson: the sticks work again and progress is saved, so
    // that the lesson counts as done.
    if (Global::misdoingChangeGun) {
        if (auto* ui = mBulletUi.tryGet()) {
            ui->setSticksEnabled(true);
            if (auto* teach = ui->mTeachObj.tryGet()) world().destroy(teach);
        }
        androidMethd::onEvent("teach-changeGun", "param,1");
        Global::misdoingChangeGun = false;
        PlayerData::mIsTeachChangeGun = true;
        PlayerData::savtoFile();
        auto& settings = engine::Settings::current();
        if (settings.getString("teachchangeGun", "0") == "0") {
            settings.setString("teachchangeGun", "1");
            settings.save();
        }
    }
}

void playerContral::PickUpGun(int wpIdx, int bulletNum) {
    // The old trial gun has to go first, because ThrowGun resets mCurTriedGunIdx and would wipe
    // the index set next.
    if (mCurTriedGun) ThrowGun();
    mCurTriedGunIdx = mCurUsedGunIdx;
    auto gun = std::make_shared<playerWeapon>();
    gun->mId = soldier::kTrialGunId;
    gun->mIsUsed = true;
    gun->mWeaponId = wpIdx;
    gun->mUsedRoleId = mCurRole ? mCurRole->mRoleId : 0;
    const int size = gun->getMaxBulletNumInCharge();
    // Fills the magazine first: with a magazine of 30, 100 rounds become 30 loaded and 70 in
    // reserve, while 12 become 12 loaded and none in reserve.
    if (bulletNum < size) {
        gun->setBulletNum(0);
        gun->setBulletNumInCharger(bulletNum);
    } else {
        gun->setBulletNum(bulletNum - size);
        gun->setBulletNumInCharger(size);
    }
    auto* ui = mBulletUi.tryGet();
    if (ui) ui->pickGun();
    if (ui && isPlayer()) ui->updateGunIcon(*gun, true);
    // mCurTriedGun owns the gun; mCurUsedWeapon is a bare pointer into it and must be moved
    // elsewhere before the owner is reset.
    mCurTriedGun = gun;
    mCurUsedWeapon = gun.get();
    if (const structWeapon* w = Global::mWeapons.find(wpIdx)) mCurWeaponData = *w;
    changeWeaponShow();
    if (mCurRole) mMoveSpeed = mCurRole->getMoveSpeed(-1);
    resetGunData();
    slotChangeSound();
}

void playerContral::ThrowGun() {
    auto* ui = mBulletUi.tryGet();
    // This copy keeps the gun alive past the reset below, until its rounds have been counted for
    // the drop.
    std::shared_ptr<playerWeapon> thrown = mCurTriedGun;
    // When the trial gun is in hand, the soldier goes back to the slot's own gun before the reset,
    // so mCurUsedWeapon doesn't dangle. A trial gun not in hand just leaves its slot.
    if (thrown && mCurUsedWeapon == thrown.get()) {
        if (ui && isPlayer()) ui->updateGunIcon(mCurUsedGunIdx);
        Global::m_showweaponPackageIdx = thrown->mWeaponId;
        useSlot(mCurUsedGunIdx, false);
        changeWeaponShow();
        resetGunData();
    }
    if (ui) ui->throwGun();
    mCurTriedGunIdx = -1;
    mCurTriedGun.reset();
    if (!thrown) return;
    // Reserve and magazine are dropped as one sum, which PickUpGun splits again, so no rounds are
    // lost.
    soldier::dropGun(*this, thrown->mWeaponId, thrown->BulletNum() + thrown->BulletNumInCharger());
}

// Reads the gun in the current slot again from the role, passing over any trial or fixed gun. If
// the slot yields none, mCurUsedWeapon stays null and reloadStep keeps the soldier from firing.
void playerContral::flushGun() {
    if (!mCurRole) return;
    mCurUsedWeapon =
        PlayerData::getWeaponByGetIdx(mCurRole->mCurUsedWeapon[static_cast<size_t>(mCurUsedGunIdx)]);
    if (!mCurUsedWeapon) return;
    if (auto* ui = mBulletUi.tryGet(); ui && isPlayer()) ui->updateGunIcon(*mCurUsedWeapon, true);
    if (const structWeapon* w = Global::mWeapons.find(mCurUsedWeapon->mWeaponId)) mCurWeaponData = *w;
    changeWeaponShow();
    mMoveSpeed = mCurRole->getMoveSpeed(-1);
    resetGunData();
    slotChangeSound();
}

void playerContral::UpdateBulletNum() {
    if (!isPlayer()) return;
    if (auto* ui = mBulletUi.tryGet()) ui->updateBulletNum(mCurUsedGunIdx);
}

}  // namespace zefCommon
