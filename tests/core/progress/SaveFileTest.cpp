/*
 * Pins the save file's byte layout and checks what loading does with files that are cut, altered
 * or impossible. makeProgress() puts known values into the static state of PlayerData,
 * encodeSave() or savtoFile() turns them into bytes, and expectedFile() builds the same bytes by
 * hand for comparison. Because that state is global, restart() is called between saving and
 * loading, so that what a test then finds came from the file. Damage is done to bytes in memory,
 * which go back through writeSave() and loadDataFromFile(), or straight into
 * loadDataFromDataBuffer(). A file that loadDataFromFile() refuses is moved to a numbered
 * ".damaged-" name and none of its progress is applied. Sale offers and stored settings have tests
 * of their own near the end.
 */
#include <gtest/gtest.h>

#include "support/LoggedErrors.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <set>

#include "core/CoreTestBase.h"
#include "core/progress/BinaryReader.h"

namespace zefCommon::testing {
namespace {

/// Little-endian bytes put together by hand, independent of the code under test.
struct Bytes {
    std::string b;
    // Lowest byte first: 1000 is 0x3E8 and becomes E8 03 00 00, and -1 becomes four FF bytes. The
    // shift is done on the unsigned value so that the sign takes no part in it. Returning *this
    // lets a whole record be written as one chain in file order.
    Bytes& i32(std::int32_t v) {
        for (int k = 0; k < 4; ++k)
            b.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xff));
        return *this;
    }
    // Stores the bit pattern, not the rounded number: 900 is 0x44610000 as a float and gives 00 00
    // 61 44, where converting it to an integer would give 84 03 00 00.
    Bytes& f32(float v) { return i32(std::bit_cast<std::int32_t>(v)); }
    Bytes& f64(double v) {
        const auto u = std::bit_cast<std::uint64_t>(v);
        for (int k = 0; k < 8; ++k) b.push_back(static_cast<char>((u >> (8 * k)) & 0xff));
        return *this;
    }
    // One byte with no padding behind it, so later fields needn't be aligned. That is why a gun
    // record takes 37 bytes: nine 4-byte numbers and one flag.
    Bytes& flag(bool v) {
        b.push_back(v ? '\1' : '\0');
        return *this;
    }
    Bytes& u8(std::uint8_t v) {
        b.push_back(static_cast<char>(v));
        return *this;
    }
};

// The inverse of Bytes::i32: DC 11 00 00 gives 0xDC + 0x11 * 256 = 4572. The step through unsigned
// char matters, since a signed char of 0xDC would widen to 0xFFFFFFDC and overwrite the higher
// bytes. The caller must make sure that four bytes exist at the offset.
std::int32_t intAt(const std::string& bytes, std::size_t offset) {
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + k])) << (8 * k);
    return static_cast<std::int32_t>(v);
}

class SaveFileTest : public CoreTestBase {
protected:
    void SetUp() override {
        CoreTestBase::SetUp();
        loadTables();
        // While this is set, savtoFile() refuses to write, so it must be off before a test can
        // save.
        Global::mNeedLoad = false;
        // Hundreds of damaged files are set aside here, each with its warning.
        engine::log::setMinimumLevel(engine::log::Level::Error);
    }
    void TearDown() override {
        // The log level is shared by the whole process; left at Error it would silence warnings in
        // tests that run later.
        engine::log::setMinimumLevel(engine::log::Level::Info);
        CoreTestBase::TearDown();
    }

