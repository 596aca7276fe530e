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

constexpr int kTutorialArmour = 0;  // the first strongbox of the training holds the Field Vest
constexpr int kLookahead = 4;       // levels a careful player plans ahead when weighing a purchase
constexpr int kArmourTypes = 5;
// The team view compares the power with a mission's battleValue once two missions are open.
constexpr int kFirstCheckedMission = 2;
constexpr int kCashReward = 0, kGoldReward = 4;  // achievement reward types paid into the purse
// Plays' worth of ammunition money that the shopping in the menus leaves in the purse: a long fight
// empties the guns more than once, and a soldier with no rounds and no cash has only the handgun.
constexpr int kRoundsKept = 2;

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
    gear::Price price;    // of the purchase
    int upgradeCash = 0;  // of the levels
    float gain = 0;       // of the character's power

    static Plan raise(bool gun, int ownedId, int levels, int upgradeCash, float gain) {
        return {gun, -1, ownedId, levels, {}, upgradeCash, gain};
    }
    static Plan buy(bool gun, int recordId, gear::Price price, int levels, int upgradeCash, float gain) {
        return {gun, recordId, -1, levels, price, upgradeCash, gain};
    }
    int cash() const { return upgradeCash + (price.gold ? 0 : price.amount); }
    /// Power for each coin; a plan bought for gold is weighed only against other gold plans.
    float perCoin() const { return gain / static_cast<float>(std::max(1, price.amount + upgradeCash)); }
    bool affordable() const { return gear::canAfford(price) && PlayerData::Gold() >= cash(); }
};

/// The plan that adds the most power for its price among the plans paid in cash (`gold` false) or
/// bought for gold; with a `budget` among those the purse can pay now that cost at most that cash.
std::optional<Plan> bestPlan(PlayerRole& role, bool gold, std::optional<int> budget = std::nullopt) {
    std::optional<Plan> best;
    auto consider = [&](const Plan& p) {
        if (p.gain <= 0.5f || (budget && (!p.affordable() || p.cash() > *budget))) return;
        if (!best || p.perCoin() > best->perCoin()) best = p;
    };
    const float gunNow = bestGunPower(role);
    if (!gold) {  // upgrades are paid in cash
        for (auto& [id, g] : PlayerData::mListWeapon) {
            if (g.mIsUsed && g.mUsedRoleId != role.mRoleId) continue;
            const int level = g.getLevel(0);
            for (int j = 1; j <= kLookahead && level + j <= gear::kMaxLevel; ++j)
                consider(Plan::raise(true, id, j, gunUpgradeCost(g.mWeaponId, level, level + j),
                                     gunPower(g.mWeaponId, level + j) - gunNow));
        }
        for (auto& [id, e] : PlayerData::mListEquip) {
            const auto* record = e.getEquipData();
            if (!record || (e.mIsUsed && e.mUsedRoleId != role.mRoleId)) continue;
            const float now = wornArmourPower(role, record->mEquipTpe);
            const int level = e.Level(0);
            for (int j = 1; j <= kLookahead && level + j <= gear::kMaxLevel; ++j)
                consider(Plan::raise(false, id, j, armourUpgradeCost(e.mEquipId, level, level + j),
                                     armourPower(e.mEquipId, level + j) - now));
        }
    }
    const int levels = gold ? 0 : kLookahead;
    for (const auto& [id, record] : Global::mWeapons) {
        const std::optional<gear::Price> price = gear::priceOf(record);
        if (!price || price->gold != gold || PlayerData::isGetWeapon(id)) continue;
        for (int k = 0; k <= levels; ++k)
            consider(Plan::buy(true, id, *price, k, gunUpgradeCost(id, 0, k), gunPower(id, k) - gunNow));
    }
    for (const auto& [id, record] : Global::mEquips) {
        const std::optional<gear::Price> price = gear::priceOf(record);
        if (!price || price->gold != gold || PlayerData::isGetEquip(id)) continue;
        if (record.mEquipTpe < 0 || record.mEquipTpe >= kArmourTypes) continue;
        const float now = wornArmourPower(role, record.mEquipTpe);
        for (int k = 0; k <= levels; ++k)
            consider(Plan::buy(false, id, *price, k, armourUpgradeCost(id, 0, k), armourPower(id, k) - now));
    }
    return best;
}

