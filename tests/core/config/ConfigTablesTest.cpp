/*
 * Runs ConfigTables::readAll on fixture, altered and shipped tables, then checks the records left
 * in Global and PlayerData or the error reported. The base fixture resets that shared state and
 * points the reader at the fixture folder, so a test that needs other text must install its reader
 * before it calls readAll. Tables are read in a fixed order and the first bad one ends the load,
 * which is why failure tests also look at which tables are filled. A failure shows in the return
 * value, in lastError and in the error log.
 */
#include <gtest/gtest.h>

#include "support/LoggedErrors.h"

#include "core/CoreTestBase.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"

namespace zefCommon::testing {
namespace {

// Lets a test spoil a single table while the others stay valid, so a failure can be traced to that
// table.
class ConfigTablesTest : public CoreTestBase {
protected:
    /// Serves one table from `text` and the rest from the fixtures.
    void replaceTable(const std::string& path, const std::string& text) {
        // Path and text are captured by value because the reader is called after this function has
        // returned.
        core::setTextResourceReader([path, text](std::string_view asked) -> std::optional<std::string> {
            if (asked == path) return text;
            // Tables are asked for by path without an extension, such as "xmlData/skill", so
            // ".xml" is added here.
            return engine::files::readAll(fixtureAssets() / (std::string(asked) + ".xml"));
        });
    }
};

TEST_F(ConfigTablesTest, TheFixtureTablesLoadIntoTheirRecords) {
    // The load must succeed before going on, because most records below are dereferenced without a
    // null check.
    ASSERT_TRUE(ConfigTables::readAll()) << ConfigTables::lastError();
    EXPECT_EQ(Global::mWeapons.size(), 8u);
    EXPECT_EQ(Global::mSkills.size(), 11u);
    EXPECT_EQ(Global::mAchives.size(), 38u);

    const structWeapon& starter = *Global::mWeapons.find(0);
    EXPECT_FLOAT_EQ(starter.Atk(), 10);
    EXPECT_EQ(starter.xingji, 1);
    EXPECT_EQ(starter.mGunType, GUN_TYPE_HANDGUN);
    EXPECT_EQ(Global::mWeapons.find(4)->BulletNUm(), 30);  // "30.9" cut towards zero

    const structWeapon& rifle = *Global::mWeapons.find(10);
    EXPECT_EQ(rifle.mPatrACoe, (structWeapon::PartCoe{1.5f, 0, 0, 0.2f}));  // fifth number ignored
    EXPECT_FLOAT_EQ(rifle.PartBUpgradeCash(), 120);
    EXPECT_FLOAT_EQ(rifle.PartBUpgradeGold(), 3);

    const LevelData* mission = Global::mLevelData.find(23);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->mStageId, 2);
    EXPECT_EQ(mission->mMissionId, 3);
    EXPECT_EQ(PlayerData::mNormalLevelNum, 4);

    // Rows 8 and 17 cover both shapes of the icon fields: two icons or one, and a second button
    // icon left empty or filled.
    const shopData& two = *Global::mShopDatas.find(8);
    EXPECT_EQ(two.mIcon, "a");
    EXPECT_EQ(two.mIcon2, "b");
    EXPECT_EQ(two.mBtnIcon, "btn");
    EXPECT_EQ(two.mBtnIcon2, "");
    const shopData& one = *Global::mShopDatas.find(17);
    EXPECT_EQ(one.mIcon, "a");
    EXPECT_EQ(one.mIcon2, "");
    EXPECT_EQ(one.mBtnIcon2, "btn2");
    EXPECT_EQ(one.Price2(), 99);

    const Cinema& talk = *Global::mCiname.find(3);
    EXPECT_FALSE(talk.m_hasPwd);
    ASSERT_EQ(talk.mFrames.size(), 2u);
    EXPECT_EQ(talk.mFrames[1].mContent, "Copy that.");
    // A talk may have a password and no lines at all; that is valid data.
    EXPECT_TRUE(Global::mCiname.find(4)->m_hasPwd);
    EXPECT_TRUE(Global::mCiname.find(4)->mFrames.empty());