    /// A progress that touches every field of the save file.
    void makeProgress() {
        // Call this on fresh state only. It appends grades and adds a gun, an armour and a
        // character, so a second call without restart() would give 16 grades for 8 missions and
        // two of each owned item.
        PlayerData::mCanGetDailyReward = true;
        PlayerData::mIsTeachAddeuip = true;
        PlayerData::mTaskLevelId0 = -1;
        PlayerData::mTaskLevelId1 = 11;
        PlayerData::mTaskLevelTime0 = 900;
        PlayerData::mTaskLevelTime1 = 600.5f;
        PlayerData::mRewardDay = 2;
        PlayerData::mLastYear = 2026;
        PlayerData::mLastMonth = 12;
        PlayerData::mLastDay = 28;
        // Stars are filed under the mission's key, grades by position in table order. The keys
        // needn't be 0 to 7: a later test reads the stars of key 13.
        for (const auto& [key, level] : Global::mLevelData) {
            PlayerData::mStarNum[key] = {0, 0, 0};
            PlayerData::mLevelScore.push_back(-1);
        }
        PlayerData::mStarNum[0] = {1, 0, 1};
        PlayerData::mLevelScore[0] = 2;
        PlayerData::mCurUsedPlayIdx = 0;
        PlayerData::setGold(1000);
        PlayerData::setHpNum(3);
        PlayerData::setOpenedLevel(2);
        PlayerData::setDiamond(10);
        PlayerData::setBomb1(4);
        PlayerData::setBomb2(5);
        playerWeapon& gun = PlayerData::addWeapon(0);
        gun.setLevel(1, 3);
        gun.mIsUsed = true;
        gun.mUsedRoleId = 0;
        playerEquip& helmet = PlayerData::addEquip(3);
        helmet.SetLevel(0, 2);
        helmet.SetLevel(1, 1);
        PlayerRole& role = PlayerData::addRole(0);
        role.mLocked = false;
        role.setLevel(4);
        role.setExperience(77);
        role.setSkillPoint(6);
        // The character refers to the gun and the helmet by their owned ids, not by their table
        // ids: the helmet is armour 3 but is stored here as owned id 1. A reference to an id that
        // isn't owned makes the file damaged.
        role.mCurUsedWeapon = {gun.mId, -1, -1};
        role.mCurUsedCap = helmet.mId;
        role.mCurUsedItem = 2;
        role.setNormalSkillLevel(0, 2);
        role.setNormalSkillLevel(2, 1);
        role.setSpecialSkillLevel(4, 3);
        PlayerData::mIsTeachChangeGun = true;
        PlayerData::setAvhiveValue(0, 2);
        PlayerData::setAvhiveValue(5, -10000000);
        PlayerData::setPhy(12);
        PlayerData::mPhyTime = 123.5f;
        PlayerData::setBombC4(1);
        PlayerData::setBombMine(2);
        PlayerData::m_starBoxState = {1, 0, 3, 0};
        PlayerData::m_junjieLevel = 3;
        PlayerData::setJunjieExperience(40);
        PlayerData::m_curMulityUsedHandgun = 2;
        PlayerData::m_curMulityUsedEquip = {3, 0, 6, 9, 12};
        PlayerData::addRendItem(29, 0);
        PlayerData::m_MulityHighestScore = 100;
        PlayerData::m_MulityFirstRankNum = 2;
        PlayerData::m_MulityKillNum = 30;
        PlayerData::m_MulityPlayNum = 7;
    }

    /// The file that makeProgress() must give under file key `k`, from the published layout.
    std::string expectedFile(std::int32_t k) const {
        // Numbers written with `^ k` are masked with the file key, the others are plain. The key
        // itself is plain at offset 32, behind the mission count at 28, so a reader has both
        // before it meets the first masked field at 36.
        Bytes f;
        f.f64(kNow).flag(true).flag(false).flag(true).flag(false);
        f.i32(-1).i32(11).f32(900).f32(600.5f).i32(8).i32(k);
        f.i32(2 ^ k).i32(2026 ^ k).i32(12 ^ k).i32(28 ^ k);
        // Three plain star values for each of the 8 missions, 12 bytes apiece, which fill offsets
        // 52 to 147.
        f.i32(1).i32(0).i32(1);
        for (int m = 1; m < 8; ++m) f.i32(0).i32(0).i32(0);
        // The index of the character in use is plain at 148; gold follows at 152, the first of six
        // masked amounts. The grades start at 176, also plain.
        f.i32(0).i32(1000 ^ k).i32(3 ^ k).i32(2 ^ k).i32(10 ^ k).i32(4 ^ k).i32(5 ^ k);
        f.i32(2);
        for (int m = 1; m < 8; ++m) f.i32(-1);
        // One gun: owned id 1, weapon 0, in use by character 0, part B at 3, 36 in reserve, 12 loaded.
        f.i32(1);
        f.i32(1).i32(0).flag(true).i32(0).i32(0 ^ k).i32(3 ^ k).i32(0 ^ k).i32(0 ^ k).i32(36 ^ k).i32(12 ^ k);
        // One helmet: owned id 1, armour 3, not worn, levels 2, 1, 0.
        f.i32(1).i32(1).i32(3).flag(false).i32(-1).i32(2 ^ k).i32(1 ^ k).i32(0 ^ k);
        // One character.
        f.i32(1).i32(0).i32(0).i32(4 ^ k).i32(77 ^ k).i32(6 ^ k).flag(false);
        // Three gun slots, then five armour slots with the cap first; -1 marks an empty slot.
        // Together with the 21 bytes before them they put the skill levels at offset 53 of the
        // record.
        f.i32(1).i32(-1).i32(-1);
        f.i32(1).i32(-1).i32(-1).i32(-1).i32(-1);
        // Ten skill levels with normal and special ones taking turns: normal skill n is at
        // position 2n and special skill n at 2n + 1. So normal 2 at level 1 is the fifth number
        // and special 4 at level 3 the tenth.
        f.i32(2).i32(0).i32(0).i32(0).i32(1).i32(0).i32(0).i32(0).i32(0).i32(3);
        f.i32(200).i32(300).i32(2);
        // These two flags end the part that a save must have. What follows comes in blocks, and a
        // file may stop after a whole block.
        f.flag(true).flag(false);
        // First optional block: the number of achievements, one plain value for each, then
        // stamina, its countdown and two bomb counts. With 38 achievements that is 4 + 152 + 16 =
        // 172 bytes.
        f.i32(38).i32(2);
        for (int s = 1; s < 38; ++s) f.i32(s == 5 ? -10000000 : 0);
        f.i32(12).f32(123.5f).i32(1).i32(2);
        f.i32(4).i32(1).i32(0).i32(3).i32(0);
        // Third block. The 4 is the default of m_curMulityUsedOtherGunIdx, which makeProgress()
        // doesn't set; the 5 after it is the length of the armour list that follows.
        f.i32(3).i32(40).i32(2).i32(4).i32(5).i32(3).i32(0).i32(6).i32(9).i32(12);
        // One rental of 17 bytes behind its count. Its time is kNow, the test clock's value when
        // addRendItem() ran.
        f.i32(1).i32(1).i32(29).u8(0).f64(kNow);
        f.i32(100).i32(2).i32(30).i32(7);
        return f.b;
    }

