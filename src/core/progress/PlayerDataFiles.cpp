// PlayerData's files: the save file "pdata.assets", the sale file "pdata_1.assets" and the stored
// settings of the progress. Files are written whole through a synced temporary file; a file is parsed
// and checked whole before anything of it is applied.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>

#include "core/config/Global.h"
#include "core/config/WallClock.h"
#include "core/progress/BinaryReader.h"
#include "core/progress/BinaryWriter.h"
#include "core/progress/PlayerData.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace zefCommon {
namespace {

constexpr const char* kSaveFileName = "pdata.assets";
constexpr const char* kSaleFileName = "pdata_1.assets";

// These sizes are the bytes one record takes in the file and must change together with the
// record's read and write methods. A star triple is 3 ints, 12 bytes; a rental is 4 + 4 + 1 + 8 =
// 17; a sale offer is an int and a double, 12.
constexpr std::size_t kStarTripleSize = 12;
constexpr std::size_t kGunRecordSize = 37;
constexpr std::size_t kArmourRecordSize = 25;
constexpr std::size_t kRoleRecordSize = 105;
constexpr std::size_t kRentalRecordSize = 17;
constexpr std::size_t kSaleOfferSize = 12;
// Must equal the length of PlayerData::m_starBoxState, since applySave uses it as the bound when
// writing into that array.
constexpr int kStarBoxStages = 4;
// Written as the list length before the loadout armour. parseSave skips that length and reads a
// fixed number of entries, so this has to match the arrays' size of 5.
constexpr int kLoadoutArmourSlots = 5;
constexpr int kHighestPartLevel = 9;

// The first trailing block of the save file. Its values are stored unmasked, unlike the currencies
// in the head.
struct AchievementsAndStamina {
    // One value per achievement slot, in slot order; negative values mark claimed rewards and are
    // stored as they are.
    std::vector<std::int32_t> achievements;
    std::int32_t phy = 0;
    float phyTime = 0;
    std::int32_t c4 = 0;
    std::int32_t mines = 0;
};

// The third trailing block: military rank, multiplayer loadout and rentals, also stored unmasked.
struct RankAndLoadout {
    std::int32_t level = 0;
    std::int32_t experience = 0;
    std::int32_t handgun = 0;
    std::int32_t otherGun = 0;
    std::array<std::int32_t, 5> armour{};
    std::vector<NetRentItem> rentals;
};

/// Everything a save file holds, read but not yet applied.
struct SaveImage {
    double exitTime = 0;
    bool canGetDailyReward = false;
    bool teachGame0 = false;
    bool teachAddeuip = false;
    bool teachUpgrade = false;
    std::int32_t taskLevelId0 = -1;
    std::int32_t taskLevelId1 = -1;
    float taskLevelTime0 = 0;
    float taskLevelTime1 = 0;
    std::int32_t rewardDay = 0, lastYear = 0, lastMonth = 0, lastDay = 0;
    // Held by position, not by level key: entry i belongs to the i-th mission of
    // Global::mLevelData. The grades follow the same order, so reordering that table would shift
    // both.
    std::vector<std::array<std::int32_t, 3>> stars;
    std::int32_t curUsedPlayIdx = 0;
    std::int32_t gold = 0, hpNum = 0, openedLevel = 0, diamond = 0, bomb1 = 0, bomb2 = 0;
    std::vector<std::int32_t> grades;
    std::vector<playerWeapon> guns;
    std::vector<playerEquip> armour;
    std::vector<PlayerRole> roles;
    bool teachChangeGun = false;
    bool fbLoginGift = false;
    // The four optional blocks follow each other in the file, so a later one can be set only when
    // those before it are. applySave relies on this and stops at the first one that is empty.
    std::optional<AchievementsAndStamina> block1;
    std::optional<std::vector<std::int32_t>> starBoxes;
    std::optional<RankAndLoadout> block3;
    std::optional<std::array<std::int32_t, 4>> statistics;
};

// Reads a count and then that many records. The count has to pass canHold before the resize,
// because a damaged one could otherwise ask for a huge allocation; 3 guns, for example, need 3 *
// 37 = 111 bytes.
template <class Record>
bool readRecords(BinaryReader& in, std::size_t size, std::int32_t key, std::vector<Record>& out) {
    const std::int32_t count = in.readInt();
    if (in.failed() || !in.canHold(count, size)) return false;
    out.resize(static_cast<std::size_t>(count));
    for (Record& r : out) r.readData(in, key);
    return !in.failed();
}

/// Reads the whole file; an empty text on success, else what is wrong.
std::string parseSave(BinaryReader& in, SaveImage& s) {
    // The order of reads from here on mirrors the writes in encodeSave one for one; a change in
    // one needs the same change in the other. failed() is asked once after a group of reads, not
    // after each.
    s.exitTime = in.readDouble();
    s.canGetDailyReward = in.readBool();
    s.teachGame0 = in.readBool();
    s.teachAddeuip = in.readBool();
    s.teachUpgrade = in.readBool();
    s.taskLevelId0 = in.readInt();
    s.taskLevelId1 = in.readInt();
    s.taskLevelTime0 = in.readFloat();
    s.taskLevelTime1 = in.readFloat();
    const std::int32_t missions = in.readInt();
    // The key comes before the first masked value because the reads below need it. XOR with the
    // same key undoes the mask: gold 500 is written as 500 ^ key, and (500 ^ key) ^ key gives 500
    // again.
    const std::int32_t key = in.readInt();
    s.rewardDay = in.readInt() ^ key;
    s.lastYear = in.readInt() ^ key;
    s.lastMonth = in.readInt() ^ key;
    s.lastDay = in.readInt() ^ key;
    if (in.failed()) return "cut inside the head";
    // Stars and grades: 3 + 1 ints a mission.
    if (!in.canHold(missions, kStarTripleSize + 4)) return "impossible mission count";
    // The count has passed a test for 16 bytes a mission, so 40 missions needed at least 640 bytes
    // left. That covers the grades as well, which come after the counters.
    s.stars.resize(static_cast<std::size_t>(missions));
    for (auto& triple : s.stars)
        for (std::int32_t& star : triple) star = in.readInt();
    s.curUsedPlayIdx = in.readInt();
    s.gold = in.readInt() ^ key;
    s.hpNum = in.readInt() ^ key;
    s.openedLevel = in.readInt() ^ key;
    s.diamond = in.readInt() ^ key;
    s.bomb1 = in.readInt() ^ key;
    s.bomb2 = in.readInt() ^ key;
    if (in.failed()) return "cut inside the counters";
    // No second canHold here: the mission count was tested above for stars and grades together.
    s.grades.resize(static_cast<std::size_t>(missions));
    for (std::int32_t& grade : s.grades) grade = in.readInt();
    if (in.failed()) return "cut inside the grades";
    if (!readRecords(in, kGunRecordSize, key, s.guns)) return "bad gun list";
    if (!readRecords(in, kArmourRecordSize, key, s.armour)) return "bad armour list";
    if (!readRecords(in, kRoleRecordSize, key, s.roles)) return "bad character list";
    s.teachChangeGun = in.readBool();
    s.fbLoginGift = in.readBool();
    if (in.failed()) return "cut before the last flags";

    // Each trailing block is there only when bytes remain; once begun it must be whole.
    if (in.remaining() == 0) return {};
    // The block counts as present before its contents are read. That does no harm, since an error
    // text makes the caller drop the whole image.
    AchievementsAndStamina& b1 = s.block1.emplace();
    const std::int32_t slots = in.readInt();
    if (in.failed() || !in.canHold(slots, 4)) return "impossible achievement count";
    b1.achievements.resize(static_cast<std::size_t>(slots));
    for (std::int32_t& v : b1.achievements) v = in.readInt();
    b1.phy = in.readInt();
    b1.phyTime = in.readFloat();
    b1.c4 = in.readInt();
    b1.mines = in.readInt();
    if (in.failed()) return "cut inside the achievements and stamina";

    if (in.remaining() == 0) return {};
    const std::int32_t stages = in.readInt();
    if (in.failed() || !in.canHold(stages, 4)) return "impossible star-box count";
    // The boxes need no failed() test after the loop, as canHold has already matched the count
    // against the bytes left.
    std::vector<std::int32_t>& boxes = s.starBoxes.emplace(static_cast<std::size_t>(stages));
    for (std::int32_t& v : boxes) v = in.readInt();

    if (in.remaining() == 0) return {};
    RankAndLoadout& b3 = s.block3.emplace();
    b3.level = in.readInt();
    b3.experience = in.readInt();
    b3.handgun = in.readInt();
    b3.otherGun = in.readInt();
    in.readInt();  // the armour list's length; always 5 entries follow
    for (std::int32_t& v : b3.armour) v = in.readInt();
    const std::int32_t rentals = in.readInt();
    if (in.failed() || !in.canHold(rentals, kRentalRecordSize)) return "bad rental list";
    // Two rentals, for example, take 34 bytes after their count. The count is checked before this
    // resize for the same reason as in readRecords.
    b3.rentals.resize(static_cast<std::size_t>(rentals));
    for (NetRentItem& r : b3.rentals) r.readData(in);
    if (in.failed()) return "cut inside the rentals";

    if (in.remaining() == 0) return {};
    auto& stats = s.statistics.emplace();
    // Read by position: highest score, first places, kills, games played. applySave picks them by
    // these indexes.
    for (std::int32_t& v : stats) v = in.readInt();
    if (in.failed()) return "cut inside the multiplayer statistics";
    return {};
}

// Both ends are allowed, so the levels 0 to 9 pass.
bool validPartLevel(int level) { return level >= 0 && level <= kHighestPartLevel; }

/// What the tables and the rest of the file say cannot be; empty when the file is sound.
std::string checkSave(const SaveImage& s) {
    // The id sets do two jobs: they expose duplicates here, and further down they tell whether a
    // character's slots point at something owned. Guns and armour must therefore be checked before
    // the characters. The sets are separate, so gun 1 and armour piece 1 can exist side by side.
    std::set<std::int32_t> gunIds, armourIds;
    for (const playerWeapon& g : s.guns) {
        if (!gunIds.insert(g.mId).second) return "owned gun id " + std::to_string(g.mId) + " twice";
        // The tables in Global must be loaded before a save is read; with an empty weapon table
        // any gun in the file would be refused as unknown.
        if (!Global::mWeapons.contains(g.mWeaponId)) return "unknown weapon " + std::to_string(g.mWeaponId);
        for (int p = 0; p < 4; ++p)
            if (!validPartLevel(g.getLevel(p))) return "gun part level out of range";
    }
    for (const playerEquip& e : s.armour) {
        if (!armourIds.insert(e.mId).second) return "owned armour id " + std::to_string(e.mId) + " twice";
        if (!Global::mEquips.contains(e.mEquipId)) return "unknown armour " + std::to_string(e.mEquipId);
        for (int i = 0; i < 3; ++i)
            if (!validPartLevel(e.Level(i))) return "armour level out of range";
    }
    for (const PlayerRole& r : s.roles) {
        if (!Global::mRoledata.contains(r.mRoleDataId))
            return "unknown character " + std::to_string(r.mRoleDataId);
        // A slot holds an owned id, not a weapon id, and -1 means that it is empty.
        for (std::int32_t id : r.mCurUsedWeapon)
            if (id != -1 && !gunIds.count(id)) return "a gun slot holds unowned gun " + std::to_string(id);
        for (std::int32_t id : r.armourSlots())
            if (id != -1 && !armourIds.count(id))
                return "an armour slot holds unowned piece " + std::to_string(id);
    }
    // Without characters this refuses any index, so a file that passes has at least one. The
    // negative case is tested first because the cast would turn it into a huge number.
    if (s.curUsedPlayIdx < 0 || static_cast<std::size_t>(s.curUsedPlayIdx) >= s.roles.size())
        return "character in use out of range";
    return {};
}

// Copies a parsed and checked image into PlayerData; nothing in here reports failure, so the
// checks must come first. With replace false, grades and characters are appended to what the lists
// hold, which suits the empty lists left by classInit.
void applySave(SaveImage& s, bool replace) {
    PlayerData::mExitTime = s.exitTime;
    PlayerData::mCanGetDailyReward = s.canGetDailyReward;
    PlayerData::mIsTeachGame0 = s.teachGame0;
    PlayerData::mIsTeachAddeuip = s.teachAddeuip;
    PlayerData::mIsTeachUpgrade = s.teachUpgrade;
    PlayerData::mTaskLevelId0 = s.taskLevelId0;
    PlayerData::mTaskLevelId1 = s.taskLevelId1;
    PlayerData::mTaskLevelTime0 = s.taskLevelTime0;
    PlayerData::mTaskLevelTime1 = s.taskLevelTime1;
    PlayerData::mRewardDay = s.rewardDay;
    PlayerData::mLastYear = s.lastYear;
    PlayerData::mLastMonth = s.lastMonth;
    PlayerData::mLastDay = s.lastDay;

    if (replace) PlayerData::mStarNum.clear();
    // Pairs the file's triples with the level table by position. With 2 triples and 3 missions,
    // the third mission gets {0, 0, 0}. The conditional below yields a temporary either way, and
    // the const reference keeps it alive for the loop body.
    std::size_t position = 0;
    for (const auto& [key, level] : Global::mLevelData) {
        // Missions the file doesn't know get no stars; missions it has beyond the table are skipped.
        const auto& triple = position < s.stars.size() ? s.stars[position] : std::array<std::int32_t, 3>{};
        PlayerData::mStarNum[key] = {triple[0], triple[1], triple[2]};
        ++position;
    }

    PlayerData::mCurUsedPlayIdx = s.curUsedPlayIdx;
    PlayerData::setGold(s.gold);
    PlayerData::setHpNum(s.hpNum);
    PlayerData::setOpenedLevel(s.openedLevel);
    PlayerData::setDiamond(s.diamond);
    PlayerData::setBomb1(s.bomb1);
    PlayerData::setBomb2(s.bomb2);

    if (replace) PlayerData::mLevelScore.clear();
    PlayerData::mLevelScore.insert(PlayerData::mLevelScore.end(), s.grades.begin(), s.grades.end());
    // Missions added to the table since the file was written get -1, no grade: 38 grades and 40
    // missions add two of them. Unlike extra stars, extra grades stay in the list, though
    // encodeSave writes only as many as the table has missions.
    if (s.grades.size() < Global::mLevelData.size())
        PlayerData::mLevelScore.insert(PlayerData::mLevelScore.end(),
                                       Global::mLevelData.size() - s.grades.size(), -1);

    if (replace) {
        PlayerData::mListWeapon.clear();
        PlayerData::mListEquip.clear();
        PlayerData::mListRole.clear();
    }
    // Owned ids are the map keys, so a piece from the file takes the place of one already held
    // under the same id.
    for (const playerWeapon& g : s.guns) PlayerData::mListWeapon[g.mId] = g;
    for (const playerEquip& e : s.armour) PlayerData::mListEquip[e.mId] = e;
    for (const PlayerRole& r : s.roles) PlayerData::mListRole.push_back(r);
    PlayerData::mIsTeachChangeGun = s.teachChangeGun;
    PlayerData::misGetFbLoginGift = s.fbLoginGift;

    if (!s.block1) return;  // an older file: the later blocks keep what they had
    // Goes through setAvhiveValue so that a value at or above its goal raises
    // Global::hasAchivement again. Slots beyond the size of mAchiveValues are dropped, so that
    // list must be sized before a load.
    for (std::size_t i = 0; i < s.block1->achievements.size(); ++i)
        PlayerData::setAvhiveValue(static_cast<int>(i), s.block1->achievements[i]);
    PlayerData::setPhy(s.block1->phy);
    PlayerData::mPhyTime = s.block1->phyTime;
    // Needs mExitTime, the stamina and the countdown from the file, all set by now; run earlier,
    // it would work on the old values and then be overwritten.
    PlayerData::regainStamina(PlayerData::timeAway());
    PlayerData::setBombC4(s.block1->c4);
    PlayerData::setBombMine(s.block1->mines);

    // Cleared before the test for the block, so a file that ends after the stamina leaves all star
    // boxes closed, and one with fewer than 4 stages leaves the rest at 0.
    PlayerData::m_starBoxState.fill(0);
    if (!s.starBoxes) return;
    for (std::size_t i = 0; i < s.starBoxes->size() && i < kStarBoxStages; ++i)
        PlayerData::m_starBoxState[i] = (*s.starBoxes)[i];

    if (!s.block3) return;
    PlayerData::m_junjieLevel = s.block3->level;
    PlayerData::setJunjieExperience(s.block3->experience);
    PlayerData::m_curMulityUsedHandgun = s.block3->handgun;
    PlayerData::m_curMulityUsedOtherGunIdx = s.block3->otherGun;
    PlayerData::m_curMulityUsedEquip = s.block3->armour;
    for (const NetRentItem& r : s.block3->rentals) PlayerData::mListRendItem.push_back(r);

    if (!s.statistics) return;
    PlayerData::m_MulityHighestScore = (*s.statistics)[0];
    PlayerData::m_MulityFirstRankNum = (*s.statistics)[1];
    PlayerData::m_MulityKillNum = (*s.statistics)[2];
    PlayerData::m_MulityPlayNum = (*s.statistics)[3];
}

/// "True" or "False", any letter case; anything else reads as false.
bool storedFlag(std::string_view key) {
    // A setting that was never stored comes back as "False" and so gives false.
    std::string text = engine::Settings::current().getString(key, "False");
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true";
}

}  // namespace