/// Puts an item on as the equipment view lets the player: a handgun in its slot, any other gun in the
/// main slot (the gun a battle starts with), armour in its type's slot, each in place of what was there.
void putOn(PlayerRole& role, playerWeapon& gun) {
    const auto* record = gun.getWpData();
    gear::wear(role, record && record->mGunType == zefCommon::GUN_TYPE_HANDGUN ? 0 : 1, gun);
}
void putOn(PlayerRole& role, playerEquip& piece) { gear::wear(role, piece); }

int levelOf(const playerWeapon& gun) { return gun.getLevel(0); }
int levelOf(const playerEquip& piece) { return piece.Level(0); }

std::string shownLevel(int level) { return std::to_string(level + 1); }

/// Raises the plan's item, bought or owned, and puts it on, noting each step; false if a step failed.
template <typename Owned>
bool carryOut(PlayerRole& role, const Plan& p, Owned* item, const std::string& name, Summary& summary) {
    if (!item) return false;
    if (p.recordId >= 0) summary.purchases.push_back("buy " + name);
    for (int j = 0; j < p.levels; ++j)
        if (!gear::upgrade(*item)) return false;
    if (p.levels > 0) summary.purchases.push_back("upgrade " + name + " to " + shownLevel(levelOf(*item)));
    putOn(role, *item);
    return true;
}

bool carryOut(PlayerRole& role, const Plan& p, Summary& summary) {
    const int cash = PlayerData::Gold(), gold = PlayerData::Diamond();
    bool done = false;
    if (p.gun) {
        const auto* record = Global::mWeapons.find(p.recordId);
        playerWeapon* g = record ? gear::buy(*record) : PlayerData::getWeaponByGetIdx(p.ownedId);
        done = carryOut(role, p, g, g && g->getWpData() ? g->getWpData()->mName : "", summary);
    } else {
        const auto* record = Global::mEquips.find(p.recordId);
        playerEquip* e = record ? gear::buy(*record) : PlayerData::getEquipByGetIdx(p.ownedId);
        done = carryOut(role, p, e, e && e->getEquipData() ? e->getEquipData()->mName : "", summary);
    }
    summary.cashSpent += cash - PlayerData::Gold();
    summary.goldSpent += gold - PlayerData::Diamond();
    return done;
}

/// The next thing to spend on: first gold on what gold buys, then cash, each time the plan that adds
/// the most power for its price, leaving `reserve` cash in the purse. When that plan is beyond the purse
/// but the next mission's pay brings it within reach, the player saves for it and spends only what lies
/// beyond that saving.
std::optional<Plan> nextPlan(PlayerRole& role, int nextPay, int reserve) {
    const int purse = PlayerData::Gold() - reserve;
    for (bool gold : {true, false}) {
        std::optional<Plan> plan = bestPlan(role, gold);
        if (plan && (!plan->affordable() || plan->cash() > purse)) {
            const bool saveFor = !gold && plan->cash() <= purse + nextPay;
            const int budget = saveFor ? purse + nextPay - plan->cash() : purse;
            plan = bestPlan(role, gold, std::max(0, std::min(budget, purse)));
        }
        if (plan) return plan;
    }
    return std::nullopt;
}

