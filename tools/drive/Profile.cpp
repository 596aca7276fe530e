#include "Profile.h"

#include <algorithm>
#include <array>

#include "core/config/AchivementData.h"
#include "core/config/GameLoder.h"
#include "core/config/Global.h"
#include "core/config/LevelData.h"
#include "core/progress/PlayerData.h"
#include "core/progress/PlayerRole.h"
#include "core/progress/playerEquip.h"
#include "core/progress/playerWeapon.h"
#include "frontend/Achivement.h"
#include "loadout/Gear.h"
#include "ui/flow/SettlementRules.h"

namespace drive::profile {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;
using zefCommon::playerEquip;
using zefCommon::PlayerRole;
using zefCommon::playerWeapon;
namespace gear = zefUI::gear;
namespace settlement = zefUI::settlement;

constexpr int kStars = 2;           // two of three star tasks: grade B
constexpr int kTutorialArmour = 0;  // the first strongbox of the training holds the Field Vest
constexpr int kLookahead = 4;       // levels a careful player plans ahead when weighing a purchase
constexpr int kArmourTypes = 5;
constexpr int kCashReward = 0, kGoldReward = 4;  // achievement reward types paid into the purse

// ---- Power of items that may not be owned yet ----

float gunPower(int weaponId, int level) {
    playerWeapon g;
    g.mWeaponId = weaponId;
    for (int k = 0; k < 4; ++k) g.setLevel(k, level);
    return g.getPower();
}

float armourPower(int equipId, int level) {
    playerEquip e;
    e.mEquipId = equipId;
    for (int k = 0; k < 3; ++k) e.SetLevel(k, level);
    return e.getPower();
}

/// Cash that raises an item from `from` to `to` in the equipment view.
int gunUpgradeCost(int weaponId, int from, int to) {
    playerWeapon g;
    g.mWeaponId = weaponId;
    int cost = 0;
    for (int l = from; l < to; ++l) {
        for (int k = 0; k < 4; ++k) g.setLevel(k, l);
        cost += *gear::upgradePrice(g);
    }
    return cost;
}

int armourUpgradeCost(int equipId, int from, int to) {
    playerEquip e;
    e.mEquipId = equipId;
    int cost = 0;
    for (int l = from; l < to; ++l) {
        for (int k = 0; k < 3; ++k) e.SetLevel(k, l);
        cost += *gear::upgradePrice(e);
    }
    return cost;
}

float bestGunPower(const PlayerRole& role) {
    float best = 0;
    for (int id : role.mCurUsedWeapon)
        if (const playerWeapon* g = PlayerData::getWeaponByGetIdx(id)) best = std::max(best, g->getPower());
    return best;
}

float wornArmourPower(PlayerRole& role, int type) {
    const playerEquip* e = PlayerData::getEquipByGetIdx(*gear::armourSlot(role, type));
    return e ? e->getPower() : 0;
}

// ---- The careful player's shopping ----

/// One thing to do in the menus: buy an item (or take one already owned) and raise it `levels` levels.
struct Plan {
    bool gun = true;
    int recordId = -1;  // the weapon or armour to buy, or
    int ownedId = -1;   // the owned item to raise
    int levels = 0;
    gear::Price price;  // of the purchase
    int upgradeCash = 0;
    float gain = 0;
    int cash() const { return upgradeCash + (price.gold ? 0 : price.amount); }
    float perCash() const { return gain / static_cast<float>(std::max(1, price.amount + upgradeCash)); }
    bool affordable() const {
        const int cash = PlayerData::Gold() - (price.gold ? 0 : price.amount);
        return cash >= upgradeCash && gear::canAfford(price);
    }
};

void consider(std::optional<Plan>& best, const Plan& p) {
    if (p.gain > 0.5f && (!best || p.perCash() > best->perCash())) best = p;
}

/// The purchase or upgrade that adds the most power for its price, among the plans paid in cash
/// (`gold` false) or bought for gold.
std::optional<Plan> bestPlan(PlayerRole& role, bool gold, bool affordableOnly) {
    std::optional<Plan> best;
    auto consider = [&](std::optional<Plan>& b, const Plan& p) {
        if (!affordableOnly || p.affordable()) drive::profile::consider(b, p);
    };
    const float gunNow = bestGunPower(role);
    if (!gold) {
        for (auto& [id, g] : PlayerData::mListWeapon) {
            if (g.mIsUsed && g.mUsedRoleId != role.mRoleId) continue;
            const int level = g.getLevel(0);
            for (int j = 1; j <= kLookahead && level + j <= gear::kMaxLevel; ++j)
                consider(best, {true,
                                -1,
                                id,
                                j,
                                {},
                                gunUpgradeCost(g.mWeaponId, level, level + j),
                                gunPower(g.mWeaponId, level + j) - gunNow});
        }
        for (auto& [id, e] : PlayerData::mListEquip) {
            if (e.mIsUsed && e.mUsedRoleId != role.mRoleId) continue;
            const auto* record = e.getEquipData();
            if (!record) continue;
            const float now = wornArmourPower(role, record->mEquipTpe);
            const int level = e.Level(0);
            for (int j = 1; j <= kLookahead && level + j <= gear::kMaxLevel; ++j)
                consider(best, {false,
                                -1,
                                id,
                                j,
                                {},
                                armourUpgradeCost(e.mEquipId, level, level + j),
                                armourPower(e.mEquipId, level + j) - now});
        }
    }
    const int levels = gold ? 0 : kLookahead;  // upgrades are paid in cash
    for (const auto& [id, record] : Global::mWeapons) {
        const std::optional<gear::Price> price = gear::priceOf(record);
        if (!price || price->gold != gold || PlayerData::isGetWeapon(id)) continue;
        for (int k = 0; k <= levels; ++k)
            consider(best, {true, id, -1, k, *price, gunUpgradeCost(id, 0, k), gunPower(id, k) - gunNow});
    }
    for (const auto& [id, record] : Global::mEquips) {
        const std::optional<gear::Price> price = gear::priceOf(record);
        if (!price || price->gold != gold || PlayerData::isGetEquip(id)) continue;
        if (record.mEquipTpe < 0 || record.mEquipTpe >= kArmourTypes) continue;
        const float now = wornArmourPower(role, record.mEquipTpe);
        for (int k = 0; k <= levels; ++k)
            consider(best, {false, id, -1, k, *price, armourUpgradeCost(id, 0, k), armourPower(id, k) - now});
    }
    return best;
}

/// Puts a gun on as the equipment view lets the player: a handgun in its slot, any other gun in the
/// main slot (the gun a battle starts with), in place of the gun that was there.
void wearGun(PlayerRole& role, playerWeapon& gun) {
    const auto* record = gun.getWpData();
    gear::wear(role, record && record->mGunType == zefCommon::GUN_TYPE_HANDGUN ? 0 : 1, gun);
}

std::string shownLevel(int level) { return std::to_string(level + 1); }

bool carryOut(PlayerRole& role, const Plan& p, Summary& summary) {
    const int cash = PlayerData::Gold(), gold = PlayerData::Diamond();
    if (p.gun) {
        playerWeapon* g = p.recordId >= 0 ? gear::buy(*Global::mWeapons.find(p.recordId))
                                          : PlayerData::getWeaponByGetIdx(p.ownedId);
        if (!g) return false;
        if (p.recordId >= 0) summary.purchases.push_back("buy " + g->getWpData()->mName);
        for (int j = 0; j < p.levels; ++j)
            if (!gear::upgrade(*g)) return false;
        if (p.levels > 0)
            summary.purchases.push_back("upgrade " + g->getWpData()->mName + " to " +
                                        shownLevel(g->getLevel(0)));
        wearGun(role, *g);
    } else {
        playerEquip* e = p.recordId >= 0 ? gear::buy(*Global::mEquips.find(p.recordId))
                                         : PlayerData::getEquipByGetIdx(p.ownedId);
        if (!e) return false;
        if (p.recordId >= 0) summary.purchases.push_back("buy " + e->getEquipData()->mName);
        for (int j = 0; j < p.levels; ++j)
            if (!gear::upgrade(*e)) return false;
        if (p.levels > 0)
            summary.purchases.push_back("upgrade " + e->getEquipData()->mName + " to " +
                                        shownLevel(e->Level(0)));
        gear::wear(role, *e);
    }
    summary.cashSpent += cash - PlayerData::Gold();
    summary.goldSpent += gold - PlayerData::Diamond();
    return true;
}

/// Spends the purse: first gold on what gold buys, then cash, each time on the plan that adds the most
/// power for its price; when that plan is beyond the purse the player saves for it.
void shop(PlayerRole& role, int nextPay, Summary& summary) {
    for (bool gold : {true, false})
        while (true) {
            std::optional<Plan> plan = bestPlan(role, gold, false);
            // Worth saving for only when the next mission's pay brings it within reach.
            if (plan && !plan->affordable() && (gold || plan->cash() > PlayerData::Gold() + nextPay))
                plan = bestPlan(role, gold, true);
            if (!plan || !plan->affordable() || !carryOut(role, *plan, summary)) break;
        }
}

void pay(int cash, int gold, Summary& summary) {
    PlayerData::setGold(PlayerData::Gold() + cash);
    PlayerData::setDiamond(PlayerData::Diamond() + gold);
    summary.cashPaid += cash;
    summary.goldPaid += gold;
}

/// Claims every achievement that is met and pays cash or gold, as the achievements view does.
void claimAchievements(Summary& summary) {
    for (const auto& [id, record] : Global::mAchives) {
        const int value = PlayerData::getAchiveValues(record.mId);
        if (value < 0 || value < record.Values()) continue;
        if (record.mRewardType != kCashReward && record.mRewardType != kGoldReward) continue;
        const int amount = record.RewadrNum();
        pay(record.mRewardType == kCashReward ? amount : 0, record.mRewardType == kGoldReward ? amount : 0,
            summary);
        PlayerData::setAvhiveValue(record.mId, zefUI::Achivement::kClaimed);
    }
}

void spendOnAmmunition(int stage, Summary& summary) {
    const int cash = std::min(PlayerData::Gold(), ammunitionPerPlay(stage));
    PlayerData::setGold(PlayerData::Gold() - cash);
    summary.cashSpent += cash;
}

/// What the campaign mission at linear index `linear` pays at grade B, less its ammunition.
int nextPay(int linear, int characterLevel) {
    for (const auto& [k, level] : Global::mLevelData)
        if (level.mType == zefCommon::level_normal && settlement::linearIndex(k) == linear)
            return settlement::rewardFor(level, settlement::gradeFor(kStars, 1, 1), characterLevel).gold -
                   ammunitionPerPlay(k / 10);
    return 0;
}

}  // namespace

