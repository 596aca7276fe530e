// The player that `profile KEY` sets up: what the careful player buys on the way to a few missions,
// that it never spends more than the campaign paid, that the bare profile buys nothing, that the
// shopping in the menus keeps cash for rounds, and that the soldier takes the bought gear into battle.

#include "Profile.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/actors/soldier/SoldierFixture.h"
#include "core/config/GameLoder.h"
#include "core/config/Global.h"
#include "core/config/TextResource.h"
#include "core/progress/PlayerData.h"
#include "core/progress/PlayerRole.h"
#include "core/progress/playerEquip.h"
#include "core/progress/playerWeapon.h"
#include "engine/resources/Resources.h"
#include "loadout/Gear.h"

namespace drive::profile {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;
using zefCommon::PlayerRole;

class ProfileTest : public zefCommon::testing::CoreTestBase {
protected:
    void SetUp() override {
        CoreTestBase::SetUp();
        core::setAssetRoot(engine::Resources::findDefaultRoot());
        ASSERT_TRUE(zefCommon::GameLoder::initData());
    }
    static PlayerRole& soldier() { return PlayerData::mListRole.front(); }
    static std::string wornGun(int slot) {
        const auto* g = PlayerData::getWeaponByGetIdx(soldier().mCurUsedWeapon[static_cast<size_t>(slot)]);
        return g ? g->getWpData()->mName : "";
    }
    static std::vector<std::string> wornArmour() {
        std::vector<std::string> names;
        for (int id : soldier().armourSlots())
            if (const auto* e = PlayerData::getEquipByGetIdx(id)) names.push_back(e->getEquipData()->mName);
        return names;
    }
};

TEST_F(ProfileTest, BuysWhatAddsMostPowerAndNeverSpendsMoreThanPaid) {
    struct Case {
        int key;
        bool starterGun;  // the main gun is still the new game's Mini Uzi
        std::size_t armourPieces;
    };
    // At the first mission the training's vest and the cash of its achievement buy a helmet and
    // trousers; by the first boss a whole set is worn; from the second stage a bought gun.
    for (const Case& c : {Case{0, true, 3}, Case{3, true, 5}, Case{10, false, 5}, Case{33, false, 5}}) {
        SCOPED_TRACE("key " + std::to_string(c.key));
        const std::optional<Summary> s = build(c.key, {});
        ASSERT_TRUE(s);
        EXPECT_EQ(wornGun(0), "M9 Service Pistol");
        EXPECT_EQ(wornGun(1) == "Mini Uzi", c.starterGun) << wornGun(1);
        if (!c.starterGun) {
            const auto& p = s->purchases;
            EXPECT_NE(std::find(p.begin(), p.end(), "buy " + wornGun(1)), p.end());
        }
        EXPECT_EQ(wornArmour().size(), c.armourPieces);
        EXPECT_FALSE(s->purchases.empty());
        // Every coin is accounted for: the purse is what was paid less what was spent.
        EXPECT_LE(s->cashSpent, s->cashPaid);
        EXPECT_LE(s->goldSpent, s->goldPaid);
        EXPECT_EQ(PlayerData::Gold(), s->cashPaid - s->cashSpent);
        EXPECT_EQ(PlayerData::Diamond(), s->goldPaid - s->goldSpent);
        EXPECT_EQ(PlayerData::OpenedLevel(), c.key / 10 * 4 + c.key % 10);
    }
}

// Mission select lets the player in when the power reaches the mission's battleValue: each mission's
// is what the careful player of grade B brings, and no more than 5 % under it.
TEST_F(ProfileTest, EachBattleValueIsThePowerTheProfileBrings) {
    for (const auto& [key, level] : Global::mLevelData) {
        if (level.mType != zefCommon::level_normal) continue;
        ASSERT_TRUE(build(key, {}));
        const float power = soldier().getPower();
        EXPECT_LE(static_cast<float>(level.mBattleValue), power) << "key " << key;
        EXPECT_GE(static_cast<float>(level.mBattleValue), 0.95f * power) << "key " << key;
    }
}

// A player who earns no star at all (grade D) still reaches every mission that the team view checks
// with at most two replays of the mission before it; one of grade B never needs a replay.
TEST_F(ProfileTest, NoMissionIsReplayedMoreThanTwiceToAffordTheNext) {
    for (int stars : {0, 1, 2}) {
        SCOPED_TRACE(std::to_string(stars) + " stars");
        const std::vector<Stop> stops = walk({.buyGear = true, .stars = stars}, 2);
        ASSERT_EQ(stops.size(), 16u);
        for (const Stop& s : stops) {
            if (s.checked) {
                EXPECT_GE(s.power, static_cast<float>(s.battleValue)) << "key " << s.key;
            }
            if (stars == 2) {
                EXPECT_EQ(s.replays, 0) << "key " << s.key;
            }
        }
    }
}

TEST_F(ProfileTest, PowerNeverFallsAlongTheCampaignAndTheSameKeyGivesTheSamePlayer) {
    float last = 0;
    for (const auto& [key, level] : Global::mLevelData) {
        if (level.mType != zefCommon::level_normal) continue;
        ASSERT_TRUE(build(key, {}));
        EXPECT_GE(soldier().getPower(), last) << "key " << key;
        last = soldier().getPower();
    }
    const auto first = build(22, {});
    const float power = soldier().getPower();
    const auto again = build(22, {});
    EXPECT_EQ(first->purchases, again->purchases);
    EXPECT_EQ(soldier().getPower(), power);
}

TEST_F(ProfileTest, BareKeepsTheNewGameGearAndThePurse) {
    const auto s = build(23, {.buyGear = false});
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->purchases.empty());
    EXPECT_EQ(s->cashSpent, 0);
    EXPECT_EQ(PlayerData::Gold(), s->cashPaid);
    EXPECT_EQ(wornGun(1), "Mini Uzi");
    EXPECT_TRUE(wornArmour().empty());
    EXPECT_EQ(PlayerData::OpenedLevel(), 11);
    EXPECT_GT(soldier().Level(), 0);
}

