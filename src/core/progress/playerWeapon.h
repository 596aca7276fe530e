#pragma once
// One gun the player owns: which weapon it is, who carries it, the levels of its four upgrade parts and
// its ammunition; and the stats and prices that follow from them.

#include <array>
#include <cstdint>

#include "core/config/Enums.h"
#include "core/config/MaskedInt.h"
#include "core/config/structWeapon.h"

namespace zefCommon {

class BinaryReader;
class BinaryWriter;

class playerWeapon {
public:
    playerWeapon();

    std::int32_t mId = 0;        // owned id, the key in PlayerData::mListWeapon
    std::int32_t mWeaponId = 0;  // key of Global::mWeapons
    bool mIsUsed = false;
    std::int32_t mUsedRoleId = 0;
    std::array<MaskedInt, 4> mLevel;  // parts A..D, 0..9
    MaskedInt mBulletNum;             // reserve
    MaskedInt mBulletInCharger;       // magazine

    static int getMaxLevel() { return 9; }
    int getLevel(int idx) const;
    void setLevel(int idx, int value);
    std::int32_t BulletNum() const { return mBulletNum.get(); }
    void setBulletNum(std::int32_t v) { mBulletNum.set(v); }
    std::int32_t BulletNumInCharger() const { return mBulletInCharger.get(); }
    void setBulletNumInCharger(std::int32_t v) { mBulletInCharger.set(v); }

    /// The weapon record; nullptr for an id that the table lacks.
    const structWeapon* getWpData() const;

    float getAtk() const;
    float getFireRate() const;
    int getMaxBulletNumInCharge() const;
    float getBulletTime() const;
    float getPower() const;

    /// Every part at `level`.
    float getAtkByLevel(int level) const;
    float getFireRateByLevel(int level) const;
    float getBulletTimeByLevel(int level) const;
    int getMaxBulletNumInChargeByLevel(int level) const;

    /// Part `idx` at `level`, the others at their own levels.
    float getAtkByLevel(int level, weapon_attr_idx idx) const;
    float getFireRateByLecel(int level, weapon_attr_idx idx) const;
    float getBulletTimeByLevel(int level, weapon_attr_idx idx) const;
    int getMaxBulletNumInChargeByLevel(int level, weapon_attr_idx idx) const;

    int getUpGradePrice(weapon_attr_idx idx) const;
    int getUpGradePriceByLevel(weapon_attr_idx idx, int curlevel) const;
    int getSellPrice() const;

    void writeData(BinaryWriter& writer, std::int32_t key) const;
    void readData(BinaryReader& reader, std::int32_t key);

private:
    using Levels = std::array<int, 4>;
    Levels levels() const;
    /// Levels with part `idx` replaced by `level`; nullopt-like empty when idx is outside 0..3.
    bool levelsWithPart(int level, int idx, Levels& out) const;

    // The stats for any set of part levels, their terms added in the order of the formulas.
    static float atkAt(const structWeapon& wp, const Levels& l);
    static float fireRateAt(const structWeapon& wp, const Levels& l);
    static int magazineAt(const structWeapon& wp, const Levels& l);
    static float bulletTimeAt(const structWeapon& wp, const Levels& l);
    /// pA[e] x a + pB[e] x b + pC[e] x c + pD[e] x d.
    static float partSum(const structWeapon& wp, int e, const Levels& l);
};

}  // namespace zefCommon
