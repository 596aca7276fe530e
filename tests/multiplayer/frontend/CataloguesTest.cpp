// The multiplayer catalogues: lookups, power figures, computer players' picks, the single surviving
// instance with its masked values, and the shipped templates' promises.

#include <gtest/gtest.h>

#include <set>

#include "app/Components.h"
#include "core/config/GameLoder.h"
#include "core/config/Global.h"
#include "core/config/TextResource.h"
#include "engine/base/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "multiplayer/frontend/NetEquipData.h"
#include "multiplayer/frontend/NetWeaponData.h"

namespace zefCommon {
namespace {

using Gun = NetWeaponData::GunDataInNet;
using Piece = NetEquipData::EquipDataInNet;

// Loads the real weapon and equipment tables, and gives each test its own world in which to build
// small catalogues by hand or instantiate the shipped prefabs.
class CataloguesTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::registerAllTypes();
        const auto assets = engine::Resources::findDefaultRoot();
        engine::Resources::setRoot(assets);
        // Both asset roots must be set before initData() reads the tables, and the component types
        // registered before a prefab that uses them is instantiated.
        core::setAssetRoot(assets);
        ASSERT_TRUE(GameLoder::initData());
        world.makeCurrent();
    }
    // Puts a catalogue on a new object of the world, keeping the entries in the order given;
    // lookups and picks depend on that order.
    NetWeaponData* guns(std::vector<Gun> entries) {
        auto* c = world.create("guns")->addComponent<NetWeaponData>();
        c->mWeapons = std::move(entries);
        return c;
    }
    static Gun gun(int id, float damage = 10, float rate = 1) {
        Gun g;
        g.m_WeaponId = id;
        g.mDamage = damage;
        g.mFireRate = rate;
        return g;
    }
    engine::World world;
};

TEST_F(CataloguesTest, PowerFiguresFollowDamageRateAndArmourFormula) {
    // Weapon 13 is a shotgun in the weapon table, weapon 0 a handgun.
    ASSERT_EQ(Global::mWeapons.find(13)->mGunType, GUN_TYPE_SANDANG);
    // Damage times rate is 10 x 1.5 = 15, the handgun's figure below; a shotgun counts nine times
    // that, 135.
    EXPECT_EQ(gun(13, 10, 1.5f).getPower(), 135);
    EXPECT_EQ(gun(0, 10, 1.5f).getPower(), 15);
    Piece p;
    p.m_Hp = 400;
    p.m_Defense = 25;
    // 400 / (1 - sqrt(25) / 100) = 400 / 0.95 = 421.05, given as the whole number 421.
    EXPECT_EQ(p.getPower(), 421);
}

TEST_F(CataloguesTest, LookupsReturnTheFirstMatchAndNothingForUnknownOrNegativeIds) {
    NetWeaponData* c = guns({gun(1, 5), gun(1, 7), gun(4)});
    ASSERT_NE(c->getWeaponData(1), nullptr);
    EXPECT_EQ(c->getWeaponData(1)->mDamage, 5);
    EXPECT_EQ(c->getWeaponData(99), nullptr);
    auto* armour = world.create("armour")->addComponent<NetEquipData>();
    // A default piece has id 0, so the lookup of 0 finds it while -1 finds nothing.
    armour->m_Equips.push_back(Piece{});
    EXPECT_EQ(armour->getEquipData(-1), nullptr);
    EXPECT_NE(armour->getEquipData(0), nullptr);
}

TEST_F(CataloguesTest, PicksNeverTakeTheLastCandidate) {
    // Handguns 0, 1, 3 and gun 4 (a submachine gun): the handgun pick is 0 or 1, never 3.
    NetWeaponData* c = guns({gun(0), gun(1), gun(4), gun(3)});
    std::set<int> seen;
    // With two equally likely results, 400 draws practically cannot miss one, so the set shows
    // both what is reachable and what is not.
    for (int i = 0; i < 400; ++i) seen.insert(c->getAIHnadGun());
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    EXPECT_EQ(c->getAIOtherGun(), 4);  // a single candidate is always given
    NetWeaponData* two = guns({gun(1), gun(0)});
    // Position decides, not id: gun 0 stands last here and is left out, so the pick is gun 1 each
    // time.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(two->getAIHnadGun(), 1);
}