TEST_F(ProfileTest, TheMenuShoppingKeepsTheCashForTwoPlaysOfRounds) {
    // A player on a bare profile still holds all the campaign paid; the shopping step in the menus
    // spends it, one purchase at a time, and leaves two plays' worth of ammunition in the purse.
    for (int key : {10, 20, 33}) {
        SCOPED_TRACE("key " + std::to_string(key));
        ASSERT_TRUE(build(key, {false, 2}));
        const int purse = PlayerData::Gold();
        const int kept = 2 * ammunitionPerPlay(Global::mLevelData.find(key)->mStageId);
        ASSERT_GT(purse, kept);
        int steps = 0;
        while (const std::optional<Purchase> p = nextPurchase(key)) {
            ASSERT_LT(++steps, 100) << "the shopping does not end";
            if (p->gun) {
                zefCommon::playerWeapon* g = p->recordId >= 0
                                                 ? zefUI::gear::buy(*Global::mWeapons.find(p->recordId))
                                                 : PlayerData::getWeaponByGetIdx(p->ownedId);
                ASSERT_NE(g, nullptr);
                for (int n = 0; n < p->levels; ++n) ASSERT_TRUE(zefUI::gear::upgrade(*g));
                zefUI::gear::wear(soldier(), 1, *g);
            } else {
                zefCommon::playerEquip* e = p->recordId >= 0
                                                ? zefUI::gear::buy(*Global::mEquips.find(p->recordId))
                                                : PlayerData::getEquipByGetIdx(p->ownedId);
                ASSERT_NE(e, nullptr);
                for (int n = 0; n < p->levels; ++n) ASSERT_TRUE(zefUI::gear::upgrade(*e));
                zefUI::gear::wear(soldier(), *e);
            }
            EXPECT_GE(PlayerData::Gold(), kept);
        }
        EXPECT_GT(steps, 0);
        EXPECT_LT(PlayerData::Gold(), purse);
    }
}

TEST_F(ProfileTest, UnknownKeysBuildNothing) {
    EXPECT_FALSE(build(4, {}));
    EXPECT_FALSE(build(-1, {}));
}

// The soldier of a battle carries the profile's gear: its armour's health and its bought gun.
class ProfileInBattleTest : public zefCommon::testing::SoldierTest {
protected:
    void SetUp() override {
        SoldierTest::SetUp();
        core::setAssetRoot(engine::Resources::findDefaultRoot());
        ASSERT_TRUE(zefCommon::GameLoder::initData());
    }
};

TEST_F(ProfileInBattleTest, SoldierCarriesTheBoughtGear) {
    ASSERT_TRUE(build(30, {}));
    const auto bought = PlayerData::getWeaponByGetIdx(PlayerData::mListRole.front().mCurUsedWeapon[1]);
    ASSERT_NE(bought, nullptr);
    PlayerRole& role = PlayerData::mListRole.front();
    zefCommon::playerContral* s = makeSoldier("soldier", 0);
    frames(2);
    EXPECT_FLOAT_EQ(s->mHpAll, role.getRoleHp() + s->mHp);
    EXPECT_GT(role.getRoleHp(), static_cast<float>(role.Hp()) + 300);  // five pieces of armour
    const int main = role.mCurUsedWeapon[1];
    for (int i = 0; i < 3 && (!s->getCurUsedWeapon() || s->getCurUsedWeapon()->mId != main); ++i) {
        s->changeGun(true);
        frames(1);
    }
    ASSERT_NE(s->getCurUsedWeapon(), nullptr);
    EXPECT_EQ(s->getCurUsedWeapon(), bought);
    EXPECT_NE(bought->getWpData()->mName, "Mini Uzi");
    EXPECT_GE(bought->getLevel(0), 5);
}

}  // namespace
}  // namespace drive::profile