/// Spends the purse: first gold on what gold buys, then cash, each time on the plan that adds the most
/// power for its price, with the same saving as nextPlan but nothing kept back.
void shop(PlayerRole& role, int nextPay, Summary& summary) {
    for (bool gold : {true, false})
        while (true) {
            std::optional<Plan> plan = bestPlan(role, gold);
            if (plan && !plan->affordable()) {
                const int purse = PlayerData::Gold();
                const bool saveFor = !gold && plan->cash() <= purse + nextPay;
                plan = bestPlan(role, gold, saveFor ? purse + nextPay - plan->cash() : purse);
            }
            if (!plan || !carryOut(role, *plan, summary)) break;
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

/// The campaign's missions in the order they open.
std::vector<const zefCommon::LevelData*> campaign() {
    std::vector<std::pair<int, const zefCommon::LevelData*>> order;
    for (const auto& [k, level] : Global::mLevelData)
        if (level.mType == zefCommon::level_normal) order.emplace_back(settlement::linearIndex(k), &level);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const zefCommon::LevelData*> missions;
    for (const auto& [linear, level] : order) missions.push_back(level);
    return missions;
}

settlement::Grade gradeOf(int stars) { return settlement::gradeFor(stars, 1, 1); }

/// One player walking the campaign: a new game with the tutorials done, then missions won.
class Walker {
public:
    explicit Walker(const Options& options) : mOptions(options), mMissions(campaign()) {
        PlayerData::classInit();
        // Every achievement starts at nothing, as the game's start-up leaves them.
        PlayerData::mAchiveValues.assign(Global::mAchives.size(), zefCommon::MaskedInt());
        for (std::size_t slot = 0; slot < PlayerData::mAchiveValues.size(); ++slot)
            PlayerData::setAvhiveValue(static_cast<int>(slot), 0);
        zefCommon::GameLoder::setUpNewGame();
        mSummary.cashPaid = PlayerData::Gold();
        mSummary.goldPaid = PlayerData::Diamond();
        // The tutorials: the training mission, the first gear, upgrade, gun change and arena lessons.
        PlayerData::mIsTeachGame0 = true;
        PlayerData::mIsTeachAddeuip = true;
        PlayerData::mIsTeachUpgrade = true;
        PlayerData::mIsTeachChangeGun = true;
        PlayerData::mIsTeachEquip = true;
        PlayerData::m_isteachMuliti = true;
        Global::mIsTeachAddBullet = true;
        PlayerData::addAchiveNum(zefCommon::achiveType_completeTeach, 1);
        if (!options.buyGear) return;
        // The training pays as a mission, and its first strongbox holds the vest.
        for (const auto& [k, level] : Global::mLevelData) {
            if (level.mType == zefCommon::level_normal) continue;
            const settlement::Reward reward =
                settlement::rewardFor(level, gradeOf(mOptions.stars), soldier().Level());
            pay(reward.gold, 0, mSummary);
            soldier().addExp(reward.experience);
            break;
        }
        gear::wear(soldier(), PlayerData::addEquip(kTutorialArmour));
        claimAchievements(mSummary);
        shop(soldier(), nextPay(0), mSummary);
    }

    static PlayerRole& soldier() { return PlayerData::mListRole.front(); }
    const std::vector<const zefCommon::LevelData*>& missions() const { return mMissions; }
    Summary& summary() { return mSummary; }

    /// Wins mission `linear` (again, when `replay`) and spends what it paid; the cash it paid.
    int win(int linear, bool replay) {
        const zefCommon::LevelData& level = *mMissions[static_cast<std::size_t>(linear)];
        const int key = level.mId;
        if (mOptions.buyGear) spendOnAmmunition(level.mStageId, mSummary);
        const int stars = std::clamp(mOptions.stars, 0, 3);
        PlayerData::mStarNum[key] = {stars > 0, stars > 1, stars > 2};
        const settlement::Grade grade = gradeOf(stars);
        if (PlayerData::mLevelScore.size() <= static_cast<size_t>(linear))
            PlayerData::mLevelScore.resize(static_cast<size_t>(linear) + 1, -1);
        PlayerData::mLevelScore[static_cast<size_t>(linear)] = grade.code;
        const settlement::Reward reward = settlement::rewardFor(level, grade, soldier().Level());
        pay(reward.gold, 0, mSummary);
        soldier().addExp(reward.experience);
        if (!replay)
            for (auto slot : {zefCommon::achiveType_completeLevel4, zefCommon::achiveType_completeLevel6,
                              zefCommon::achiveType_completeLevel12, zefCommon::achiveType_completeLevel16})
                PlayerData::addAchiveNum(slot, 1);
        if (mOptions.buyGear) {
            claimAchievements(mSummary);
            shop(soldier(), nextPay(linear + 1), mSummary);
        }
        return reward.gold;
    }

private:
    /// What the mission at linear index `linear` pays, less its ammunition.
    int nextPay(int linear) const {
        if (linear < 0 || linear >= static_cast<int>(mMissions.size())) return 0;
        const zefCommon::LevelData& level = *mMissions[static_cast<std::size_t>(linear)];
        return settlement::rewardFor(level, gradeOf(mOptions.stars), soldier().Level()).gold -
               ammunitionPerPlay(level.mStageId);
    }

    Options mOptions;
    std::vector<const zefCommon::LevelData*> mMissions;
    Summary mSummary;
};

}  // namespace

std::string describeGear() {
    PlayerRole& role = PlayerData::mListRole.front();
    std::string text;
    auto add = [&](const std::string& name, int level) {
        text += (text.empty() ? "" : ", ") + name + " " + shownLevel(level);
    };
    for (int id : role.mCurUsedWeapon)
        if (const playerWeapon* g = PlayerData::getWeaponByGetIdx(id))
            add(g->getWpData()->mName, g->getLevel(0));
    for (int id : role.armourSlots())
        if (const playerEquip* e = PlayerData::getEquipByGetIdx(id))
            add(e->getEquipData()->mName, e->Level(0));
    return text;
}

std::optional<Purchase> nextPurchase(int key) {
    const zefCommon::LevelData* level = Global::mLevelData.find(key);
    if (!level || PlayerData::mListRole.empty()) return std::nullopt;
    PlayerRole& role = PlayerData::mListRole.front();
    const int ammunition = ammunitionPerPlay(level->mStageId);
    const int pay = settlement::rewardFor(*level, gradeOf(2), role.Level()).gold - ammunition;
    const std::optional<Plan> plan = nextPlan(role, pay, kRoundsKept * ammunition);
    if (!plan) return std::nullopt;
    return Purchase{plan->gun, plan->recordId, plan->ownedId, plan->levels};
}

int ammunitionPerPlay(int stage) {
    static constexpr std::array<int, 4> kCash{150, 300, 450, 650};
    return kCash[static_cast<std::size_t>(std::clamp(stage, 0, 3))];
}

std::optional<Summary> build(int key, const Options& options) {
    const zefCommon::LevelData* reached = Global::mLevelData.find(key);
    if (!reached || reached->mType != zefCommon::level_normal || settlement::linearIndex(key) < 0)
        return std::nullopt;
    Walker walker(options);
    const int goal = settlement::linearIndex(key);
    for (int linear = 0; linear < goal; ++linear) walker.win(linear, false);
    PlayerData::setOpenedLevel(goal);
    return walker.summary();
}

std::vector<Stop> walk(const Options& options, int maxReplays) {
    Walker walker(options);
    std::vector<Stop> stops;
    const auto& missions = walker.missions();
    for (int linear = 0; linear < static_cast<int>(missions.size()); ++linear) {
        const zefCommon::LevelData& level = *missions[static_cast<std::size_t>(linear)];
        Stop stop;
        stop.key = level.mId;
        stop.battleValue = level.mBattleValue;
        stop.checked = linear >= kFirstCheckedMission;
        // Short of the power this mission asks: the one before it once more, and again.
        while (stop.checked && Walker::soldier().getPower() < static_cast<float>(level.mBattleValue) &&
               stop.replays < maxReplays) {
            walker.win(linear - 1, true);
            ++stop.replays;
        }
        stop.power = Walker::soldier().getPower();
        stop.gunPower = bestGunPower(Walker::soldier());
        stop.health = Walker::soldier().getRoleHp();
        stop.defence = Walker::soldier().getDef();
        stop.level = Walker::soldier().Level();
        stop.cash = PlayerData::Gold();
        stop.cashPaid = walker.summary().cashPaid;
        stop.gear = describeGear();
        stops.push_back(stop);
        walker.win(linear, false);
    }
    return stops;
}

}  // namespace drive::profile