    EXPECT_EQ(Global::mBox.find(0)->get()->maxGoldNum, 200);
    EXPECT_EQ(Global::mRoledata.find(1)->mNormalSkill[3], 205);
}

TEST_F(ConfigTablesTest, MissionsAreWalkedInTableOrder) {
    ASSERT_TRUE(ConfigTables::readAll());
    std::vector<std::int32_t> keys;
    for (const auto& [key, level] : Global::mLevelData) keys.push_back(key);
    // Key 23 stands between 2 and 10, so the walk follows the rows of the file. A container sorted
    // by key would put it last.
    EXPECT_EQ(keys, (std::vector<std::int32_t>{0, 1, 2, 23, 10, 11, 12, 13}));
}

TEST_F(ConfigTablesTest, AnEmptyDocumentLeavesItsTableEmptyAndTheLoadGoesOn) {
    // Blank text counts as an empty table and is accepted, unlike a document with the wrong root,
    // which fails the load.
    replaceTable("xmlData/skill", "  \n");
    ASSERT_TRUE(ConfigTables::readAll()) << ConfigTables::lastError();
    EXPECT_TRUE(Global::mSkills.empty());
    EXPECT_EQ(Global::mAchives.size(), 38u);
}

TEST_F(ConfigTablesTest, ABadTableNamesTableRowAndAttributeAndStopsTheLoad) {
    struct Case {
        const char* why;
        std::string text;
        const char* mustMention;
    };
    // Holds the attributes of a valid item except fenjiIcon, so each case decides by that one:
    // left out, without a digit, or valid as "g1" so that reading gets as far as the repeated id.
    const std::string row =
        R"(id="1" name="n" describ="d" defense="1" addHp="1" equipType="0" spinetexture="s" icon="i" defmole="1" )"
        R"(hpmole="1" hpGold="1" defGold="1" hpCash="1" defCash="1" Price="1" sellGold="1" payType="0" RoleIcon="r" )";
    const Case cases[] = {
        {"missing attribute", "<Equips><Item " + row + "/></Equips>", "\"fenjiIcon\": missing"},
        {"no grade digit", "<Equips><Item " + row + "fenjiIcon=\"grade_x\"/></Equips>", "\"fenjiIcon\""},
        {"id twice",
         "<Equips><Item " + row + "fenjiIcon=\"g1\"/><Item " + row + "fenjiIcon=\"g1\"/></Equips>",
         "used twice"},
        {"wrong root", "<Armour/>", "<Equips>"},
        {"not XML", "<Equips><Item", "xmlData/equip"},
    };
    for (const Case& c : cases) {
        replaceTable("xmlData/equip", c.text);
        std::string logged;
        {
            // The failures are deliberate, so their log entries are declared as expected for this
            // block.
            testsupport::ExpectLoggedErrors expected;
            // The listener writes to logged by reference, so the string is declared outside the
            // block and outlives it.
            engine::log::ScopedListener listen([&](engine::log::Level level, std::string_view m) {
                if (level == engine::log::Level::Error) logged += std::string(m);
            });
            EXPECT_FALSE(ConfigTables::readAll()) << c.why;
        }
        EXPECT_NE(logged.find(c.mustMention), std::string::npos) << c.why << ": " << logged;
        EXPECT_NE(logged.find("xmlData/equip"), std::string::npos) << c.why;
        // Tables before the bad one stay filled, the ones after stay empty.
        EXPECT_EQ(Global::mWeapons.size(), 8u);
        // One item is allowed because, with the repeated id, the first row may already be stored
        // when the second is refused.
        EXPECT_TRUE(Global::mEquips.size() <= 1u);
        // Boxes and achievements come after the equipment, so they show that the load stopped
        // there.
        EXPECT_TRUE(Global::mBox.empty());
        EXPECT_TRUE(Global::mAchives.empty());
    }
    engine::log::resetErrorCount();
}

TEST_F(ConfigTablesTest, ABadNumberInAListFailsWithItsRow) {
    testsupport::ExpectLoggedErrors expected;  // a bad table is an error in the log
    // "1,5" is not a single number. The row has just id, name and atk, so reading must fail at atk
    // before it reaches an attribute the row lacks.
    replaceTable("xmlData/weapon", R"(<Weapons><Gun id="1" name="x" atk="1,5"/></Weapons>)");
    EXPECT_FALSE(ConfigTables::readAll());
    EXPECT_NE(ConfigTables::lastError().find("row 1"), std::string::npos) << ConfigTables::lastError();
    EXPECT_NE(ConfigTables::lastError().find("\"atk\""), std::string::npos);
    // The failing row leaves no half-filled weapon behind.
    EXPECT_TRUE(Global::mWeapons.empty());
    engine::log::resetErrorCount();
}

TEST_F(ConfigTablesTest, AchievementIdsMustBeTheSlotsFromZero) {
    testsupport::ExpectLoggedErrors expected;  // a bad table is an error in the log
    const std::string item =
        R"(name="n" describ="d" rewardType="0" rewardNum="1" icon="i" Values="1" rewardIcon="r")";
    // Ids 0 and 2 skip 1. loadTables sizes mAchiveValues by the number of achievements, so two
    // rows give slots 0 and 1 and id 2 would have none.
    replaceTable("xmlData/achivement",
                 "<Achivement><Item id=\"0\" " + item + "/><Item id=\"2\" " + item + "/></Achivement>");
    EXPECT_FALSE(ConfigTables::readAll());
    EXPECT_NE(ConfigTables::lastError().find("id 2"), std::string::npos) << ConfigTables::lastError();
    engine::log::resetErrorCount();
}

TEST_F(ConfigTablesTest, AMissingTableFailsTheLoad) {
    testsupport::ExpectLoggedErrors expected;  // a bad table is an error in the log
    // No text at all means the table is missing, which is an error, whereas blank text is an empty
    // table.
    core::setTextResourceReader([](std::string_view) -> std::optional<std::string> { return std::nullopt; });
    EXPECT_FALSE(ConfigTables::readAll());
    // Every table is missing here, yet the message names the weapons, the first table to fail.
    EXPECT_NE(ConfigTables::lastError().find("xmlData/weapon"), std::string::npos);
    engine::log::resetErrorCount();
}

}  // namespace
}  // namespace zefCommon::testing

namespace zefCommon::testing {
namespace {

// The tables the game ships, read as the game reads them.
TEST_F(ConfigTablesTest, TheShippedTablesLoad) {
    // Same naming as in the fixtures, but rooted in the game's own resources.
    core::setTextResourceReader([](std::string_view asked) -> std::optional<std::string> {
        return engine::files::readAll(engine::Resources::findDefaultRoot() / (std::string(asked) + ".xml"));
    });
    ASSERT_TRUE(ConfigTables::readAll()) << ConfigTables::lastError();
    // These counts are tied to the shipped data, so adding or removing a row there means changing
    // them here.
    EXPECT_EQ(Global::mWeapons.size(), 40u);
    EXPECT_EQ(Global::mEquips.size(), 20u);
    EXPECT_EQ(Global::mRoledata.size(), 4u);
    EXPECT_EQ(Global::mAchives.size(), 38u);
    EXPECT_EQ(Global::mLevelData.size(), 17u);
}

}  // namespace
}  // namespace zefCommon::testing