// With mExitTime 1000 and the clock at 1600 this gives 600; at 900 it gives 0. The finite test
// matters because mExitTime is taken from the file as a raw double and may be NaN or infinite.
double PlayerData::timeAway() {
    const double elapsed = WallClock::now() - mExitTime;
    return std::isfinite(elapsed) && elapsed > 0 ? elapsed : 0.0;
}

// With a period of 300 s, a maximum of 10 and 3 points left, 1000 s away give 1000 / 300 = 3 whole
// periods and so 6 points. A countdown of 250 s after 100 s away stands at 150.
void PlayerData::regainStamina(double secondsAway) {
    if (!std::isfinite(secondsAway) || secondsAway < 0) secondsAway = 0;
    if (Phy() < Global::maxPhy) {
        // 64-bit: a long time away must not wrap.
        const std::int64_t whole = secondsAway >= 9.0e18 ? std::numeric_limits<std::int64_t>::max()
                                                         : static_cast<std::int64_t>(secondsAway);
        // At least 1, so a period below one second can't cause a division by zero.
        const std::int64_t period =
            std::max<std::int64_t>(1, static_cast<std::int64_t>(Global::mPhyTimeDelta));
        // The cap is applied in 64 bits, before the cast, so a large sum isn't cut down to a wrong
        // 32-bit value.
        setPhy(static_cast<std::int32_t>(std::min<std::int64_t>(Phy() + whole / period, Global::maxPhy)));
    }
    // The countdown drops by the whole time away and restarts at a full period; no remainder carries.
    mPhyTime -= static_cast<float>(secondsAway);
    // Written as a negated comparison so that a NaN countdown, which could come from the file,
    // also restarts at a full period.
    if (!(mPhyTime > 0)) mPhyTime = Global::mPhyTimeDelta;
}