    // A missing file reads as an empty string, so this can't tell "no save" from "empty save";
    // tests that care about that use exists().
    std::string readSave() const { return engine::files::readAll(PlayerData::saveFilePath()).value_or(""); }
    void writeSave(const std::string& bytes) const {
        // The stream is a temporary, so the file is flushed and closed when the statement ends and
        // the next load sees it complete. Binary mode keeps the bytes from being translated.
        std::ofstream(PlayerData::saveFilePath(), std::ios::binary | std::ios::trunc) << bytes;
    }
    /// A fresh run: defaults, the tables kept, the achievement slots prepared.
    void restart() {
        // Files on disk are left alone. The ad count is zeroed because a failed load is expected
        // to set it to 20, which can only be noticed if it wasn't 20 already.
        PlayerData::classInit();
        PlayerData::mAchiveValues.assign(Global::mAchives.size(), MaskedInt());
        Global::mAdsNum = 0;
    }
    bool setAside(int n = 1) const {
        return std::filesystem::exists(PlayerData::saveFilePath() + ".damaged-" + std::to_string(n));
    }
};

TEST_F(SaveFileTest, ASaveMatchesTheLayoutByteForByte) {
    makeProgress();
    ASSERT_TRUE(PlayerData::savtoFile());
    const std::string bytes = readSave();
    // Makes sure that the four key bytes at offset 32 exist before they are read. The key is
    // chosen by the save itself, so the expected bytes can only be built once it is known.
    ASSERT_GE(bytes.size(), 36u);
    const std::int32_t k = intAt(bytes, 32);
    EXPECT_GE(k, 0);
    EXPECT_LT(k, 65535);
    EXPECT_EQ(bytes, expectedFile(k));
    // 194 + 16 L + 37 G + 25 A + 105 C + 4 N + 17 R
    EXPECT_EQ(bytes.size(), 194u + 16 * 8 + 37 + 25 + 105 + 4 * 38 + 17);
}

TEST_F(SaveFileTest, KnownBytesUnderAKnownKey) {
    makeProgress();
    const std::string bytes = PlayerData::encodeSave(4660);
    // 52 bytes up to the stars, 12 for each of 8 missions, and 4 for the character in use: 152.
    const std::size_t goldAt = 52 + 12 * 8 + 4;
    EXPECT_EQ(bytes.substr(goldAt, 4), std::string("\xDC\x11\x00\x00", 4));  // 1000 ^ 4660 = 4572
    EXPECT_EQ(bytes.substr(12, 4), std::string("\xFF\xFF\xFF\xFF", 4));      // empty reward slot
    EXPECT_EQ(bytes.substr(20, 4), std::string("\x00\x00\x61\x44", 4));      // 900 s
}

TEST_F(SaveFileTest, TwoSavesDifferInKeyButNotInValue) {
    makeProgress();
    const std::string a = PlayerData::encodeSave(1234), b = PlayerData::encodeSave(4321);
    const std::size_t goldAt = 52 + 12 * 8 + 4;
    EXPECT_NE(a.substr(goldAt, 4), b.substr(goldAt, 4));
    // Undoing each mask with its own key must give the same gold, though the stored bytes differ.
    EXPECT_EQ(intAt(a, goldAt) ^ 1234, intAt(b, goldAt) ^ 4321);
}

