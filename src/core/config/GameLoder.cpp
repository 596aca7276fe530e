/*
 * Fills the static state of Global and PlayerData at start-up, so that tables, prices and progress
 * are in place before play. initData drives the steps, and later ones read what earlier ones left
 * behind: the achievement slots and the new game's missions both come from the loaded tables.
 * Saved progress takes precedence, and setUpNewGame builds fresh progress when loading reports
 * false. That path saves its option flags to the settings at once but keeps the progress itself in
 * memory.
 */
#include "core/config/GameLoder.h"

#include "core/config/ConfigTables.h"
#include "core/config/Global.h"
#include "core/config/TextResource.h"
#include "core/progress/PlayerData.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace zefCommon {
namespace {

struct AmmunitionPack {
    int price;  // Gold
    int rounds;
};
// By GUN_TYPE: handgun, submachine gun, rifle, shotgun, bazooka, flame gun, light machine gun.
constexpr AmmunitionPack kAmmunition[] = {{150, 200}, {200, 300}, {350, 150}, {350, 100},
                                          {600, 50},  {400, 300}, {400, 300}};

constexpr int kStartingGold = 1000;
constexpr int kStartingDiamond = 10;
constexpr int kStartingConsumables = 3;
constexpr int kStarterHandgun = 0;
constexpr int kStarterSubmachineGun = 4;
constexpr int kExtraRoundsInFirstMagazine = 100;
constexpr int kExtraReserveForSecondGun = 500;
constexpr int kCharacters = 4;

std::string withSlash(const std::filesystem::path& folder) {
    std::string s = folder.string();
    // An empty path stays empty, since a lone slash would turn it into the file system root.
    if (!s.empty() && s.back() != '/') s += '/';
    return s;
}

const char* flagText(bool v) { return v ? "True" : "False"; }

}  // namespace

void GameLoder::setPaths() {
    // On the desktop the saves live in the player's data folder and the shipped files under the assets.
    Global::mWritePath = withSlash(engine::files::dataFolder());
    Global::StreamingAssetsPath = withSlash(core::assetRoot());
}

void GameLoder::setAmmunitionTables() {
    // The row index is the gun type, so 7 has to match both the rows of kAmmunition and Global's
    // masked arrays.
    for (int type = 0; type < 7; ++type) Global::setBulletPrice(type, kAmmunition[type].price);
    for (int type = 0; type < 7; ++type) Global::setBulletSellNum(type, kAmmunition[type].rounds);
}

void GameLoder::prepareAchievements() {
    // One slot per loaded achievement, which is why readAll has to run first. A new game doesn't
    // touch these slots again, so the zeros set here are its starting values.
    PlayerData::mAchiveValues.assign(Global::mAchives.size(), MaskedInt());
    for (std::size_t slot = 0; slot < PlayerData::mAchiveValues.size(); ++slot)
        PlayerData::setAvhiveValue(static_cast<int>(slot), 0);
}

void GameLoder::setUpNewGame() {
    engine::Settings& settings = engine::Settings::current();
    settings.setString("fbshre", flagText(Global::mFaceBookShareReward));
    settings.setString("fbinvite", flagText(Global::mFaceBookinviteReward));
    settings.setString("fbWeb", flagText(Global::mFaceBookWebReward));
    settings.setString("teachequip", flagText(PlayerData::mIsTeachEquip));
    settings.setInt("AdsNum", Global::mAdsNum);
    settings.save();

    PlayerData::mTaskLevelId0 = -1;
    PlayerData::mTaskLevelId1 = -1;
    PlayerData::mTaskLevelTime0 = static_cast<float>(Global::TaskLevel_Delta0);
    PlayerData::mTaskLevelTime1 = static_cast<float>(Global::TaskLevel_Delta1);

    PlayerData::setPhy(Global::maxPhy);
    PlayerData::mPhyTime = Global::mPhyTimeDelta;

    // Stars are stored by mission key but scores by position in table order. Scores are appended,
    // so the list must be empty on entry to end up with one -1 per mission.
    for (const auto& [key, level] : Global::mLevelData) {
        PlayerData::mStarNum[key] = {0, 0, 0};
        PlayerData::mLevelScore.push_back(-1);
    }
    PlayerData::setOpenedLevel(0);

    for (int id = 0; id < kCharacters; ++id) {
        PlayerRole& role = PlayerData::addRole(id);
        role.setSkillPoint(0);
        if (id == 0) role.mLocked = false;
    }

    PlayerData::setGold(kStartingGold);
    PlayerData::setDiamond(kStartingDiamond);
    PlayerData::setHpNum(kStartingConsumables);
    PlayerData::setBomb1(kStartingConsumables);
    PlayerData::setBomb2(kStartingConsumables);
    PlayerData::setBombC4(kStartingConsumables);
    PlayerData::setBombMine(kStartingConsumables);

    PlayerData::mIsTeachGame0 = false;
    PlayerData::mIsTeachAddeuip = false;
    PlayerData::mIsTeachUpgrade = false;
    PlayerData::mIsTeachChangeGun = false;
    Global::mIsTeachAddBullet = false;

    // first is used again after the second addWeapon call, so adding a weapon must not move the
    // ones already stored.
    playerWeapon& first = PlayerData::addWeapon(kStarterHandgun);
    first.setBulletNumInCharger(first.BulletNumInCharger() + kExtraRoundsInFirstMagazine);
    playerWeapon& second = PlayerData::addWeapon(kStarterSubmachineGun);
    second.setBulletNum(second.BulletNum() + kExtraReserveForSecondGun);
    PlayerRole& soldier = PlayerData::mListRole.front();
    soldier.mCurUsedWeapon[0] = first.mId;
    soldier.mCurUsedWeapon[1] = second.mId;
    // The link is kept on both sides: the role's slots hold the weapon ids, and each weapon holds
    // the role id. Change them together.
    for (playerWeapon* gun : {&first, &second}) {
        gun->mIsUsed = true;
        gun->mUsedRoleId = soldier.mRoleId;
    }
    // Not written here: the first save comes with the first change of progress.
}

bool GameLoder::initData() {
    setPaths();
    if (!ConfigTables::readAll()) return false;
    setAmmunitionTables();
    prepareAchievements();
    // Runs after the slots are zeroed, so that loading finds them already sized.
    if (!PlayerData::loadDataFromFile()) setUpNewGame();
    PlayerData::readSaleItem();
    return true;
}

}  // namespace zefCommon
