/*
 * Keeps one armour piece as plain descriptive fields and masked numbers. Stats and their gains are
 * masked fractions, while prices are masked whole numbers; all of them go through the getter and
 * setter pairs. Copying a record copies each value together with its key, so the copy reads the
 * same, and a later set on it leaves the source unchanged.
 */
#pragma once
// One armour piece of the armour table: base defence and health, their per-level gains and prices.
// Copied on every read from Global::mEquips.

#include <cstdint>
#include <string>

#include "core/config/Enums.h"
#include "core/config/MaskedFraction.h"
#include "core/config/MaskedInt.h"

namespace zefCommon {

class structEquip {
public:
    std::int32_t mId = 0;
    std::string mName;
    // Cut to hundredths on every set: 12.345 is kept as 1234 and reads back as 12.34.
    MaskedFraction mDefense;
    MaskedFraction mAddHp;
    EQUIP_TYPE mEquipTpe = EQUIP_TYPE_TOUKUI;
    std::string mDescrib;
    std::string mSpineTexture;
    std::string mIcon;
    std::string mRoleIcon;
    std::string mfenjiIcon;
    std::int32_t xingji = 0;
    // The upgrade prices come in pairs, gold and cash, for health and for defence.
    MaskedInt mHpGold;
    MaskedInt mDefGold;
    MaskedInt mHpCash;
    MaskedInt mDefCash;
    MaskedInt mBuyPrice;
    MaskedInt mBuyType;
    MaskedInt mSellGold;
    // The gains lose anything below a hundredth, so 0.009 is stored as 0 and would add nothing at
    // any level.
    MaskedFraction mDefenseCoe;
    MaskedFraction mHpCoe;

    float Defense() const { return mDefense.get(); }
    void setDefense(float v) { mDefense.set(v); }
    float AddHp() const { return mAddHp.get(); }
    void setAddHp(float v) { mAddHp.set(v); }
    float DefenseCoe() const { return mDefenseCoe.get(); }
    void setDefenseCoe(float v) { mDefenseCoe.set(v); }
    float HpCoe() const { return mHpCoe.get(); }
    void setHpCoe(float v) { mHpCoe.set(v); }
    std::int32_t HpGold() const { return mHpGold.get(); }
    void setHpGold(std::int32_t v) { mHpGold.set(v); }
    std::int32_t DefGold() const { return mDefGold.get(); }
    void setDefGold(std::int32_t v) { mDefGold.set(v); }
    std::int32_t HpCash() const { return mHpCash.get(); }
    void setHpCash(std::int32_t v) { mHpCash.set(v); }
    std::int32_t DefCash() const { return mDefCash.get(); }
    void setDefCash(std::int32_t v) { mDefCash.set(v); }
    // Reads mBuyPrice; the matching BuyType() is stored apart, so set both when changing what a
    // piece costs.
    std::int32_t Price() const { return mBuyPrice.get(); }
    void setPrice(std::int32_t v) { mBuyPrice.set(v); }
    std::int32_t BuyType() const { return mBuyType.get(); }
    void setBuyType(std::int32_t v) { mBuyType.set(v); }
    std::int32_t SellGold() const { return mSellGold.get(); }
    void setSellGold(std::int32_t v) { mSellGold.set(v); }
};

}  // namespace zefCommon