TEST_F(SaveFileTest, LoadingBackReproducesTheProgress) {
    makeProgress();
    ASSERT_TRUE(PlayerData::savtoFile());
    restart();
    ASSERT_TRUE(PlayerData::loadDataFromFile());
    const std::string loaded = PlayerData::encodeSave(99);
    restart();
    makeProgress();
    // Loading brings the exit time in from the file, while makeProgress() leaves it alone. Without
    // this line the first eight bytes would differ. Saving and loading happen at the same test
    // time, so no stamina is regained in between.
    PlayerData::mExitTime = kNow;
    EXPECT_EQ(loaded, PlayerData::encodeSave(99));
}

TEST_F(SaveFileTest, ASaveCutAtAnyLengthLoadsOnlyAtABlockEndElseIsSetAside) {
    makeProgress();
    const std::string whole = PlayerData::encodeSave(777);
    // 389 bytes: 94 fixed, 16 a mission (12 for stars, 4 for the grade), then one gun, one armour
    // and one character. The blocks end at 561, 581 and 642, and the last one at 658.
    const std::size_t mandatory = 94 + 16 * 8 + 37 + 25 + 105;
    const std::size_t block1 = mandatory + 20 + 4 * 38;
    const std::size_t block2 = block1 + 20;
    const std::size_t block3 = block2 + 44 + 17;
    ASSERT_EQ(block3 + 16, whole.size());
    const std::set<std::size_t> valid = {mandatory, block1, block2, block3, whole.size()};
    // Starts at 0, so an empty file is tried too and must count as damaged. The folder is emptied
    // each time; otherwise a ".damaged-1" from an earlier length would satisfy setAside().
    for (std::size_t n = 0; n <= whole.size(); ++n) {
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder);
        writeSave(whole.substr(0, n));
        restart();
        const bool loaded = PlayerData::loadDataFromFile();
        ASSERT_EQ(loaded, valid.count(n) == 1) << "cut at " << n;
        if (!loaded) {
            EXPECT_FALSE(std::filesystem::exists(PlayerData::saveFilePath())) << n;
            EXPECT_TRUE(setAside()) << n;
            EXPECT_EQ(PlayerData::Gold(), 0) << "nothing applied from a damaged file";
            EXPECT_EQ(Global::mAdsNum, 20);
        }
    }
}

TEST_F(SaveFileTest, FlippedBytesNeverCrashAndAreLoadedOrSetAside) {
    makeProgress();
    const std::string whole = PlayerData::encodeSave(777);
    auto tryLoad = [&](const std::string& bytes) {
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder);
        writeSave(bytes);
        restart();
        const bool loaded = PlayerData::loadDataFromFile();
        // Exactly one of the two must hold: a file that loads stays in place, one that doesn't is
        // set aside. Which one isn't fixed, because a changed gold value, for example, still makes
        // a valid save.
        EXPECT_NE(loaded, setAside());
    };
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::string bytes = whole;
        // Inverts all eight bits, so the byte is certain to change.
        bytes[i] = static_cast<char>(bytes[i] ^ 0xff);
        tryLoad(bytes);
    }
    // A fixed seed makes every run try the same 300 damaged files, so a failure can be repeated.
    engine::Random::seed(99);
    for (int round = 0; round < 300; ++round) {
        std::string bytes = whole;
        for (int f = 0; f < 6; ++f) {
            const auto at =
                static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(bytes.size())));
            bytes[at] = static_cast<char>(engine::Random::range(0, 256));
        }
        tryLoad(bytes);
    }
}

TEST_F(SaveFileTest, DamagedFilesAreSetAsideWithoutReplacingEarlierOnes) {
    writeSave("garbage");
    restart();
    EXPECT_FALSE(PlayerData::loadDataFromFile());
    writeSave("more garbage");
    // The first load has moved "garbage" away, so this one finds only the new file and has to take
    // the next free number.
    EXPECT_FALSE(PlayerData::loadDataFromFile());
    EXPECT_EQ(engine::files::readAll(PlayerData::saveFilePath() + ".damaged-1"), "garbage");
    EXPECT_EQ(engine::files::readAll(PlayerData::saveFilePath() + ".damaged-2"), "more garbage");
}

