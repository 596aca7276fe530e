/*
 * Derives a role's combat stats, skill texts and level progress from its saved ids and the tables
 * in Global. Gun and armour slots hold owned ids, which the stat getters resolve through
 * PlayerData on each call, so a change to a piece shows at once and nothing here needs refreshing.
 * Skill levels live in encoded arrays and pass through encodeSkillLevel and decodeSkillLevel.
 * setRoleDataId takes health and speed from the role's record, while readData restores them from
 * the save. writeData and readData must keep the same field order and be given the same key.
 */
#include "core/progress/PlayerRole.h"

#include <algorithm>
#include <cmath>

#include "core/config/Global.h"
#include "core/progress/BinaryReader.h"
#include "core/progress/BinaryWriter.h"
#include "core/progress/PlayerData.h"
#include "engine/base/Value.h"

namespace zefCommon {
namespace {

// Skill levels are held as level x 23 + 735 in memory; the save file holds them plain.
constexpr std::int32_t kSkillLevelScale = 23;
// Level 3 is held as 3 x 23 + 735 = 804, and (804 - 735) / 23 gives 3 back.
constexpr std::int32_t kSkillLevelOffset = 735;

bool validSlot(int idx) { return idx >= 0 && idx < PlayerRole::kSkillSlots; }

// A role's skill list may be shorter than kSkillSlots, so the index is checked against the list
// itself and not against the slot count.
const structSkill* skillAt(const std::vector<std::int32_t>& ids, int idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= ids.size()) return nullptr;
    return Global::mSkills.find(ids[static_cast<std::size_t>(idx)]);
}

// The search resumes behind the inserted text, so a replacement that contains the mark is not
// replaced again. The mark must not be empty, since an empty one matches at every position and the
// loop would not end.
void replaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// Owned ids start at 0, so only negative ids count as an empty slot and skip the lookup.
const playerWeapon* gunIn(std::int32_t id) { return id < 0 ? nullptr : PlayerData::getWeaponByGetIdx(id); }
const playerEquip* armourIn(std::int32_t id) { return id < 0 ? nullptr : PlayerData::getEquipByGetIdx(id); }

}  // namespace

// The skill arrays have no initialiser and must be filled with the encoded zero, 735. A raw 0
// would decode as -735 / 23, which is level -31.
PlayerRole::PlayerRole() {
    mLevel.set(0);
    mExperience.set(0);
    mNormalSkillLevel.fill(encodeSkillLevel(0));
    mSpecialSkillLevel.fill(encodeSkillLevel(0));
}

// Wrapping arithmetic: a nonsense level from a damaged file must not be undefined behaviour.
std::int32_t PlayerRole::encodeSkillLevel(int level) {
    // The unsigned operand turns the whole expression unsigned, which makes the wrap well defined.
    const std::uint32_t encoded = static_cast<std::uint32_t>(level) * kSkillLevelScale + kSkillLevelOffset;
    return static_cast<std::int32_t>(encoded);
}
int PlayerRole::decodeSkillLevel(std::int32_t stored) {
    // Widening to 64 bits keeps the subtraction from overflowing for stored values near the lowest
    // 32-bit integer. A level comes back unchanged only if its encoding did not wrap, which holds
    // up to about 93 million.
    return static_cast<int>((static_cast<std::int64_t>(stored) - kSkillLevelOffset) / kSkillLevelScale);
}

// Changing the record also overwrites health and move speed; an id without a record sets both to
// 0. Assigning mRoleDataId directly, as readData does, leaves them alone.
void PlayerRole::setRoleDataId(int id) {
    mRoleDataId = id;
    const roleData* data = getRoleData();
    setHp(data ? data->HP() : 0);
    setMoveSpd(data ? data->MoveSpd() : 0);
}

const roleData* PlayerRole::getRoleData() const { return Global::mRoledata.find(mRoleDataId); }

// Cost of the step from the current level to the next, not a lifetime total.
int PlayerRole::nextLevelExp() const {
    // 32-bit arithmetic wraps as the shipped formula does; levels never get near it.
    const auto n = static_cast<std::uint32_t>(Level() + 1);
    // 4 x (level + 1)^4 + 200: level 0 needs 204, level 1 needs 264 and level 2 needs 524.
    return static_cast<int>(4u * n * n * n * n + 200u);
}

// Experience counts only progress within the current level, and one call can climb several levels.
// With 500 points at level 0, 204 are spent to reach level 1, then 264 of the remaining 296 to
// reach level 2, which leaves 32 and returns true.
bool PlayerRole::addExp(int exp) {
    bool gained = false;
    setExperience(Experience() + exp);
    for (int next = nextLevelExp(); Experience() >= next; next = nextLevelExp()) {
        setLevel(Level() + 1);
        // Calling an empty std::function throws, hence the test. The callback runs before the cost
        // is taken off, so it would still see the old experience total.
        if (sLevelReached) sLevelReached(Level());
        // next is still the cost of the level just left; the loop header recomputes it only after
        // this subtraction.
        setExperience(Experience() - next);
        gained = true;
    }
    return gained;
}