// The name is joined on without a separator, so Global::mWritePath has to end in one.
std::string PlayerData::saveFilePath() { return Global::mWritePath + kSaveFileName; }
std::string PlayerData::saleFilePath() { return Global::mWritePath + kSaleFileName; }

// Builds the bytes in memory and changes no progress. The head, counters and item records are
// given the key; the trailing blocks are written plain, just as parseSave reads them.
std::string PlayerData::encodeSave(std::int32_t key) {
    BinaryWriter out;
    out.writeDouble(mExitTime);
    // A held value takes precedence over the flag in use, so the failed date request affects this
    // run but not what is saved.
    out.writeBool(mHeldDailyReward.value_or(mCanGetDailyReward));
    out.writeBool(mIsTeachGame0);
    out.writeBool(mIsTeachAddeuip);
    out.writeBool(mIsTeachUpgrade);
    out.writeInt(mTaskLevelId0);
    out.writeInt(mTaskLevelId1);
    out.writeFloat(mTaskLevelTime0);
    out.writeFloat(mTaskLevelTime1);
    // The count comes from the level table, not from mStarNum or mLevelScore. The star and grade
    // loops below both run over that table, so they write exactly as many entries as announced
    // here.
    out.writeInt(static_cast<std::int32_t>(Global::mLevelData.size()));
    out.writeInt(key);
    out.writeInt(mRewardDay ^ key);
    out.writeInt(mLastYear ^ key);
    out.writeInt(mLastMonth ^ key);
    out.writeInt(mLastDay ^ key);
    for (const auto& [levelKey, level] : Global::mLevelData) {
        // find instead of operator[], so that saving doesn't add empty entries to mStarNum. A
        // missing mission or a short list is written as zeros.
        auto it = mStarNum.find(levelKey);
        for (std::size_t i = 0; i < 3; ++i)
            out.writeInt(it != mStarNum.end() && i < it->second.size() ? it->second[i] : 0);
    }
    out.writeInt(mCurUsedPlayIdx);
    out.writeInt(Gold() ^ key);
    out.writeInt(HpNum() ^ key);
    out.writeInt(OpenedLevel() ^ key);
    out.writeInt(Diamond() ^ key);
    out.writeInt(Bomb1() ^ key);
    out.writeInt(Bomb2() ^ key);
    // Missions without a grade are written as -1, which keeps the number of grades equal to the
    // mission count.
    for (std::size_t i = 0; i < Global::mLevelData.size(); ++i)
        out.writeInt(i < mLevelScore.size() ? mLevelScore[i] : -1);
    out.writeInt(static_cast<std::int32_t>(mListWeapon.size()));
    for (const auto& [id, gun] : mListWeapon) gun.writeData(out, key);
    out.writeInt(static_cast<std::int32_t>(mListEquip.size()));
    for (const auto& [id, piece] : mListEquip) piece.writeData(out, key);
    out.writeInt(static_cast<std::int32_t>(mListRole.size()));
    for (const PlayerRole& role : mListRole) role.writeData(out, key);
    out.writeBool(mIsTeachChangeGun);
    out.writeBool(misGetFbLoginGift);

    // From here on the trailing blocks begin. They are all written each time, even with empty
    // lists, because parseSave can tell a missing block only by the end of the data.
    out.writeInt(static_cast<std::int32_t>(mAchiveValues.size()));
    for (const MaskedInt& v : mAchiveValues) out.writeInt(v.get());
    out.writeInt(Phy());
    out.writeFloat(mPhyTime);
    out.writeInt(BombC4());
    out.writeInt(BombMine());

    out.writeInt(static_cast<std::int32_t>(m_starBoxState.size()));
    for (std::int32_t v : m_starBoxState) out.writeInt(v);

    out.writeInt(m_junjieLevel);
    out.writeInt(JunjieExperience());
    out.writeInt(m_curMulityUsedHandgun);
    out.writeInt(m_curMulityUsedOtherGunIdx);
    out.writeInt(kLoadoutArmourSlots);
    for (std::int32_t v : m_curMulityUsedEquip) out.writeInt(v);
    out.writeInt(static_cast<std::int32_t>(mListRendItem.size()));
    for (const NetRentItem& r : mListRendItem) r.writeData(out);

    out.writeInt(m_MulityHighestScore);
    out.writeInt(m_MulityFirstRankNum);
    out.writeInt(m_MulityKillNum);
    out.writeInt(m_MulityPlayNum);
    return out.bytes();
}