TEST_F(SaveFileTest, ImpossibleContentIsDamaged) {
    struct Case {
        const char* why;
        std::function<void()> spoil;
    };
    // Each case spoils the state before it is encoded, so the bytes are well formed and only their
    // meaning is wrong. Owned id 1 belongs to the gun and the helmet of makeProgress(), and the
    // only valid character index is 0.
    const Case cases[] = {
        {"duplicate owned gun id", [] { PlayerData::addWeapon(4).mId = 1; }},
        {"duplicate owned armour id", [] { PlayerData::addEquip(6).mId = 1; }},
        {"character in use out of range", [] { PlayerData::mCurUsedPlayIdx = 1; }},
        {"negative character in use", [] { PlayerData::mCurUsedPlayIdx = -1; }},
        {"gun slot not owned", [] { PlayerData::mListRole[0].mCurUsedWeapon[2] = 77; }},
        {"armour slot not owned", [] { PlayerData::mListRole[0].mCurUsedBoots = 55; }},
        {"unknown weapon", [] { PlayerData::mListWeapon.at(1).mWeaponId = 999; }},
        {"unknown armour", [] { PlayerData::mListEquip.at(1).mEquipId = 999; }},
        {"unknown character", [] { PlayerData::mListRole[0].mRoleDataId = 99; }},
        {"part level out of range", [] { PlayerData::mListWeapon.at(1).setLevel(0, 12); }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder);
        restart();
        makeProgress();
        c.spoil();
        writeSave(PlayerData::encodeSave(5));
        restart();
        EXPECT_FALSE(PlayerData::loadDataFromFile()) << c.why;
        EXPECT_TRUE(setAside()) << c.why;
        // The characters come late in the file, yet no part of what was read before or after the
        // fault may stay in the state.
        EXPECT_TRUE(PlayerData::mListRole.empty()) << c.why;
    }
}

TEST_F(SaveFileTest, ImpossibleCountsAreDamaged) {
    makeProgress();
    const std::string whole = PlayerData::encodeSave(5);
    // Offset 208: 52, then 96 for stars, 28 for seven numbers and 32 for grades. The assertion
    // below catches a layout change that would make the patch hit another field.
    const std::size_t gunCountAt = 52 + 12 * 8 + 28 + 4 * 8;
    ASSERT_EQ(intAt(whole, gunCountAt), 1);
    // A negative count, one that needs 37 MB where the file has a few hundred bytes, and the
    // largest one, whose size in bytes doesn't fit 32 bits.
    for (std::int32_t count : {-1, 1000000, std::numeric_limits<std::int32_t>::max()}) {
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder);
        std::string bytes = whole;
        const auto patched = Bytes().i32(count).b;
        bytes.replace(gunCountAt, 4, patched);
        writeSave(bytes);
        restart();
        EXPECT_FALSE(PlayerData::loadDataFromFile()) << count;
        EXPECT_TRUE(setAside()) << count;
    }
    // The mission count sits plain at offset 28. At 16 bytes a mission, 1 << 28 missions need 2^32
    // bytes, which is 0 in 32-bit arithmetic, so the size check has to be made in a wider type or
    // by division.
    for (std::int32_t missions : {-3, 1 << 28}) {
        std::string bytes = whole;
        bytes.replace(28, 4, Bytes().i32(missions).b);
        restart();
        EXPECT_FALSE(PlayerData::loadDataFromDataBuffer(bytes, false)) << missions;
    }
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheOldSave) {
    makeProgress();
    ASSERT_TRUE(PlayerData::savtoFile());
    const std::string before = readSave();
    // The temporary file can't be made: the write fails before the old file is touched.
    std::filesystem::create_directories(PlayerData::saveFilePath() + ".tmp");
    // Makes the state differ from the file, so that a write that got through would show.
    PlayerData::setGold(5);
    std::string logged;
    {
        testsupport::ExpectLoggedErrors expected;
        engine::log::ScopedListener listen([&](engine::log::Level level, std::string_view m) {
            if (level == engine::log::Level::Error) logged += std::string(m);
        });
        EXPECT_FALSE(PlayerData::savtoFile());
    }
    EXPECT_NE(logged.find("cannot save progress"), std::string::npos);
    EXPECT_EQ(readSave(), before);
    engine::log::resetErrorCount();
}

TEST_F(SaveFileTest, NothingIsSavedBeforeTheStartUpLoad) {
    Global::mNeedLoad = true;
    makeProgress();
    EXPECT_FALSE(PlayerData::savtoFile());
    EXPECT_FALSE(std::filesystem::exists(PlayerData::saveFilePath()));
}

