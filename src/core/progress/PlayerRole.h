#pragma once
// One of the player's characters: its record, level, skills, what it carries, and the stats that
// follow from its guns and armour.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/config/MaskedInt.h"
#include "core/config/roleData.h"
#include "core/config/structSkill.h"

namespace zefCommon {

class BinaryReader;
class BinaryWriter;

class PlayerRole {
public:
    PlayerRole();

    static constexpr int kSkillSlots = 5;

    std::int32_t mRoleId = 0;      // position in PlayerData::mListRole
    std::int32_t mRoleDataId = 0;  // key of Global::mRoledata
    MaskedInt mLevel;
    MaskedInt mExperience;
    bool mLocked = true;
    std::int32_t mCurUsedItem = 0;  // a used_ItemType
    MaskedInt mSkillPoint;
    std::array<std::int32_t, 3> mCurUsedWeapon{-1, -1, -1};  // owned gun ids, -1 empty
    std::int32_t mCurUsedCap = -1;                           // owned armour ids, -1 empty
    std::int32_t mCurUsedVest = -1;
    std::int32_t mCurUsedGloves = -1;
    std::int32_t mCurUsedTrousers = -1;
    std::int32_t mCurUsedBoots = -1;
    std::array<std::int32_t, kSkillSlots> mNormalSkillLevel;  // encoded, see encodeSkillLevel
    std::array<std::int32_t, kSkillSlots> mSpecialSkillLevel;
    MaskedInt mHp;
    MaskedInt mMoveSpd;  // hundredths

    /// Reports each level reached to analytics; the platform bridge installs it.
    static inline std::function<void(int)> sLevelReached;

    std::int32_t Level() const { return mLevel.get(); }
    void setLevel(std::int32_t v) { mLevel.set(v); }
    std::int32_t Experience() const { return mExperience.get(); }
    void setExperience(std::int32_t v) { mExperience.set(v); }
    std::int32_t SkillPoint() const { return mSkillPoint.get(); }
    void setSkillPoint(std::int32_t v) { mSkillPoint.set(v); }
    std::int32_t Hp() const { return mHp.get(); }
    void setHp(std::int32_t v) { mHp.set(v); }
    std::int32_t MoveSpd() const { return mMoveSpd.get(); }
    void setMoveSpd(std::int32_t v) { mMoveSpd.set(v); }

    void setRoleDataId(int id);
    const roleData* getRoleData() const;

    int nextLevelExp() const;
    bool addExp(int exp);

    void setNormalSkillLevel(int idx, int level);
    void setSpecialSkillLevel(int idx, int level);
    int getNormalSkillLevel(int idx) const;
    int getSpecialSkillLevel(int idx) const;
    const structSkill* getNormalSkill(int idx) const;
    const structSkill* getSpecialSkill(int idx) const;
    /// Level of skill id `skillIdx`, searched normal 0, special 0, normal 1 ...; -1 when absent.
    int getSkillLevel(int skillIdx) const;
    bool cheachSkillIsOpen(int skillIdx) const;
    std::string getNormalSkillDesData(int idx) const;
    std::string getSpecialSkillDesData(int idx) const;
    std::string getNormalSkillDesDataByLevel(int idx, int level) const;
    std::string getSpecialSkillDesDataByLevel(int idx, int level) const;
    /// A skill's description with %A, %B and %C replaced by its values at `level`.
    static std::string skillDescription(const structSkill& skill, int level);

    float getMoveSpeed(int wpidx) const;
    float getRoleHp() const;
    float getDef() const;
    float getDamage(int wpidx) const;
    float getBulletTime(int wpidx) const;
    float getFireRate(int wpidx) const;
    int getMaxBulletNum(int wpidx) const;
    float getMaxDamage() const;
    float getPower() const;
    int getEquipedNum() const;

    /// The five armour slots: helmet, body, gloves, trousers, boots.
    std::array<std::int32_t, 5> armourSlots() const;
    void setArmourSlots(const std::array<std::int32_t, 5>& slots);

    void writeData(BinaryWriter& writer, std::int32_t key) const;
    void readData(BinaryReader& reader, std::int32_t key);

private:
    static std::int32_t encodeSkillLevel(int level);
    static int decodeSkillLevel(std::int32_t stored);
};

}  // namespace zefCommon