bool PlayerData::savtoFile() {
    // Before the start-up load the progress in memory is not the player's: never write it over theirs.
    if (Global::mNeedLoad) {
        engine::log::warn("progress not saved: the start-up load has not run");
        return false;
    }
    // The key is drawn anew for each save and travels inside the file, so reading needs nothing
    // besides the file itself.
    const std::int32_t key = MaskedInt::drawKey();
    // Set before encodeSave, which writes it as the first value; the next load measures the time
    // away from it. It moves forward even when the write below fails.
    mExitTime = WallClock::now();
    std::string error;
    if (!engine::files::writeAtomic(saveFilePath(), encodeSave(key), &error)) {
        engine::log::error("cannot save progress: {}", error);
        return false;
    }
    return true;
}

// Works in three steps: parse into a local image, check it, apply it. Progress is touched only in
// the last, so either failure leaves it alone. isClode becomes the replace argument of applySave,
// and why is written only on failure and may be null.
bool PlayerData::readDataFromReader(BinaryReader& reader, bool isClode, std::string* why) {
    SaveImage image;
    std::string problem = parseSave(reader, image);
    if (problem.empty()) problem = checkSave(image);
    if (!problem.empty()) {
        if (why) *why = problem;
        return false;
    }
    applySave(image, isClode);
    return true;
}