TEST_F(SaveFileTest, MissingTrailingBlocksKeepTheirDefaults) {
    makeProgress();
    const std::string whole = PlayerData::encodeSave(5);
    const std::size_t mandatory = 94 + 16 * 8 + 37 + 25 + 105;
    restart();
    // `false` is the mode that doesn't empty the lists first; restart() has already done so.
    ASSERT_TRUE(PlayerData::loadDataFromDataBuffer(whole.substr(0, mandatory), false));
    EXPECT_EQ(PlayerData::getAchiveValues(0), 0);
    EXPECT_EQ(PlayerData::Phy(), 0);  // no stamina regained without the block
    EXPECT_EQ(PlayerData::mPhyTime, 0);
    EXPECT_EQ(PlayerData::BombC4(), 0);
    EXPECT_EQ(PlayerData::BombMine(), 0);
    EXPECT_EQ(PlayerData::m_starBoxState, (std::array<std::int32_t, 4>{}));
    EXPECT_EQ(PlayerData::m_junjieLevel, 0);
    EXPECT_EQ(PlayerData::m_curMulityUsedHandgun, 0);
    EXPECT_EQ(PlayerData::m_curMulityUsedOtherGunIdx, 4);
    EXPECT_EQ(PlayerData::m_curMulityUsedEquip, (std::array<std::int32_t, 5>{3, 0, 6, 9, 12}));
    EXPECT_TRUE(PlayerData::mListRendItem.empty());
    EXPECT_EQ(PlayerData::m_MulityPlayNum, 0);
    EXPECT_EQ(PlayerData::Gold(), 1000);

    restart();
    // Stale values from before the load. The file ends before the block with the box states, so
    // the load itself must set them to zero instead of leaving what it finds.
    PlayerData::m_starBoxState = {7, 7, 7, 7};
    ASSERT_TRUE(PlayerData::loadDataFromDataBuffer(whole.substr(0, mandatory + 20 + 4 * 38), false));
    EXPECT_EQ(PlayerData::m_starBoxState, (std::array<std::int32_t, 4>{}));
    EXPECT_EQ(PlayerData::getAchiveValues(0), 2);
    EXPECT_EQ(PlayerData::getAchiveValues(5), -10000000);
    EXPECT_EQ(PlayerData::m_junjieLevel, 0);
}

TEST_F(SaveFileTest, ATableThatGrewOrShrankKeepsTheFieldsInPlace) {
    makeProgress();
    const std::string eight = PlayerData::encodeSave(5);
    // Fewer missions in the table than in the file: the surplus star triples are skipped.
    std::string sixMissions = *engine::files::readAll(fixtureAssets() / "xmlData/level.xml");
    // Each pass cuts from the last item to the end of the text and closes the list again, which
    // takes the table from 8 missions to 7 and then to 6.
    for (int cut = 0; cut < 2; ++cut)
        sixMissions.erase(sixMissions.rfind("  <Item"), std::string::npos).append("</Levels>\n");
    // The reader holds sixMissions by reference, so it has to be taken out again before this
    // function returns. Other tables still come from the fixture files.
    core::setTextResourceReader([&](std::string_view p) -> std::optional<std::string> {
        if (p == "xmlData/level") return sixMissions;
        return engine::files::readAll(fixtureAssets() / (std::string(p) + ".xml"));
    });
    ASSERT_TRUE(ConfigTables::readAll());
    ASSERT_EQ(Global::mLevelData.size(), 6u);
    restart();
    ASSERT_TRUE(PlayerData::loadDataFromDataBuffer(eight, false));
    EXPECT_EQ(PlayerData::mStarNum.size(), 6u);
    EXPECT_EQ(PlayerData::mStarNum[0], (std::vector<std::int32_t>{1, 0, 1}));
    // Gold and bombs lie behind the stars, and the gun count lies behind the grades. Correct
    // values here show that the surplus entries of both lists were stepped over.
    EXPECT_EQ(PlayerData::Gold(), 1000);
    EXPECT_EQ(PlayerData::Bomb2(), 5);
    EXPECT_EQ(PlayerData::mListWeapon.size(), 1u);

    // More missions in the table than in the file: the new ones get no stars and no grade.
    const std::string six = PlayerData::encodeSave(5);
    // An empty reader brings back the default source, and with it the table of 8 missions.
    core::setTextResourceReader({});
    ASSERT_TRUE(ConfigTables::readAll());
    restart();
    ASSERT_TRUE(PlayerData::loadDataFromDataBuffer(six, false));
    EXPECT_EQ(PlayerData::mStarNum.size(), 8u);
    EXPECT_EQ(PlayerData::mStarNum[13], (std::vector<std::int32_t>{0, 0, 0}));
    ASSERT_EQ(PlayerData::mLevelScore.size(), 8u);
    EXPECT_EQ(PlayerData::mLevelScore[0], 2);
    EXPECT_EQ(PlayerData::mLevelScore[7], -1);
}