int ammunitionPerPlay(int stage) {
    static constexpr std::array<int, 4> kCash{150, 300, 450, 650};
    return kCash[static_cast<std::size_t>(std::clamp(stage, 0, 3))];
}

std::optional<Summary> build(int key, const Options& options) {
    const zefCommon::LevelData* reached = Global::mLevelData.find(key);
    if (!reached) return std::nullopt;

    PlayerData::classInit();
    zefCommon::GameLoder::setUpNewGame();
    Summary summary;
    summary.cashPaid = PlayerData::Gold();
    summary.goldPaid = PlayerData::Diamond();

    // The tutorials: the training mission, the first gear, upgrade, gun change and arena lessons.
    PlayerData::mIsTeachGame0 = true;
    PlayerData::mIsTeachAddeuip = true;
    PlayerData::mIsTeachUpgrade = true;
    PlayerData::mIsTeachChangeGun = true;
    PlayerData::mIsTeachEquip = true;
    PlayerData::m_isteachMuliti = true;
    Global::mIsTeachAddBullet = true;
    PlayerData::addAchiveNum(zefCommon::achiveType_completeTeach, 1);

    zefCommon::PlayerRole& soldier = PlayerData::mListRole.front();
    const settlement::Grade grade = settlement::gradeFor(kStars, 1, 1);
    if (options.buyGear) {
        // The training pays as a mission at grade B, and its first strongbox holds the vest.
        for (const auto& [k, level] : Global::mLevelData) {
            if (level.mType == zefCommon::level_normal || k < 100000) continue;
            const settlement::Reward reward = settlement::rewardFor(level, grade, soldier.Level());
            pay(reward.gold, 0, summary);
            soldier.addExp(reward.experience);
            break;
        }
        gear::wear(soldier, PlayerData::addEquip(kTutorialArmour));
        claimAchievements(summary);
        shop(soldier, nextPay(0, soldier.Level()), summary);
    }

    // The campaign up to the mission reached, in order.
    const int goal = reached->mType == zefCommon::level_normal ? settlement::linearIndex(key) : 0;
    for (const auto& [k, level] : Global::mLevelData) {
        if (level.mType != zefCommon::level_normal) continue;
        const int linear = settlement::linearIndex(k);
        if (linear < 0 || linear >= goal) continue;
        if (options.buyGear) spendOnAmmunition(k / 10, summary);
        PlayerData::mStarNum[k] = {1, 1, 0};
        const settlement::Grade won = settlement::gradeFor(kStars, level.mTimeLimit, level.mTimeLimit);
        if (PlayerData::mLevelScore.size() <= static_cast<size_t>(linear))
            PlayerData::mLevelScore.resize(static_cast<size_t>(linear) + 1, -1);
        PlayerData::mLevelScore[static_cast<size_t>(linear)] = won.code;
        const settlement::Reward reward = settlement::rewardFor(level, won, soldier.Level());
        pay(reward.gold, 0, summary);
        soldier.addExp(reward.experience);
        for (auto slot : {zefCommon::achiveType_completeLevel4, zefCommon::achiveType_completeLevel6,
                          zefCommon::achiveType_completeLevel12, zefCommon::achiveType_completeLevel16})
            PlayerData::addAchiveNum(slot, 1);
        if (options.buyGear) {
            claimAchievements(summary);
            shop(soldier, nextPay(linear + 1, soldier.Level()), summary);
        }
    }
    PlayerData::setOpenedLevel(goal);
    return summary;
}

}  // namespace drive::profile