bool PlayerData::loadDataFromDataBuffer(std::string_view data, bool iscloude, std::string* why) {
    BinaryReader reader(data);
    return readDataFromReader(reader, iscloude, why);
}

void PlayerData::readStoredSettings() {
    engine::Settings& settings = engine::Settings::current();
    mPlayerName = settings.getString("playerName", "");
    m_headIdx = settings.getInt("headidx", 0);
    Global::mAdsNum = settings.getInt("AdsNum", 0);
    Global::mAdsNum2 = settings.getInt("AdsNum2", 5);
    Global::mFaceBookShareReward = storedFlag("fbshre");
    mIsTeachEquip = storedFlag("teachequip");
    Global::mFaceBookinviteReward = storedFlag("fbinvite");
    Global::mFaceBookWebReward = storedFlag("fbWeb");
    Global::mBuySth = storedFlag("buysth");
    Global::m_showrateNum = settings.getInt("ratenum", 0);
    m_exitViewCount = settings.getInt("exitviewCount", 0);
    // A stored 1 raises the flag, but any other value leaves it as it is; this never lowers it.
    // The same goes for m_isteachMuliti below.
    if (settings.getInt("eventEquip", 0) == 1) Global::m_eventEquip = true;
    if (settings.getInt("isteachMuliti", 0) == 1) m_isteachMuliti = true;
    m_isbuy99 = settings.getInt("buy99", 0);
    m_isbuy199 = settings.getInt("buy199", 0);
    const int gunSlot = settings.getInt("curusedgun", 0);
    // Only the slots 0 to 2 are accepted; a stored 3 or -1 becomes 0.
    Global::m_lastUsedGunIdx = gunSlot >= 0 && gunSlot <= 2 ? gunSlot : 0;
}

