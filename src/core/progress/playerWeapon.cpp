/*
 * Computes a gun's stats and prices from its record in Global::mWeapons and the levels of its four
 * parts. A stat is the base value plus, or for bullet time minus, the sum of part coefficient
 * times part level. The static helpers take a record and a set of levels, so the same formulas
 * serve the gun's current levels and a uniform level. Previews that change a single part go
 * through levelsWithPart and partSum instead. Results are worked out anew on each call.
 */
#include "core/progress/playerWeapon.h"

#include "core/config/Global.h"
#include "core/config/Numbers.h"
#include "core/progress/BinaryReader.h"
#include "core/progress/BinaryWriter.h"

namespace zefCommon {
namespace {

// A gun whose weapon id the table lacks has no stats.
const structWeapon& recordOr(const structWeapon* wp) {
    // Static, so the returned reference stays valid after the call.
    static const structWeapon kNone;
    return wp ? *wp : kNone;
}

// Neither index is checked here: part must be 0 to 3 and e one of the weaponCoeIdx values.
float coe(const structWeapon& wp, int part, int e) {
    return (*wp.partCoe(part))[static_cast<std::size_t>(e)];
}

float lv(const std::array<int, 4>& l, int part) {
    return static_cast<float>(l[static_cast<std::size_t>(part)]);
}

constexpr float kShotgunPowerFactor = 9;
constexpr float kPriceGrowth = 0.12f;
constexpr float kSellShare = 0.2f;

}  // namespace

playerWeapon::playerWeapon() {
    for (MaskedInt& l : mLevel) l.set(0);
}

// An index outside 0 to 3 reads as level 0, and setLevel ignores it.
int playerWeapon::getLevel(int idx) const {
    if (idx < 0 || idx > 3) return 0;
    return mLevel[static_cast<std::size_t>(idx)].get();
}

void playerWeapon::setLevel(int idx, int value) {
    if (idx < 0 || idx > 3) return;
    mLevel[static_cast<std::size_t>(idx)].set(value);
}

const structWeapon* playerWeapon::getWpData() const { return Global::mWeapons.find(mWeaponId); }

// Unmasks the four levels into plain integers, so the formulas work on a copy that callers can
// alter without touching the gun.
playerWeapon::Levels playerWeapon::levels() const {
    return {getLevel(0), getLevel(1), getLevel(2), getLevel(3)};
}

// Takes the current levels and replaces one part's. On a bad index it returns false and leaves out
// untouched; callers pass an uninitialised array, so they must not read it then.
bool playerWeapon::levelsWithPart(int level, int idx, Levels& out) const {
    if (idx < 0 || idx > 3) return false;
    out = levels();
    out[static_cast<std::size_t>(idx)] = level;
    return true;
}

// With base 50, coefficients 2, 0, 1, 0 and levels 3, 1, 4, 0 the result is 50 + 6 + 4 = 60.
float playerWeapon::atkAt(const structWeapon& wp, const Levels& l) {
    float v = wp.Atk();
    for (int p = 0; p < 4; ++p) v += coe(wp, p, weaponCoeIdx_atk) * lv(l, p);
    return v;
}

float playerWeapon::fireRateAt(const structWeapon& wp, const Levels& l) {
    float v = wp.FireRate();
    for (int p = 0; p < 4; ++p) v += coe(wp, p, weaponCoeIdx_rate) * lv(l, p);
    return v;
}

// The parts are summed as floats and truncated once at the end, so fractions add up: 30 plus two
// parts giving 0.6 each is 31.2, hence 31. Truncating per part would lose that bullet.
int playerWeapon::magazineAt(const structWeapon& wp, const Levels& l) {
    float v = coe(wp, 0, weaponCoeIdx_bulletnum) * lv(l, 0) + static_cast<float>(wp.BulletNUm());
    for (int p = 1; p < 4; ++p) v += coe(wp, p, weaponCoeIdx_bulletnum) * lv(l, p);
    return truncateToInt(v);
}

// Coefficients are subtracted, so positive ones shorten the time as levels rise. No lower limit is
// applied.
float playerWeapon::bulletTimeAt(const structWeapon& wp, const Levels& l) {
    float v = wp.BulletTime();
    for (int p = 0; p < 4; ++p) v -= coe(wp, p, weaponCoeIdx_bullettime) * lv(l, p);
    return v;
}

// Leaves out the base value, since the caller decides whether the sum is added to it or, for
// bullet time, taken from it.
float playerWeapon::partSum(const structWeapon& wp, int e, const Levels& l) {
    float sum = coe(wp, 0, e) * lv(l, 0);
    for (int p = 1; p < 4; ++p) sum += coe(wp, p, e) * lv(l, p);
    return sum;
}

float playerWeapon::getAtk() const { return atkAt(recordOr(getWpData()), levels()); }
float playerWeapon::getFireRate() const { return fireRateAt(recordOr(getWpData()), levels()); }
int playerWeapon::getMaxBulletNumInCharge() const { return magazineAt(recordOr(getWpData()), levels()); }
float playerWeapon::getBulletTime() const { return bulletTimeAt(recordOr(getWpData()), levels()); }

// Attack times fire rate, cut to a whole number. The type factor is applied before the cut: attack
// 10.5 at rate 3 gives 31, and 283 for GUN_TYPE_SANDANG, from 283.5.
float playerWeapon::getPower() const {
    const structWeapon& wp = recordOr(getWpData());
    const float f = wp.mGunType == GUN_TYPE_SANDANG ? kShotgunPowerFactor : 1.0f;
    return static_cast<float>(truncateToInt(f * (getAtk() * getFireRate())));
}

// The variants without a part index put all four parts at the given level and ignore the gun's own
// levels.
float playerWeapon::getAtkByLevel(int level) const {
    return atkAt(recordOr(getWpData()), {level, level, level, level});
}
float playerWeapon::getFireRateByLevel(int level) const {
    return fireRateAt(recordOr(getWpData()), {level, level, level, level});
}
float playerWeapon::getBulletTimeByLevel(int level) const {
    return bulletTimeAt(recordOr(getWpData()), {level, level, level, level});
}
int playerWeapon::getMaxBulletNumInChargeByLevel(int level) const {
    return magazineAt(recordOr(getWpData()), {level, level, level, level});
}

// Previews one part at another level while the other three keep theirs. A bad index yields the
// bare base value, without the upgrades the gun already has.
float playerWeapon::getAtkByLevel(int level, weapon_attr_idx idx) const {
    const structWeapon& wp = recordOr(getWpData());
    Levels l;
    const float sum = levelsWithPart(level, idx, l) ? partSum(wp, weaponCoeIdx_atk, l) : 0.0f;
    return wp.Atk() + sum;
}

float playerWeapon::getFireRateByLecel(int level, weapon_attr_idx idx) const {
    const structWeapon& wp = recordOr(getWpData());
    Levels l;
    const float sum = levelsWithPart(level, idx, l) ? partSum(wp, weaponCoeIdx_rate, l) : 0.0f;
    return wp.FireRate() + sum;
}

float playerWeapon::getBulletTimeByLevel(int level, weapon_attr_idx idx) const {
    const structWeapon& wp = recordOr(getWpData());
    Levels l;
    const float sum = levelsWithPart(level, idx, l) ? partSum(wp, weaponCoeIdx_bullettime, l) : 0.0f;
    // Subtracted, in line with bulletTimeAt.
    return wp.BulletTime() - sum;
}

int playerWeapon::getMaxBulletNumInChargeByLevel(int level, weapon_attr_idx idx) const {
    const structWeapon& wp = recordOr(getWpData());
    Levels l;
    const float sum = levelsWithPart(level, idx, l) ? partSum(wp, weaponCoeIdx_bulletnum, l) : 0.0f;
    return truncateToInt(sum + static_cast<float>(wp.BulletNUm()));
}

// Price of the next step for this part; a bad index costs 0.
int playerWeapon::getUpGradePrice(weapon_attr_idx idx) const {
    return getUpGradePriceByLevel(idx, getLevel(idx));
}

// The factor uses the level being bought, so the first upgrade already costs more than the base:
// cash 205 at level 0 gives 1.12 x 205 = 229.6, so 229, and at level 2 it gives 2.08 x 205 =
// 426.4, so 426.
int playerWeapon::getUpGradePriceByLevel(weapon_attr_idx idx, int curlevel) const {
    if (idx < 0 || idx > 3) return 0;
    const float base = recordOr(getWpData()).partUpgradeCash(idx);
    const int next = curlevel + 1;
    const float factor = static_cast<float>(next * next) * kPriceGrowth + 1.0f;
    return truncateToInt(factor * base);
}

// Adds up the steps from level 0 to the current level of each part and returns a fifth of them on
// top of the full SellGold. One part at level 2 with cash 205 cost 229 + 303 = 532, which adds
// 106.
int playerWeapon::getSellPrice() const {
    int total = 0;
    for (int p = 0; p < 4; ++p) {
        for (int l = 0; l < getLevel(p); ++l)
            total += getUpGradePriceByLevel(static_cast<weapon_attr_idx>(p), l);
    }
    const float share = static_cast<float>(total) * kSellShare;
    return recordOr(getWpData()).SellGold() + truncateToInt(share);
}

// Levels and both bullet counts are XORed with the key, ids and the used flag are written plain.
void playerWeapon::writeData(BinaryWriter& writer, std::int32_t key) const {
    writer.writeInt(mId);
    writer.writeInt(mWeaponId);
    writer.writeBool(mIsUsed);
    writer.writeInt(mUsedRoleId);
    for (int p = 0; p < 4; ++p) writer.writeInt(getLevel(p) ^ key);
    writer.writeInt(BulletNum() ^ key);
    writer.writeInt(BulletNumInCharger() ^ key);
}

// Must follow writeData field by field and use the same key; a different key would yield wrong
// levels and bullet counts without any error here.
void playerWeapon::readData(BinaryReader& reader, std::int32_t key) {
    mId = reader.readInt();
    mWeaponId = reader.readInt();
    mIsUsed = reader.readBool();
    mUsedRoleId = reader.readInt();
    for (int p = 0; p < 4; ++p) setLevel(p, reader.readInt() ^ key);
    setBulletNum(reader.readInt() ^ key);
    setBulletNumInCharger(reader.readInt() ^ key);
}

}  // namespace zefCommon
