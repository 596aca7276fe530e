#pragma once
// One skill of the skill table: its three effect values at level 0, their gains per level and its cost.

#include <cstdint>
#include <string>
#include <vector>

#include "core/config/Enums.h"
#include "core/config/MaskedFraction.h"
#include "core/config/MaskedInt.h"

namespace zefCommon {

class structSkill {
public:
    std::int32_t mId = 0;
    std::string mName;
    std::string mDescrib;
    SKILL_TYPE mSkillType = SKILL_TYPE_SPECIAL;
    SKILL_RELEASETYPE mReleaseType = SKILL_RELEASETYPE_ACTIVE;
    std::string mIcon;
    std::string mDescrib2;
    float mCD = 0;  // seconds
    MaskedFraction mValues1;
    MaskedFraction mValues2;
    MaskedFraction mValues3;
    MaskedFraction mValues1coe;
    MaskedFraction mValues2coe;
    MaskedFraction mValues3coe;
    MaskedInt mCost;
    std::int32_t mMaxLevel = 0;
    std::vector<std::int32_t> mlockList;       // skills to learn first
    std::vector<std::int32_t> mlockListLevel;  // the level each of them needs, parallel to mlockList

    std::int32_t Cost() const { return mCost.get(); }
    void setCost(std::int32_t v) { mCost.set(v); }
    float Values1() const { return mValues1.get(); }
    void setValues1(float v) { mValues1.set(v); }
    float Values2() const { return mValues2.get(); }
    void setValues2(float v) { mValues2.set(v); }
    float Values3() const { return mValues3.get(); }
    void setValues3(float v) { mValues3.set(v); }
    float Values1coe() const { return mValues1coe.get(); }
    void setValues1coe(float v) { mValues1coe.set(v); }
    float Values2coe() const { return mValues2coe.get(); }
    void setValues2coe(float v) { mValues2coe.set(v); }
    float Values3coe() const { return mValues3coe.get(); }
    void setValues3coe(float v) { mValues3coe.set(v); }
};

}  // namespace zefCommon
