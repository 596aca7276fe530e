/*
 * Fills the ten dictionaries in Global from XML tables, one table after another. readAll empties
 * them and calls readTable for each table; readTable loads and parses the text and passes the row
 * elements to that table's reader, which builds one record and adds it under its id. A reader
 * reports a bad attribute through the TableRow and a repeated id through its return value, and
 * readTable turns either into the error text. The language folder in Global has to be set before
 * readAll runs, because seven of the ten paths contain it.
 */
#include "core/config/ConfigTables.h"

#include <memory>
#include <tuple>

#include "core/config/Global.h"
#include "core/config/TableRow.h"
#include "core/config/TextResource.h"
#include "core/progress/PlayerData.h"
#include "engine/base/Log.h"
#include "engine/storage/Xml.h"

namespace zefCommon {
namespace {

/// Adds a record under its own id, read before the record is handed over.
template <class T>
bool addById(IdTable<T>& table, T record) {
    const std::int32_t id = record.mId;
    return table.add(id, std::move(record));
}

/// "xmlData/" + language folder + name, or without the folder for the tables that have none.
std::string tablePath(std::string_view name, bool localised) {
    // No separator is inserted here, so the folder text has to bring its own trailing slash: with
    // "en/", "weapon" becomes "xmlData/en/weapon", while "skill", which is not localised, stays
    // "xmlData/skill".
    return "xmlData/" + (localised ? Global::mResRoottPath : std::string()) + std::string(name);
}

// An empty string counts as blank too, since the search then finds nothing and returns npos.
bool blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

/// Reads one table: `readRow` fills a record from a row and adds it. Empty text is an empty table.
template <class ReadRow>
bool readTable(std::string_view name, bool localised, std::string_view rootName, std::string_view rowName,
               ReadRow readRow, std::string& error) {
    const std::string path = tablePath(name, localised);
    const std::optional<std::string> text = core::readTextResource(path);
    // A missing resource is a failure, whereas a blank one is accepted just below: a table may be
    // empty but not absent.
    if (!text) {
        error = "table " + path + " is missing";
        return false;
    }
    // This test has to come before the parse, because XML without a root element is not well
    // formed and a blank table would be reported as an error.
    if (blank(*text)) return true;
    engine::XmlDocument doc;
    if (!doc.parse(*text, path)) {
        error = "table " + path + ": " + doc.error();
        return false;
    }
    if (doc.root().name() != rootName) {
        error = "table " + path + ": the root element must be <" + std::string(rootName) + ">";
        return false;
    }
    // Counts from 1 and only over elements called `rowName`. Elements with another name are passed
    // over without an error, so "row 3" in a message is the third matching element, not the third
    // child.
    int rowNumber = 0;
    for (const engine::XmlElement& element : doc.root().children(rowName)) {
        TableRow row(element, path, ++rowNumber);
        // The result speaks only of the id: false means that the dictionary refused it. After an
        // attribute error the reader returns true without adding anything, so the row's own state
        // has to be checked as well.
        const bool unique = readRow(row, element);
        if (!row.ok()) {
            error = row.error();
            return false;
        }
        // Rows read before the repeated one stay in the dictionary; the load is stopped, not
        // undone.
        if (!unique) {
            error = "table " + path + ", row " + std::to_string(rowNumber) + " (" + element.where() +
                    "): the id is used twice";
            return false;
        }
    }
    return true;
}

// The readers share one signature so that readTable can call them alike; the element itself is
// needed only by readCinema, which has nested rows. Attribute errors collect in `row`, so a reader
// can run through all its fields and test ok() once, before the record can reach the dictionary.
bool readWeapon(TableRow& row, const engine::XmlElement&) {
    structWeapon w;
    w.mId = row.integer("id");
    w.mName = row.text("name");
    w.setAtk(row.decimal("atk"));
    w.setFireRate(row.decimal("FireRate"));
    // Read as a floating-point number and then converted, because the setter's count is a whole
    // number while the attribute may be written with a fraction.
    w.setBulletNUm(truncateToInt(row.single("bulletNumber")));
    w.setBulletTime(row.decimal("bulletTime"));
    // The cast checks nothing: a number that GUN_TYPE does not list is stored as it is, without a
    // row error.
    w.mGunType = static_cast<GUN_TYPE>(row.shortInt("gunType"));
    w.mCrit = row.decimal("crit");
    w.mDescrib = row.text("describ");
    w.mSpineTexture = row.text("spinTexture");
    w.mIcon = row.text("icon");
    w.setBuyType(row.integer("payType"));
    w.setPrice(row.integer("Price"));
    w.setSellGold(row.integer("sellgold"));
    w.mBulletPrefab = row.text("bulletPrefab");
    w.mShootSound = row.text("shootSound");
    w.mLoadBulletSound = row.text("reloadBulletSound");
    w.mPatrACoe = row.decimal4("PartANumber");
    w.mPatrBCoe = row.decimal4("PartBNumber");
    w.mPatrCCoe = row.decimal4("PartCNumber");
    w.mPatrDCoe = row.decimal4("PartDNumber");
    // The order inside the pair matters: the first number is the cash cost and the second the gold
    // cost. The same holds for parts B, C and D.
    const auto [cashA, goldA] = row.floatPair("costPartA");
    w.setPartAUpgradeCash(cashA);
    w.setPartAUpgradeGold(goldA);
    const auto [cashB, goldB] = row.floatPair("costPartB");
    w.setPartBUpgradeCash(cashB);
    w.setPartBUpgradeGold(goldB);
    const auto [cashC, goldC] = row.floatPair("costPartC");
    w.setPartCUpgradeCash(cashC);
    w.setPartCUpgradeGold(goldC);
    const auto [cashD, goldD] = row.floatPair("costPartD");
    w.setPartDUpgradeCash(cashD);
    w.setPartDUpgradeGold(goldD);
    w.mfenjiIcon = row.text("fenjiIcon");
    // There is no attribute for this value; it is taken from the end of the same icon name, so
    // renaming an icon in the table can change the weapon's value as well.
    w.xingji = row.lastDigit("fenjiIcon");
    if (!row.ok()) return true;  // the caller reports it
    return addById(Global::mWeapons, std::move(w));
}

bool readSkill(TableRow& row, const engine::XmlElement&) {
    structSkill s;
    s.mId = row.integer("id");
    s.mName = row.text("name");
    s.mDescrib = row.text("describ");
    s.mSkillType = static_cast<SKILL_TYPE>(row.shortInt("skillType"));
    s.mReleaseType = static_cast<SKILL_RELEASETYPE>(row.shortInt("releaseType"));
    s.setCost(row.integer("cost"));
    s.mCD = row.decimal("cd");
    s.setValues1(row.decimal("vaules1"));
    s.setValues2(row.decimal("vaules2"));
    s.setValues3(row.decimal("vaules3"));
    s.setValues1coe(row.decimal("vaules1coe"));
    s.setValues2coe(row.decimal("vaules2coe"));
    s.setValues3coe(row.decimal("vaules3coe"));
    s.mMaxLevel = row.integer("maxlevel");
    // The two lists are stored as they come; their lengths are not compared here.
    s.mlockList = row.intList("lockskill");
    s.mlockListLevel = row.intList("lockskillLevel");
    s.mIcon = row.text("icon");
    s.mDescrib2 = row.text("descirb2");
    if (!row.ok()) return true;  // the caller reports it
    return addById(Global::mSkills, std::move(s));
}

bool readEquip(TableRow& row, const engine::XmlElement&) {
    structEquip e;
    e.mId = row.integer("id");
    e.mName = row.text("name");
    e.setDefense(row.decimal("defense"));
    e.setAddHp(row.decimal("addHp"));
    e.mEquipTpe = static_cast<EQUIP_TYPE>(row.shortInt("equipType"));
    e.mDescrib = row.text("describ");
    e.mSpineTexture = row.text("spinetexture");
    e.mIcon = row.text("icon");
    // The attribute names differ from the fields here: `defmole` fills the defense coefficient and
    // `hpmole` the hit-point coefficient.
    e.setDefenseCoe(row.decimal("defmole"));
    e.setHpCoe(row.decimal("hpmole"));
    e.setHpGold(row.integer("hpGold"));
    e.setDefGold(row.integer("defGold"));
    e.setHpCash(row.integer("hpCash"));
    e.setDefCash(row.integer("defCash"));
    e.setPrice(row.integer("Price"));
    e.setSellGold(row.integer("sellGold"));
    e.setBuyType(row.integer("payType"));
    e.mRoleIcon = row.text("RoleIcon");
    e.mfenjiIcon = row.text("fenjiIcon");
    e.xingji = row.lastDigit("fenjiIcon");
    if (!row.ok()) return true;  // the caller reports it
    return addById(Global::mEquips, std::move(e));
}

bool readBox(TableRow& row, const engine::XmlElement&) {
    // Boxes are the one table whose records are held through a shared pointer, so this reader
    // cannot use addById and calls the dictionary itself.
    auto b = std::make_shared<structBox>();
    b->mId = row.integer("id");
    b->mName = row.text("name");
    b->mDescrib = row.text("describ");
    b->mDropWps = row.intList("dropweapon");
    b->mWpsRdm = row.intList("weaponRdm");
    b->mDropEps = row.intList("dropEquip");
    b->mEpsRdm = row.intList("equipRdm");
    b->mPrefab = row.text("prefabName");
    b->mAnimaName = row.text("AnimaName");
    b->mDropType = row.intList("dropType");
    b->mDropTypeRdm = row.intList("typeRdm");
    // The first number of a pair becomes the minimum and the second the maximum. They are not put
    // in order here, so the table has to list the smaller one first.
    std::tie(b->minNormalNum, b->maxNormalNum) = row.intPair("normalNum");
    std::tie(b->minGoldNum, b->maxGoldNum) = row.intPair("goldNum");
    std::tie(b->minBulletNum, b->maxBulletNum) = row.intPair("bulletNum");
    // Taken out before the add call, because the pointer is moved there and the order in which
    // arguments are evaluated is not fixed; reading b->mId in the same call could go through an
    // empty pointer.
    const std::int32_t id = b->mId;
    if (!row.ok()) return true;  // the caller reports it
    return Global::mBox.add(id, std::move(b));
}

bool readRole(TableRow& row, const engine::XmlElement&) {
    roleData r;
    r.mId = row.integer("id");
    r.mName = row.text("name");
    r.mDescrib = row.text("describ");
    r.setHP(row.integer("HP"));
    r.setMoveSpd(row.integer("MoveSpd"));
    r.mNormalSkill = row.intList("normalSkill");
    r.mSpecilSkill = row.intList("SpecilSkill");
    r.mPrefab = row.text("prefabName");
    r.mBsx = row.text("bsx");
    r.setPrice(row.integer("price"));
    r.mbuyType = row.integer("priceType");
    if (!row.ok()) return true;  // the caller reports it
    return addById(Global::mRoledata, std::move(r));
}

bool readLevel(TableRow& row, const engine::XmlElement&) {
    LevelData l;
    l.mStageId = row.integer("stageId");
    l.mMissionId = row.integer("id");
    // The dictionary key joins both numbers: mission 3 of stage 2 gets 23. Keys stay distinct
    // while mission numbers run from 0 to 9; mission 12 of stage 1 would give 22, the key of
    // mission 2 of stage 2, and be refused as a repeated id.
    l.mId = l.mMissionId + l.mStageId * 10;
    l.mName = row.text("name");
    l.setExpNum(row.integer("expnum"));
    l.setExpNumCoe(row.single("expcoe"));
    l.setGold(row.integer("gold"));
    l.setGoldCoe(row.integer("goldcoe"));
    l.setDiamond(row.integer("diamond"));
    l.setOpenLevel(row.integer("openLevel"));
    l.mType = row.integer("type");
    l.mTaskOpenByLevel = row.integer("tasklevelOpen");
    l.mTaskIds = row.intList("taskIds");
    l.mIcon = row.text("icon");
    l.mDescrib = row.text("describ");
    l.mPrefab = row.text("prefab");
    l.mTimeLimit = row.single("levelTime");
    l.mMusic = row.text("bgmusic");
    l.mBattleValue = row.integer("battleValue");
    if (!row.ok()) return true;
    // Both values are copied out first because the record is moved away by the add below.
    const bool normal = l.mType == level_normal;
    const std::int32_t key = l.mId;
    // The count of normal missions grows only after the add has succeeded, so a refused record is
    // not counted.
    if (!Global::mLevelData.add(key, std::move(l))) return false;
    if (normal) ++PlayerData::mNormalLevelNum;
    return true;
}

bool readStarTask(TableRow& row, const engine::XmlElement&) {
    levelStarTast t;
    t.mId = row.integer("id");
    t.mDescrib = row.text("describ");
    t.mType = row.integer("type");
    t.mValue = row.integer("value");
    if (!row.ok()) return true;  // the caller reports it
    return addById(Global::mStarTasks, std::move(t));
}

bool readShopItem(TableRow& row, const engine::XmlElement&) {
    shopData s;
    s.mId = row.integer("id");
    s.mName = row.text("name");
    s.mDescrib = row.text("describ");
    s.setPrice(row.integer("price"));
    // This decides how the price is understood: with payType_money a price of 199 means 1.99,
    // otherwise it is an amount of diamonds or gold.
    s.mPayType = static_cast<payType>(row.integer("payType"));
    std::tie(s.mIcon, s.mIcon2) = row.textPair("icon");
    s.mPageIdx = row.integer("pageIdx");
    std::tie(s.mBtnIcon, s.mBtnIcon2) = row.textPair("priceBtn");
    s.setPrice2(row.integer("SalePrice"));
    if (!row.ok()) return true;  // the caller reports it
    return addById(Global::mShopDatas, std::move(s));
}

bool readCinema(TableRow& row, const engine::XmlElement& element) {
    Cinema c;
    c.m_pwd = row.text("pwd");
    // Derived, not read: a dialogue asks for a code exactly when its `pwd` text is not empty.
    c.m_hasPwd = !c.m_pwd.empty();
    c.m_uitype = row.integer("uitype");
    c.mId = row.integer("id");
    // Frames are numbered from 1 again in each dialogue, and the frame's table name gets " frame"
    // added, so that an error points at the line of dialogue and not just at the table.
    int frameNumber = 0;
    for (const engine::XmlElement& frameElement : element.children("frame")) {
        TableRow frameRow(frameElement, row.table() + " frame", ++frameNumber);
        CinameFrame frame;
        frame.mHeadIcon = frameRow.text("headicon");
        frame.mName = frameRow.text("name");
        frame.mContent = frameRow.text("content");
        frame.mPos = frameRow.integer("pos");
        if (!frameRow.ok()) {
            // readTable looks only at the outer row, so the frame's error has to be copied there;
            // otherwise the dialogue would be dropped without a message.
            row.failWith(frameRow.error());
            return true;
        }
        c.mFrames.push_back(std::move(frame));
    }
    if (!row.ok()) return true;  // the caller reports it
    return addById(Global::mCiname, std::move(c));
}

bool readAchievement(TableRow& row, const engine::XmlElement&) {
    AchivementData a;
    a.mId = row.integer("id");
    a.mName = row.text("name");
    a.mDescrib = row.text("describ");
    a.mRewardType = row.integer("rewardType");
    a.setRewadrNum(row.integer("rewardNum"));
    a.mIcon = row.text("icon");
    a.setValues(row.integer("Values"));
    a.m_rewardicon = row.text("rewardIcon");
    if (!row.ok()) return true;  // the caller reports it
    return addById(Global::mAchives, std::move(a));
}

/// The saved achievement values are indexed by slot, so the ids must be exactly 0 to n-1.
bool achievementSlotsAreDense(std::string& error) {
    // Checking the range is enough because the ids are already unique: n different ids within 0 to
    // n-1 must fill every slot. With ids 0, 1 and 3, n is 3 and id 3 is rejected, which reveals
    // the gap at 2. An empty table passes.
    const auto n = static_cast<std::int32_t>(Global::mAchives.size());
    for (const auto& [id, achievement] : Global::mAchives) {
        if (id < 0 || id >= n) {
            error = "table " + tablePath("achivement", true) + ": id " + std::to_string(id) +
                    " is not a slot from 0 to " + std::to_string(n - 1);
            return false;
        }
    }
    return true;
}

void clearTables() {
    Global::mWeapons.clear();
    Global::mEquips.clear();
    Global::mSkills.clear();
    Global::mBox.clear();
    Global::mRoledata.clear();
    Global::mLevelData.clear();
    Global::mStarTasks.clear();
    Global::mShopDatas.clear();
    Global::mCiname.clear();
    Global::mAchives.clear();
}

}  // namespace

bool ConfigTables::readAll() {
    clearTables();
    // Cleared at the start so that lastError() is empty after a successful read and does not show
    // an earlier failure.
    sLastError.clear();
    // The && chain stops at the first failure, so the error text is that of the first bad table
    // and later dictionaries stay empty. The slot check comes last because it needs the complete
    // achievement dictionary.
    const bool ok = readTable("weapon", true, "Weapons", "Gun", readWeapon, sLastError) &&
                    readTable("skill", false, "Skills", "Item", readSkill, sLastError) &&
                    readTable("equip", true, "Equips", "Item", readEquip, sLastError) &&
                    readTable("box", true, "Boxs", "Item", readBox, sLastError) &&
                    readTable("role", false, "Roles", "Item", readRole, sLastError) &&
                    readTable("level", true, "Levels", "Item", readLevel, sLastError) &&
                    readTable("levelTask", true, "Tasks", "Item", readStarTask, sLastError) &&
                    readTable("shop", false, "Shop", "Item", readShopItem, sLastError) &&
                    readTable("cinema", true, "Cinemas", "Cinema", readCinema, sLastError) &&
                    readTable("achivement", true, "Achivement", "Item", readAchievement, sLastError) &&
                    achievementSlotsAreDense(sLastError);
    if (!ok) engine::log::error("configuration tables: {}", sLastError);
    return ok;
}

}  // namespace zefCommon