// An index outside the slots is ignored, so nothing is written past the array.
void PlayerRole::setNormalSkillLevel(int idx, int level) {
    if (validSlot(idx)) mNormalSkillLevel[static_cast<std::size_t>(idx)] = encodeSkillLevel(level);
}
void PlayerRole::setSpecialSkillLevel(int idx, int level) {
    if (validSlot(idx)) mSpecialSkillLevel[static_cast<std::size_t>(idx)] = encodeSkillLevel(level);
}
// A bad index reads as 0, the same answer as a skill still at level 0.
int PlayerRole::getNormalSkillLevel(int idx) const {
    return validSlot(idx) ? decodeSkillLevel(mNormalSkillLevel[static_cast<std::size_t>(idx)]) : 0;
}
int PlayerRole::getSpecialSkillLevel(int idx) const {
    return validSlot(idx) ? decodeSkillLevel(mSpecialSkillLevel[static_cast<std::size_t>(idx)]) : 0;
}

// Null if the role has no record or its list has no entry at this index.
const structSkill* PlayerRole::getNormalSkill(int idx) const {
    const roleData* data = getRoleData();
    return data ? skillAt(data->mNormalSkill, idx) : nullptr;
}
const structSkill* PlayerRole::getSpecialSkill(int idx) const {
    const roleData* data = getRoleData();
    return data ? skillAt(data->mSpecilSkill, idx) : nullptr;
}

// The record's lists hold the skill ids and this role holds the levels, so the position found in a
// list selects the level slot. An id listed as both normal 2 and special 1 yields the level of
// special 1, because slot 1 is searched first.
int PlayerRole::getSkillLevel(int skillIdx) const {
    const roleData* data = getRoleData();
    if (!data) return -1;
    auto holds = [skillIdx](const std::vector<std::int32_t>& ids, int i) {
        // The size test must come first, as the lists can have fewer than kSkillSlots entries.
        return static_cast<std::size_t>(i) < ids.size() && ids[static_cast<std::size_t>(i)] == skillIdx;
    };
    for (int i = 0; i < kSkillSlots; ++i) {
        if (holds(data->mNormalSkill, i)) return getNormalSkillLevel(i);
        if (holds(data->mSpecilSkill, i)) return getSpecialSkillLevel(i);
    }
    return -1;
}

// Both -1, for a skill the role lacks, and 0, for one not yet raised, count as closed.
bool PlayerRole::cheachSkillIsOpen(int skillIdx) const { return getSkillLevel(skillIdx) > 0; }

// Each mark shows base + perLevel x level: a base of 10 with 2.5 per level reads 17.5 at level 3.
std::string PlayerRole::skillDescription(const structSkill& skill, int level) {
    std::string text = skill.mDescrib;
    const auto l = static_cast<float>(level);
    const struct {
        const char* mark;
        float value;
        float perLevel;
    } values[] = {{"%A", skill.Values1(), skill.Values1coe()},
                  {"%B", skill.Values2(), skill.Values2coe()},
                  {"%C", skill.Values3(), skill.Values3coe()}};
    for (const auto& v : values) {
        if (text.find(v.mark) == std::string::npos) continue;
        // The properties already give the masked hundredths as whole values.
        const float shown = v.value + v.perLevel * l;
        replaceAll(text, v.mark, engine::formatFloat(shown));
    }
    return text;
}

// Describes the skill at the role's current level; the ByLevel variants take any level, for
// instance to preview the next one.
std::string PlayerRole::getNormalSkillDesData(int idx) const {
    return getNormalSkillDesDataByLevel(idx, getNormalSkillLevel(idx));
}
std::string PlayerRole::getSpecialSkillDesData(int idx) const {
    return getSpecialSkillDesDataByLevel(idx, getSpecialSkillLevel(idx));
}
std::string PlayerRole::getNormalSkillDesDataByLevel(int idx, int level) const {
    const structSkill* s = getNormalSkill(idx);
    return s ? skillDescription(*s, level) : std::string();
}
std::string PlayerRole::getSpecialSkillDesDataByLevel(int idx, int level) const {
    const structSkill* s = getSpecialSkill(idx);
    return s ? skillDescription(*s, level) : std::string();
}

// Speed is held in hundredths, so 250 gives 2.5.
float PlayerRole::getMoveSpeed(int /*wpidx*/) const { return static_cast<float>(MoveSpd()) / 100.0f; }

// This order is also the order in the save file, so it must match setArmourSlots; changing one
// alone would put pieces in the wrong slots.
std::array<std::int32_t, 5> PlayerRole::armourSlots() const {
    return {mCurUsedCap, mCurUsedVest, mCurUsedGloves, mCurUsedTrousers, mCurUsedBoots};
}

void PlayerRole::setArmourSlots(const std::array<std::int32_t, 5>& slots) {
    mCurUsedCap = slots[0];
    mCurUsedVest = slots[1];
    mCurUsedGloves = slots[2];
    mCurUsedTrousers = slots[3];
    mCurUsedBoots = slots[4];
}