TEST_F(SaveFileTest, StaminaIsRegainedForTheTimeAwayOnce) {
    struct Case {
        int phy;
        float countdown;
        double away;
        int phyAfter;
        float countdownAfter;
    };
    // A period is 300 seconds and the maximum is 15. The points are the whole periods in the time
    // away, 1000 / 300 = 3; the countdown loses the whole time away and goes back to 300 when it
    // runs out. So 200 - 100 leaves 100, while 250 - 299.9 is below zero and gives 300 without a
    // point.
    const Case cases[] = {
        {10, 200, 1000, 13, 300},   // three periods; the countdown restarts with no remainder
        {14, 200, 3600, 15, 300},   // capped at the maximum
        {15, 200, 100, 15, 100},    // full: the countdown still runs
        {20, 200, 0, 20, 200},      // above the maximum is kept
        {10, 200, -5000, 10, 200},  // the clock was set back: no time away
        {3, 250, 299.9, 3, 300},    // less than a period: no point, but the countdown ran out
    };
    for (const Case& c : cases) {
        restart();
        makeProgress();
        PlayerData::setPhy(c.phy);
        PlayerData::mPhyTime = c.countdown;
        // The save is stamped with the test clock, so setting the clock back by `away` before
        // saving and forward again before loading creates the absence.
        mNow = kNow - c.away;
        ASSERT_TRUE(PlayerData::savtoFile());
        mNow = kNow;
        restart();
        ASSERT_TRUE(PlayerData::loadDataFromFile());
        EXPECT_EQ(PlayerData::Phy(), c.phyAfter) << c.phy << " away " << c.away;
        EXPECT_FLOAT_EQ(PlayerData::mPhyTime, c.countdownAfter) << c.phy << " away " << c.away;
    }
}

TEST_F(SaveFileTest, TheStaminaRuleSurvivesHugeAndNonsenseTimes) {
    struct Case {
        double away;
        int phyAfter;
        float countdownAfter;
    };
    // 1e12 seconds are about 3.3e9 periods, more than a 32-bit int holds, so the cap must come
    // before the conversion. Infinity and NaN count as no time away and change nothing.
    const Case cases[] = {{1e12, 15, 300},  // far beyond 32 bits of seconds
                          {-1e9, 10, 200},
                          {std::numeric_limits<double>::infinity(), 10, 200},
                          {std::numeric_limits<double>::quiet_NaN(), 10, 200}};
    for (const Case& c : cases) {
        PlayerData::setPhy(10);
        PlayerData::mPhyTime = 200;
        PlayerData::regainStamina(c.away);
        EXPECT_EQ(PlayerData::Phy(), c.phyAfter) << c.away;
        EXPECT_FLOAT_EQ(PlayerData::mPhyTime, c.countdownAfter) << c.away;
    }
    PlayerData::mExitTime = kNow + 50;  // saved "in the future": the clock was set back
    EXPECT_EQ(PlayerData::timeAway(), 0);
    PlayerData::mExitTime = kNow - 50;
    EXPECT_EQ(PlayerData::timeAway(), 50);
}

TEST_F(SaveFileTest, ANonsenseExitTimeCountsAsNoTimeAway) {
    makeProgress();
    PlayerData::setPhy(10);
    PlayerData::mPhyTime = 200;
    std::string bytes = PlayerData::encodeSave(5);
    // The exit time is the first field and isn't masked, so its eight bytes can be replaced
    // directly.
    bytes.replace(0, 8, Bytes().f64(std::numeric_limits<double>::quiet_NaN()).b);
    restart();
    ASSERT_TRUE(PlayerData::loadDataFromDataBuffer(bytes, false));
    EXPECT_EQ(PlayerData::Phy(), 10);
    EXPECT_FLOAT_EQ(PlayerData::mPhyTime, 200);
}

TEST_F(SaveFileTest, ReplaceModeEmptiesTheListsFirst) {
    makeProgress();
    const std::string bytes = PlayerData::encodeSave(5);
    // No restart() here: the load runs over the live progress. Without emptying, the grades would
    // grow to 16.
    ASSERT_TRUE(PlayerData::loadDataFromDataBuffer(bytes, true));
    EXPECT_EQ(PlayerData::mListRole.size(), 1u);
    EXPECT_EQ(PlayerData::mListWeapon.size(), 1u);
    EXPECT_EQ(PlayerData::mLevelScore.size(), 8u);
    EXPECT_EQ(PlayerData::mListRendItem.size(), 2u);  // rentals are appended even so
}