TEST_F(CataloguesTest, ASecondCopyGoesAndTheFirstKeepsItsMaskedValues) {
    // The instance pointers are static and outlive a test's world, so they are cleared before the
    // first copy claims its place.
    NetWeaponData::s_Instance = nullptr;
    NetEquipData::s_Instance = nullptr;
    engine::Object* first = engine::Resources::instantiate(world, NetWeaponData::kPrefab);
    ASSERT_NE(first, nullptr);
    NetWeaponData* kept = NetWeaponData::s_Instance;
    ASSERT_EQ(kept, first->getComponent<NetWeaponData>());
    Gun& g = kept->mWeapons.front();
    // Noted before the second copy appears: had that copy masked the prices again, the key or the
    // masked value could differ afterwards.
    const int key = g.m_priceKey, masked = g.m_price2;
    EXPECT_EQ(g.Price(), g.m_price);
    engine::Object* second = engine::Resources::instantiate(world, NetWeaponData::kPrefab);
    // The surplus copy is gone only after a step, so the component count is taken after it.
    world.step();
    EXPECT_EQ(NetWeaponData::s_Instance, kept);
    EXPECT_EQ(g.m_priceKey, key);
    EXPECT_EQ(g.m_price2, masked);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(world.findComponents<NetWeaponData>().size(), 1u);
    g.setPrice(777);
    EXPECT_EQ(g.Price(), 777);
    // The price is stored XORed with its key, and a second XOR restores it: with a key of 5, 777
    // is held as 780, and 780 ^ 5 is 777 again.
    EXPECT_EQ(g.m_price2 ^ g.m_priceKey, 777);
    EXPECT_NE(g.m_price, 777);  // the authored value stays
    world.destroy(first);
    world.step();
    EXPECT_EQ(NetWeaponData::s_Instance, nullptr);
}

TEST_F(CataloguesTest, ShippedCataloguesKeepTheirPromises) {
    NetWeaponData::s_Instance = nullptr;
    NetEquipData::s_Instance = nullptr;
    engine::Resources::instantiate(world, NetWeaponData::kPrefab);
    engine::Resources::instantiate(world, NetEquipData::kPrefab);
    NetWeaponData* guns = NetWeaponData::s_Instance;
    NetEquipData* armour = NetEquipData::s_Instance;
    ASSERT_TRUE(guns && armour);
    int handguns = 0, others = 0;
    for (const Gun& g : guns->mWeapons) {
        const structWeapon* w = Global::mWeapons.find(g.m_WeaponId);
        ASSERT_NE(w, nullptr) << g.m_WeaponId;
        // The conditional yields the counter itself, so the increment lands on whichever one was
        // chosen.
        ++(w->mGunType == GUN_TYPE_HANDGUN ? handguns : others);
        EXPECT_GT(g.mFireRate, 0);
        EXPECT_GT(g.mRange, 0);
        EXPECT_GT(w->Price(), 0) << "gun " << g.m_WeaponId << " needs a purchase price";
    }
    // As a pick leaves out the last candidate, three guns are the fewest that still give two
    // possible results.
    EXPECT_GE(handguns, 3);
    EXPECT_GE(others, 3);
    for (int free : {0, 4}) {
        ASSERT_NE(guns->getWeaponData(free), nullptr);
        // This is the catalogue's own price, paid to rent; the table's price checked above is for
        // buying. Zero or less means a free rental.
        EXPECT_LE(guns->getWeaponData(free)->Price(), 0);
    }
    int perType[5] = {};
    for (const Piece& p : armour->m_Equips) {
        const structEquip* e = Global::mEquips.find(p.m_EquipId);
        ASSERT_NE(e, nullptr) << p.m_EquipId;
        // The type indexes the array directly, so it has to lie between 0 and 4.
        ++perType[e->mEquipTpe];
        EXPECT_GT(e->Price(), 0) << "armour " << p.m_EquipId << " needs a purchase price";
        EXPECT_LT(p.m_Defense, 100);  // the power formula divides by 1 - sqrt(defence) / 100
    }
    for (int n : perType) EXPECT_GE(n, 3);
    for (int free : {0, 3, 6, 9, 12}) {
        ASSERT_NE(armour->getEquipData(free), nullptr);
        EXPECT_LE(armour->getEquipData(free)->Price(), 0);
    }
    for (int type = 0; type < 5; ++type) EXPECT_GE(armour->getAiEquip(type), 0);
    world.destroy(&guns->object());
    world.destroy(&armour->object());
    world.step();
}

}  // namespace
}  // namespace zefCommon