// Worn armour adds to the role's own health. Empty slots and ids that resolve to no piece add
// nothing.
float PlayerRole::getRoleHp() const {
    float hp = 0;
    for (std::int32_t id : armourSlots())
        if (const playerEquip* e = armourIn(id)) hp += e->getHp();
    return hp + static_cast<float>(Hp());
}

float PlayerRole::getDef() const {
    float def = 0;
    for (std::int32_t id : armourSlots())
        if (const playerEquip* e = armourIn(id)) def += e->getDef();
    return def;
}

namespace {
// Null stands for a bad slot number, an empty slot or an unresolved id alike, and the getters
// below turn it into 0.
const playerWeapon* gunInSlot(const PlayerRole& role, int wpidx) {
    if (wpidx < 0 || wpidx > 2) return nullptr;
    return gunIn(role.mCurUsedWeapon[static_cast<std::size_t>(wpidx)]);
}
}  // namespace

float PlayerRole::getDamage(int wpidx) const {
    const playerWeapon* g = gunInSlot(*this, wpidx);
    return g ? g->getAtk() : 0.0f;
}
float PlayerRole::getBulletTime(int wpidx) const {
    const playerWeapon* g = gunInSlot(*this, wpidx);
    return g ? g->getBulletTime() : 0.0f;
}
float PlayerRole::getFireRate(int wpidx) const {
    const playerWeapon* g = gunInSlot(*this, wpidx);
    return g ? g->getFireRate() : 0.0f;
}
int PlayerRole::getMaxBulletNum(int wpidx) const {
    const playerWeapon* g = gunInSlot(*this, wpidx);
    return g ? g->getMaxBulletNumInCharge() : 0;
}

// Starts from 0, so a role without guns reports 0.
float PlayerRole::getMaxDamage() const {
    float best = 0;
    for (int slot = 0; slot < 3; ++slot) best = std::max(best, getDamage(slot));
    return best;
}

// Only the strongest gun counts, while the armour pieces are summed. Guns of 120 and 300 with
// armour of 40 and 25 give 300 + 65 = 365.
float PlayerRole::getPower() const {
    float power = 0;
    for (int slot = 0; slot < 3; ++slot) {
        const playerWeapon* g = gunInSlot(*this, slot);
        if (g && (slot == 0 || g->getPower() > power)) power = g->getPower();
    }
    for (std::int32_t id : armourSlots())
        if (const playerEquip* e = armourIn(id)) power += e->getPower();
    return power;
}

// Counts armour only, and goes by the slot ids without checking that PlayerData still has the
// pieces.
int PlayerRole::getEquipedNum() const {
    const auto slots = armourSlots();
    return static_cast<int>(
        std::count_if(slots.begin(), slots.end(), [](std::int32_t id) { return id >= 0; }));
}

// Level, experience and skill points are XORed with the key, the other fields are written plain.
// XOR undoes itself: level 5 with key 12 is written as 9, and 9 ^ 12 reads back as 5.
void PlayerRole::writeData(BinaryWriter& writer, std::int32_t key) const {
    writer.writeInt(mRoleId);
    writer.writeInt(mRoleDataId);
    writer.writeInt(Level() ^ key);
    writer.writeInt(Experience() ^ key);
    writer.writeInt(SkillPoint() ^ key);
    writer.writeBool(mLocked);
    for (std::int32_t id : mCurUsedWeapon) writer.writeInt(id);
    for (std::int32_t id : armourSlots()) writer.writeInt(id);
    // Levels go out decoded and interleaved, normal then special for each slot, so changing the
    // in-memory encoding does not alter the save format.
    for (int i = 0; i < kSkillSlots; ++i) {
        writer.writeInt(getNormalSkillLevel(i));
        writer.writeInt(getSpecialSkillLevel(i));
    }
    writer.writeInt(MoveSpd());
    writer.writeInt(Hp());
    writer.writeInt(mCurUsedItem);
}

// Reads carry no field names, so one added, dropped or moved here without the same change in
// writeData shifts everything after it.
void PlayerRole::readData(BinaryReader& reader, std::int32_t key) {
    mRoleId = reader.readInt();
    mRoleDataId = reader.readInt();
    setLevel(reader.readInt() ^ key);
    setExperience(reader.readInt() ^ key);
    setSkillPoint(reader.readInt() ^ key);
    mLocked = reader.readBool();
    for (std::int32_t& id : mCurUsedWeapon) id = reader.readInt();
    // The armour slots are separate members, so they are read into an array first and then spread
    // by setArmourSlots.
    std::array<std::int32_t, 5> armour{};
    for (std::int32_t& id : armour) id = reader.readInt();
    setArmourSlots(armour);
    for (int i = 0; i < kSkillSlots; ++i) {
        setNormalSkillLevel(i, reader.readInt());
        setSpecialSkillLevel(i, reader.readInt());
    }
    // Saved speed and health are used as they stand, without consulting the role's record.
    setMoveSpd(reader.readInt());
    setHp(reader.readInt());
    mCurUsedItem = reader.readInt();
}

}  // namespace zefCommon
