#pragma once
// One character of the role table: base health and speed, unlock price and its skills.

#include <cstdint>
#include <string>
#include <vector>

#include "core/config/MaskedInt.h"

namespace zefCommon {

class roleData {
public:
    std::int32_t mId = 0;
    std::string mName;
    std::string mDescrib;
    MaskedInt mHp;
    MaskedInt mMovespd;  // hundredths of a world unit per second
    MaskedInt mPrice;
    std::int32_t mbuyType = 0;
    std::vector<std::int32_t> mNormalSkill;  // skill id per skill slot
    std::vector<std::int32_t> mSpecilSkill;
    std::string mPrefab;
    std::string mBsx;

    std::int32_t HP() const { return mHp.get(); }
    void setHP(std::int32_t v) { mHp.set(v); }
    std::int32_t MoveSpd() const { return mMovespd.get(); }
    void setMoveSpd(std::int32_t v) { mMovespd.set(v); }
    std::int32_t Price() const { return mPrice.get(); }
    void setPrice(std::int32_t v) { mPrice.set(v); }
};

}  // namespace zefCommon
