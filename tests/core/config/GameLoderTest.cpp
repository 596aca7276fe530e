/*
 * Starts the game through initData and checks what it leaves in the static fields of Global and
 * PlayerData and in the settings. Those fields are shared by the whole process, so a second start
 * is imitated by running classInit before initData again. The tables are read first, then the
 * player's progress, then the sale file, and a table that cannot be read ends the chain. What has
 * to survive a restart is therefore written to disk before the reset and compared after it.
 */
#include <gtest/gtest.h>

#include "support/LoggedErrors.h"

#include <fstream>

#include "core/CoreTestBase.h"
#include "core/config/GameLoder.h"

namespace zefCommon::testing {
namespace {

class GameLoderTest : public CoreTestBase {};

TEST_F(GameLoderTest, AFreshInstallStartsTheNewGame) {
    ASSERT_TRUE(GameLoder::initData());
    EXPECT_EQ(Global::mWritePath, mFolder.string() + "/");
    EXPECT_EQ(PlayerData::Gold(), 1000);
    EXPECT_EQ(PlayerData::Diamond(), 10);
    for (int n : {PlayerData::HpNum(), PlayerData::Bomb1(), PlayerData::Bomb2(), PlayerData::BombC4(),
                  PlayerData::BombMine()})
        EXPECT_EQ(n, 3);
    EXPECT_EQ(PlayerData::Phy(), 15);
    EXPECT_FLOAT_EQ(PlayerData::mPhyTime, 300);
    EXPECT_EQ(PlayerData::OpenedLevel(), 0);
    EXPECT_EQ(PlayerData::mTaskLevelId0, -1);
    EXPECT_FLOAT_EQ(PlayerData::mTaskLevelTime0, 900);
    EXPECT_FLOAT_EQ(PlayerData::mTaskLevelTime1, 600);
    // An assertion, because the lines below index the list up to 3.
    ASSERT_EQ(PlayerData::mListRole.size(), 4u);
    EXPECT_FALSE(PlayerData::mListRole[0].mLocked);
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(PlayerData::mListRole[static_cast<std::size_t>(i)].mLocked);
    EXPECT_EQ(PlayerData::mListRole[3].mRoleId, 3);
    EXPECT_EQ(PlayerData::mListRole[1].Hp(), 350);

    const PlayerRole& soldier = PlayerData::mListRole[0];
    // A carried slot holds the id of an owned gun, not the gun's number in the weapon table. The
    // lookup returns null for an id that is not owned, so the dereference relies on slots 0 and 1
    // being filled.
    const playerWeapon& handgun = *PlayerData::getWeaponByGetIdx(soldier.mCurUsedWeapon[0]);
    const playerWeapon& smg = *PlayerData::getWeaponByGetIdx(soldier.mCurUsedWeapon[1]);
    EXPECT_EQ(soldier.mCurUsedWeapon[2], -1);
    EXPECT_EQ(handgun.mWeaponId, 0);
    EXPECT_EQ(handgun.BulletNumInCharger(), 12 + 100);
    EXPECT_EQ(smg.mWeaponId, 4);
    // Adding gun 4 by itself gives 90 rounds; the other 500 come from starting a new game.
    EXPECT_EQ(smg.BulletNum(), 90 + 500);
    EXPECT_TRUE(handgun.mIsUsed && smg.mIsUsed);
    EXPECT_EQ(smg.mUsedRoleId, 0);

    EXPECT_EQ(PlayerData::mStarNum.size(), 8u);
    // 23 is a key and not a position, since there are just 8 entries.
    EXPECT_EQ(PlayerData::mStarNum[23], (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(PlayerData::mLevelScore, std::vector<std::int32_t>(8, -1));
    EXPECT_EQ(PlayerData::mAchiveValues.size(), 38u);
    EXPECT_FALSE(Global::mIsTeachAddBullet);
    EXPECT_EQ(Global::getBulletPrice(4), 600);
    EXPECT_EQ(Global::getBulletSellNum(0), 200);

    engine::Settings& s = engine::Settings::current();
    for (const char* key : {"fbshre", "fbinvite", "fbWeb", "teachequip"})
        EXPECT_EQ(s.getString(key), "False") << key;
    EXPECT_EQ(s.getInt("AdsNum"), 20);
    EXPECT_EQ(s.getInt("eventEquip"), 1);
    EXPECT_TRUE(Global::m_eventEquip);
    EXPECT_FALSE(std::filesystem::exists(PlayerData::saveFilePath()));  // written at the next change
}

TEST_F(GameLoderTest, ASecondStartLoadsTheSaveAndSetsUpNothing) {
    ASSERT_TRUE(GameLoder::initData());
    Global::mNeedLoad = false;
    PlayerData::setGold(4321);
    ASSERT_TRUE(PlayerData::savtoFile());
    // The missing key is the witness: if the new game were set up again, AdsNum would be written
    // back as 20.
    engine::Settings::current().deleteKey("AdsNum");
    engine::Settings::current().save();

    // Both resets empty the memory as a new process would, so the 4321 gold below must come from
    // the saved file.
    Global::classInit();
    PlayerData::classInit();
    ASSERT_TRUE(GameLoder::initData());
    EXPECT_EQ(PlayerData::Gold(), 4321);
    EXPECT_EQ(PlayerData::mListRole.size(), 4u);
    EXPECT_EQ(PlayerData::mListWeapon.size(), 2u);
    EXPECT_FALSE(engine::Settings::current().hasKey("AdsNum"));
    // classInit puts 20 here, so 0 shows that the value was taken from the settings, where the key
    // is gone.
    EXPECT_EQ(Global::mAdsNum, 0);
}

TEST_F(GameLoderTest, ADamagedSaveIsKeptAsideAndANewGameStarts) {
    std::filesystem::create_directories(mFolder);
    // The unnamed stream is destroyed at the end of this statement, so the bytes are on disk
    // before initData looks for the file.
    std::ofstream(mFolder / "pdata.assets", std::ios::binary) << "not a save";
    ASSERT_TRUE(GameLoder::initData());
    EXPECT_EQ(PlayerData::Gold(), 1000);
    EXPECT_TRUE(std::filesystem::exists(mFolder / "pdata.assets.damaged-1"));
}

TEST_F(GameLoderTest, ABadTableEndsTheLoadBeforeTheProgress) {
    testsupport::ExpectLoggedErrors expected;  // a bad table is an error in the log
    // One table is replaced by an entry whose id is not a number; the others still come from the
    // fixture files, so the failure has a single cause.
    core::setTextResourceReader([](std::string_view p) -> std::optional<std::string> {
        if (p == "xmlData/role") return std::string("<Roles><Item id=\"x\"/></Roles>");
        return engine::files::readAll(fixtureAssets() / (std::string(p) + ".xml"));
    });
    EXPECT_FALSE(GameLoder::initData());
    EXPECT_TRUE(PlayerData::mListRole.empty());
    EXPECT_EQ(PlayerData::Gold(), 0);
    EXPECT_EQ(Global::getBulletSellNum(0), 0);  // nothing after the tables ran
    EXPECT_TRUE(PlayerData::mAchiveValues.empty());
    engine::log::resetErrorCount();
}

TEST_F(GameLoderTest, TheSaleFileIsReadAfterTheProgress) {
    // Set by hand because the sale file is written before initData has run, and initData is what
    // normally fills the path.
    Global::mWritePath = mFolder.string() + "/";
    Global::m_playerPayNumber = 1500;
    Global::mCurSaleItem = {8};
    Global::mCurSaleItemTime = {kNow};
    ASSERT_TRUE(PlayerData::saveSaleItem());
    // The reset stands between writing and loading, so the values checked below have to come from
    // the file.
    Global::classInit();
    ASSERT_TRUE(GameLoder::initData());
    EXPECT_EQ(Global::m_playerPayNumber, 1500);
    EXPECT_EQ(Global::mCurSaleItem, (std::vector<std::int32_t>{8}));
}

}  // namespace
}  // namespace zefCommon::testing
