/*
 * Computes what an owned armour piece gives and costs, from its record in Global::mEquips and its
 * upgrade levels. Health and defence grow linearly with their own level, prices with its square,
 * and nothing is cached. The record is looked up on each call, and an id without one falls back to
 * a shared default record. Saving and loading must agree on field order and key.
 */
#include "core/progress/playerEquip.h"

#include <cmath>

#include "core/config/Global.h"
#include "core/config/Numbers.h"
#include "core/progress/BinaryReader.h"
#include "core/progress/BinaryWriter.h"

namespace zefCommon {
namespace {

// Spares the formulas a null check. The fallback is static because the returned reference has to
// outlive the call.
const structEquip& recordOr(const structEquip* e) {
    static const structEquip kNone;
    return e ? *e : kNone;
}

constexpr float kPriceGrowth = 0.12f;
constexpr float kSellShare = 0.2f;

// Armour prices grow with the square of the current level (guns use the next level).
float growth(int level) { return static_cast<float>(level * level) * kPriceGrowth + 1.0f; }

// Any index other than health is priced as defence.
int cashOf(const structEquip& e, int idx) { return idx == equip_attr_idx_hp ? e.HpCash() : e.DefCash(); }

}  // namespace

playerEquip::playerEquip() {
    for (MaskedInt& l : mLevel) l.set(0);
}

// An index outside 0 to 2 reads as level 0, and SetLevel ignores it.
int playerEquip::Level(int idx) const {
    if (idx < 0 || idx > 2) return 0;
    return mLevel[static_cast<std::size_t>(idx)].get();
}

void playerEquip::SetLevel(int idx, int value) {
    if (idx < 0 || idx > 2) return;
    mLevel[static_cast<std::size_t>(idx)].set(value);
}

const structEquip* playerEquip::getEquipData() const { return Global::mEquips.find(mEquipId); }

float playerEquip::getHp() const { return getHpByLevel(Level(equip_attr_idx_hp)); }
float playerEquip::getDef() const { return getDefByLevel(Level(equip_attr_idx_def)); }

float playerEquip::getHpByLevel(int level) const {
    const structEquip& e = recordOr(getEquipData());
    return e.AddHp() + e.HpCoe() * static_cast<float>(level);
}

float playerEquip::getDefByLevel(int level) const {
    const structEquip& e = recordOr(getEquipData());
    return e.Defense() + e.DefenseCoe() * static_cast<float>(level);
}

// Truncates once, after multiplying: cash 130 at level 3 is 2.08 x 130 = 270.4, so 270.
int playerEquip::getUpgradePrice(equip_attr_idx idx) const {
    const auto cash = static_cast<float>(cashOf(recordOr(getEquipData()), idx));
    return truncateToInt(growth(Level(idx)) * cash);
}

// Truncates the growth factor before multiplying: cash 130 at level 3 is 130 x 2 = 260.
int playerEquip::getUpgradePriceByLevel(equip_attr_idx idx, int curlevel) const {
    return cashOf(recordOr(getEquipData()), idx) * truncateToInt(growth(curlevel));
}

// Adds a fifth of the upgrade cost, from level 0 up to the current one, to the full base price.
// With HpCash 100, health level 4 and defence level 0, the steps cost 100, 100, 100 and 200, so
// 100 comes on top of SellGold.
int playerEquip::getSellPrice() const {
    const structEquip& e = recordOr(getEquipData());
    int total = 0;
    for (int i = 0; i < Level(equip_attr_idx_hp); ++i) total += e.HpCash() * truncateToInt(growth(i));
    for (int i = 0; i < Level(equip_attr_idx_def); ++i) total += e.DefCash() * truncateToInt(growth(i));
    return e.SellGold() + truncateToInt(static_cast<float>(total) * kSellShare);
}

// The square root of defence is the percentage blocked: defence 400 blocks 20%, so 240 health
// counts as about 300. Defence must stay from 0 to below 10000, where the divisor reaches zero.
float playerEquip::getPower() const { return getHp() / (1.0f - std::sqrt(getDef()) / 100.0f); }

void playerEquip::writeData(BinaryWriter& writer, std::int32_t key) const {
    writer.writeInt(mId);
    writer.writeInt(mEquipId);
    writer.writeBool(mIsUsed);
    writer.writeInt(mUsedRoleId);
    // Only the levels are XORed with the key; readData applies the same XOR to restore them.
    for (int i = 0; i < 3; ++i) writer.writeInt(Level(i) ^ key);
}

void playerEquip::readData(BinaryReader& reader, std::int32_t key) {
    mId = reader.readInt();
    mEquipId = reader.readInt();
    mIsUsed = reader.readBool();
    mUsedRoleId = reader.readInt();
    for (int i = 0; i < 3; ++i) SetLevel(i, reader.readInt() ^ key);
}

}  // namespace zefCommon
