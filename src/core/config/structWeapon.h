#pragma once
// One gun type of the weapon table: its base stats, prices and the per-level increments of its four
// upgrade parts. Copied on every read from Global::mWeapons.

#include <array>
#include <cstdint>
#include <string>

#include "core/config/Enums.h"
#include "core/config/MaskedFraction.h"
#include "core/config/MaskedInt.h"

namespace zefCommon {

class structWeapon {
public:
    /// Per-level increments of one upgrade part, indexed by weaponCoeIdx.
    using PartCoe = std::array<float, 4>;

    std::int32_t mId = 0;
    std::string mName;
    std::string mBulletPrefab;
    std::string mShootSound;
    std::string mLoadBulletSound;
    MaskedFraction mAtk;
    MaskedFraction mFireRate;
    MaskedInt mBulletNUm;
    MaskedFraction mBulletTime;
    GUN_TYPE mGunType = GUN_TYPE_HANDGUN;
    float mCrit = 0;
    std::string mDescrib;
    std::string mSpineTexture;
    std::string mIcon;
    std::string mfenjiIcon;
    std::int32_t xingji = 0;
    MaskedInt mBuyType;
    MaskedInt mBuyPrice;
    MaskedInt mSellGold;
    PartCoe mPatrACoe{};
    PartCoe mPatrBCoe{};
    PartCoe mPatrCCoe{};
    PartCoe mPatrDCoe{};
    MaskedFraction mPartAUpgradeGold;
    MaskedFraction mPartAUpgradeCash;
    MaskedFraction mPartBUpgradeGold;
    MaskedFraction mPartBUpgradeCash;
    MaskedFraction mPartCUpgradeGold;
    MaskedFraction mPartCUpgradeCash;
    MaskedFraction mPartDUpgradeGold;
    MaskedFraction mPartDUpgradeCash;

    float Atk() const { return mAtk.get(); }
    void setAtk(float v) { mAtk.set(v); }
    float FireRate() const { return mFireRate.get(); }
    void setFireRate(float v) { mFireRate.set(v); }
    std::int32_t BulletNUm() const { return mBulletNUm.get(); }
    void setBulletNUm(std::int32_t v) { mBulletNUm.set(v); }
    float BulletTime() const { return mBulletTime.get(); }
    void setBulletTime(float v) { mBulletTime.set(v); }
    std::int32_t BuyType() const { return mBuyType.get(); }
    void setBuyType(std::int32_t v) { mBuyType.set(v); }
    std::int32_t Price() const { return mBuyPrice.get(); }
    void setPrice(std::int32_t v) { mBuyPrice.set(v); }
    std::int32_t SellGold() const { return mSellGold.get(); }
    void setSellGold(std::int32_t v) { mSellGold.set(v); }

    float PartAUpgradeGold() const { return mPartAUpgradeGold.get(); }
    void setPartAUpgradeGold(float v) { mPartAUpgradeGold.set(v); }
    float PartBUpgradeGold() const { return mPartBUpgradeGold.get(); }
    void setPartBUpgradeGold(float v) { mPartBUpgradeGold.set(v); }
    float PartCUpgradeGold() const { return mPartCUpgradeGold.get(); }
    void setPartCUpgradeGold(float v) { mPartCUpgradeGold.set(v); }
    float PartDUpgradeGold() const { return mPartDUpgradeGold.get(); }
    void setPartDUpgradeGold(float v) { mPartDUpgradeGold.set(v); }
    float PartAUpgradeCash() const { return mPartAUpgradeCash.get(); }
    void setPartAUpgradeCash(float v) { mPartAUpgradeCash.set(v); }
    float PartBUpgradeCash() const { return mPartBUpgradeCash.get(); }
    void setPartBUpgradeCash(float v) { mPartBUpgradeCash.set(v); }
    float PartCUpgradeCash() const { return mPartCUpgradeCash.get(); }
    void setPartCUpgradeCash(float v) { mPartCUpgradeCash.set(v); }
    float PartDUpgradeCash() const { return mPartDUpgradeCash.get(); }
    void setPartDUpgradeCash(float v) { mPartDUpgradeCash.set(v); }

    /// The coefficient list of part `partidx` (weapon_attr_idx); nullptr outside 0..3.
    const PartCoe* partCoe(int partidx) const;
    /// The cash price base of part `partidx`; 0 outside 0..3.
    float partUpgradeCash(int partidx) const;

    /// Whether upgrade part `partidx` improves attribute `idx` (a weaponCoeIdx).
    bool cheackPartValueEnable(int partidx, int idx) const;
    /// Fire rate with all four parts at `level`.
    float getFireRateByLecel(int level) const;
};

}  // namespace zefCommon