// The settings are read first because a new game then replaces the ad count read from them.
// Returning false means that no save was applied and PlayerData keeps the progress it had.
bool PlayerData::loadDataFromFile() {
    readStoredSettings();
    const std::string path = saveFilePath();
    std::error_code ec;
    // The overload with an error code doesn't throw; an error while looking counts as no file, and
    // nothing is renamed.
    if (!std::filesystem::exists(path, ec)) {
        Global::mAdsNum = 20;
        return false;
    }
    // Filled by whichever step below fails and then used in the log. The only way past the chain
    // without a problem is the return after a successful load.
    std::string problem;
    const std::optional<std::string> bytes = engine::files::readAll(path);
    if (!bytes)
        problem = "unreadable";
    else if (bytes->empty())
        problem = "empty";
    else if (loadDataFromDataBuffer(*bytes, false, &problem))
        return true;

    // Keep the damaged file for whoever wants to look at it; the player starts afresh.
    const auto aside = engine::files::moveAside(path, "damaged");
    if (aside) {
        engine::log::warn("saved progress {} is damaged ({}); kept as {}, starting a new game", path, problem,
                          aside->string());
    } else {
        engine::log::error("saved progress {} is damaged ({}) and cannot be set aside", path, problem);
    }
    Global::mAdsNum = 20;
    return false;
}

