#pragma once
// One armour piece the player owns: which armour it is, who wears it and its upgrade levels; and the
// health, defence and prices that follow from them.

#include <array>
#include <cstdint>

#include "core/config/Enums.h"
#include "core/config/MaskedInt.h"
#include "core/config/structEquip.h"

namespace zefCommon {

class BinaryReader;
class BinaryWriter;

class playerEquip {
public:
    playerEquip();

    std::int32_t mId = 0;       // owned id, the key in PlayerData::mListEquip
    std::int32_t mEquipId = 0;  // key of Global::mEquips
    bool mIsUsed = false;
    std::int32_t mUsedRoleId = 0;
    // 0 defence, 1 health, 2 kept and saved but used by no formula.
    std::array<MaskedInt, 3> mLevel;

    static int getMaxLevel() { return 9; }
    int Level(int idx) const;
    void SetLevel(int idx, int value);

    /// The armour record; nullptr for an id that the table lacks.
    const structEquip* getEquipData() const;

    float getHp() const;
    float getDef() const;
    float getHpByLevel(int level) const;
    float getDefByLevel(int level) const;

    int getUpgradePrice(equip_attr_idx idx) const;
    int getUpgradePriceByLevel(equip_attr_idx idx, int curlevel) const;
    int getSellPrice() const;
    /// Health divided by the share of damage that the defence lets through.
    float getPower() const;

    void writeData(BinaryWriter& writer, std::int32_t key) const;
    void readData(BinaryReader& reader, std::int32_t key);
};

}  // namespace zefCommon