TEST_F(SaveFileTest, SaleOffersRoundTripAndToleratesShortOrDamagedFiles) {
    Global::mCurSaleItem = {100011, 8};
    Global::mCurSaleItemTime = {kNow - 10, kNow};
    Global::m_playerPayNumber = 1299;
    Global::m_wpPackageInEuipView = 23;
    Global::m_wpPackageTime = kNow - 5;
    ASSERT_TRUE(PlayerData::saveSaleItem());
    const std::string bytes = *engine::files::readAll(PlayerData::saleFilePath());
    // A count, then an id and a time for each offer, then the purchase total, and last the weapon
    // pack with its time.
    EXPECT_EQ(bytes,
              Bytes().i32(2).i32(100011).f64(kNow - 10).i32(8).f64(kNow).i32(1299).i32(23).f64(kNow - 5).b);

    Global::classInit();
    // Set again after each classInit(), because the reset covers the folder that saleFilePath()
    // depends on.
    Global::mWritePath = mFolder.string() + "/";
    PlayerData::readSaleItem();
    EXPECT_EQ(Global::mCurSaleItem, (std::vector<std::int32_t>{100011, 8}));
    EXPECT_EQ(Global::m_playerPayNumber, 1299);
    EXPECT_EQ(Global::m_wpPackageInEuipView, 23);

    struct Case {
        std::string file;
        bool read;
    };
    // An offer takes 12 bytes, so a count of 1 << 30 needs 3 * 2^32 bytes, again 0 in 32 bits. A
    // refused file changes nothing: in the last case the total of 500 is complete, but it still
    // isn't taken over because the pack behind it is cut.
    const Case cases[] = {
        {Bytes().i32(1).i32(8).f64(kNow).i32(500).b, true},  // ends after the purchase total
        {Bytes().i32(1).i32(8).f64(kNow).b, false},          // cut before the total
        {Bytes().i32(-1).i32(500).b, false},                 // negative count
        {Bytes().i32(1 << 30).i32(500).b, false},            // impossible count
        {Bytes().i32(0).i32(500).i32(23).b, false},          // cut inside the weapon pack
    };
    for (const Case& c : cases) {
        Global::classInit();
        Global::mWritePath = mFolder.string() + "/";
        PlayerData::setGold(42);
        std::ofstream(PlayerData::saleFilePath(), std::ios::binary | std::ios::trunc) << c.file;
        PlayerData::readSaleItem();
        EXPECT_EQ(Global::m_playerPayNumber, c.read ? 500 : 0);
        EXPECT_EQ(Global::mCurSaleItem.size(), c.read ? 1u : 0u);
        EXPECT_EQ(Global::m_wpPackageInEuipView, -1);
        // Reading the offers must leave the progress alone, whatever state the file is in.
        EXPECT_EQ(PlayerData::Gold(), 42);
    }
}

TEST_F(SaveFileTest, StoredSettingsAreReadWithTheirDefaults) {
    engine::Settings& s = engine::Settings::current();
    // Text flags count as set for "true" in either case and for nothing else tried here, so "yes"
    // reads as false. Number flags are set by 1; the 2 in "eventEquip" reads as false. A gun index
    // of 5 isn't accepted and falls back to 0, while 2 is kept.
    s.setString("fbshre", "TRUE");
    s.setString("fbinvite", "yes");
    s.setString("teachequip", "true");
    s.setInt("curusedgun", 5);
    s.setInt("eventEquip", 2);
    s.setInt("isteachMuliti", 1);
    s.setString("playerName", "Vika");
    PlayerData::readStoredSettings();
    EXPECT_TRUE(Global::mFaceBookShareReward);
    EXPECT_FALSE(Global::mFaceBookinviteReward);
    EXPECT_TRUE(PlayerData::mIsTeachEquip);
    EXPECT_FALSE(Global::mFaceBookWebReward);
    EXPECT_EQ(Global::m_lastUsedGunIdx, 0);
    EXPECT_FALSE(Global::m_eventEquip);
    EXPECT_TRUE(PlayerData::m_isteachMuliti);
    EXPECT_EQ(PlayerData::mPlayerName, "Vika");
    EXPECT_EQ(Global::mAdsNum, 0);  // absent "AdsNum" while a save exists
    EXPECT_EQ(Global::mAdsNum2, 5);
    s.setInt("curusedgun", 2);
    PlayerData::readStoredSettings();
    EXPECT_EQ(Global::m_lastUsedGunIdx, 2);
}

TEST_F(SaveFileTest, SkillLevelsAreStoredPlainInterleaved) {
    makeProgress();
    const std::string bytes = PlayerData::encodeSave(5);
    // The character record follows its count; its skill levels start at offset 53.
    const std::size_t countAt = 52 + 12 * 8 + 28 + 4 * 8 + 4 + 37 + 4 + 25;
    ASSERT_EQ(intAt(bytes, countAt), 1);
    const std::size_t levelsAt = countAt + 4 + 53;
    const std::int32_t expected[10] = {2, 0, 0, 0, 1, 0, 0, 0, 0, 3};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(intAt(bytes, levelsAt + 4 * i), expected[i]) << i;
}

}  // namespace
}  // namespace zefCommon::testing