// Writes the count, 12 bytes per offer and a 16-byte tail, so two offers make 4 + 24 + 16 = 44
// bytes. Nothing is masked here.
bool PlayerData::saveSaleItem() {
    BinaryWriter out;
    out.writeInt(static_cast<std::int32_t>(Global::mCurSaleItem.size()));
    for (std::size_t i = 0; i < Global::mCurSaleItem.size(); ++i) {
        out.writeInt(Global::mCurSaleItem[i]);
        // The times stand in a list of their own; an offer beyond its end is written with time 0.
        out.writeDouble(i < Global::mCurSaleItemTime.size() ? Global::mCurSaleItemTime[i] : 0.0);
    }
    out.writeInt(Global::m_playerPayNumber);
    out.writeInt(Global::m_wpPackageInEuipView);
    out.writeDouble(Global::m_wpPackageTime);
    std::string error;
    if (!engine::files::writeAtomic(saleFilePath(), out.bytes(), &error)) {
        engine::log::error("cannot save the sale offers: {}", error);
        return false;
    }
    return true;
}

void PlayerData::readSaleItem() {
    const std::optional<std::string> bytes = engine::files::readAll(saleFilePath());
    // A sale file that can't be read leaves the offers in Global as they are.
    if (!bytes) return;
    BinaryReader in(*bytes);
    std::vector<std::pair<std::int32_t, double>> offers;
    std::optional<std::pair<std::int32_t, double>> weaponPack;
    std::int32_t paid = 0;
    // Fills local variables only, so damage found halfway through leaves Global untouched. The
    // reader points into bytes, which must stay alive until parsing is done.
    auto parse = [&] {
        const std::int32_t count = in.readInt();
        if (in.failed() || !in.canHold(count, kSaleOfferSize)) return false;
        offers.resize(static_cast<std::size_t>(count));
        for (auto& [item, time] : offers) {
            item = in.readInt();
            time = in.readDouble();
        }
        paid = in.readInt();
        // The weapon pack is optional: a file that ends after the pay number is accepted. Once a
        // byte follows, both the int and the double must be there, or the final failed() test
        // rejects the file.
        if (!in.failed() && in.remaining() > 0) {
            const std::int32_t pack = in.readInt();
            const double time = in.readDouble();
            weaponPack.emplace(pack, time);
        }
        return !in.failed();
    };
    if (!parse()) {
        // A missing file's defaults; the progress itself is untouched.
        engine::log::warn("sale offers {} are damaged; starting without them", saleFilePath());
        return;
    }
    // Both lists grow together so that an offer and its time keep the same index, as saveSaleItem
    // expects.
    for (const auto& [item, time] : offers) {
        Global::mCurSaleItem.push_back(item);
        Global::mCurSaleItemTime.push_back(time);
    }
    Global::m_playerPayNumber = paid;
    // Without the pack in the file, both Global fields keep their present values.
    if (weaponPack) {
        Global::m_wpPackageInEuipView = weaponPack->first;
        Global::m_wpPackageTime = weaponPack->second;
    }
}

}  // namespace zefCommon
